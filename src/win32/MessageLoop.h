#pragma once
// The program's message loop. Every message goes through IsDialogMessage for the window
// first, which gives it the keyboard handling of a dialog: Tab and Shift+Tab through the
// controls with WS_TABSTOP in creation order, round at the ends, the focus cue shown.

#include <windows.h>

namespace kvintra::win32 {

// Until WM_QUIT; returns its exit code.
int RunMessageLoop(HWND dialog);

}  // namespace kvintra::win32
