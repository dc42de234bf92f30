// The yardstick for start-up on Windows: a Win32 program that shows one empty window with
// Kvintra's client size and window styles, and nothing else.
#include <windows.h>

#include "form/Form1Layout.h"

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    // Closing the window makes DefWindowProcW destroy it, which brings WM_DESTROY here; without
    // the quit message the loop in wWinMain would wait on with no window.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassExW(&windowClass);
    // No WS_THICKFRAME or WS_MAXIMIZEBOX, so the user cannot resize the window.
    constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT frame{0, 0, kvintra::form::kClientWidth, kvintra::form::kClientHeight};
    // Grows the client rectangle to the outer one CreateWindowExW expects; left and top turn
    // negative, hence the differences below.
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    ShowWindow(window, show);
    // Paints at once instead of when the queue runs empty.
    UpdateWindow(window);
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 on failure; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
