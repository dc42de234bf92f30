#pragma once
// The program's start-up: the application object with its names and icon, the window,
// centred and shown, and the message loop until the window is closed. `afterShow`, when
// given, sees the shown window before the loop starts (the start-up benchmark uses it to
// quit once the window is on screen); the program itself passes nothing.

#include <functional>

namespace kvintra::qt {

class TForm1;

int RunApplication(int argc, char* argv[], const std::function<void(TForm1&)>& afterShow = {});

}  // namespace kvintra::qt
