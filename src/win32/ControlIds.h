#pragma once
// Each control's id (GetDlgCtrlID) in the Win32 window: 100 plus its place in the shared
// description, so that another program, a screen reader's script or a test, can find a
// control by its designer name.

#include <string_view>

namespace kvintra::win32 {

inline constexpr int kFirstControlId = 100;

// The id of the control with this designer name; -1 for an unknown name.
int ControlId(std::string_view name);

}  // namespace kvintra::win32
