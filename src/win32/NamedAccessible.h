#pragma once
// What a screen reader on Windows reads for a control: the control's own standard accessible
// object (CreateStdAccessibleObject), with the name the window's description gives it and,
// for a figure, a description that is the figure itself ("7 rätt", "20,95"), as the Qt
// window gives them. The window answers WM_GETOBJECT with it (see Unit1.cpp); Dynamic
// Annotation would be shorter, but is not there under Wine.

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace kvintra::win32 {

// The answer to WM_GETOBJECT (OBJID_CLIENT) for `control`: its standard object named `name`,
// described by its current text when `describedByText`. 0 when no standard object is had.
LRESULT AnswerWithName(HWND control, WPARAM flags, const std::wstring& name, bool describedByText);

}  // namespace kvintra::win32
