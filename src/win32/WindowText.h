#pragma once
// A window's text (a control's caption or contents), read with WM_GETTEXT: unlike
// GetWindowText, that reads another program's edit fields too.

#include <windows.h>

#include <string>

namespace kvintra::win32 {

std::wstring WindowText(HWND window);

}  // namespace kvintra::win32
