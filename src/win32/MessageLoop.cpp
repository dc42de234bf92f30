#include "win32/MessageLoop.h"

namespace kvintra::win32 {
namespace {

void Deliver(HWND dialog, MSG& message) {
    if (dialog && IsWindow(dialog) && IsDialogMessageW(dialog, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace

int RunMessageLoop(HWND dialog) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) Deliver(dialog, message);
    return static_cast<int>(message.wParam);
}

void PumpMessages(HWND dialog) {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;
        Deliver(dialog, message);
    }
}

}  // namespace kvintra::win32
