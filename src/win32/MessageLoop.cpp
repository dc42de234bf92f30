/*
 * Pumps the thread's messages until GetMessageW returns 0 for WM_QUIT, or -1 on error.
 */
#include "win32/MessageLoop.h"

namespace kvintra::win32 {

int RunMessageLoop(HWND dialog) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Once the window is destroyed, messages are dispatched plainly.
        if (IsWindow(dialog) && IsDialogMessageW(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace kvintra::win32
