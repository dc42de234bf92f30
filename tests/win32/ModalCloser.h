#pragma once
// Closes every message box that the window under test opens while the closer lives, as OK
// would, once the box is activated (a hook on the thread's windows sees it; the close is
// posted to the box's own loop), so that an unexpected box fails a test instead of hanging
// it. Counts the boxes and keeps the last one's text and number of buttons.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "win32/Utf16.h"

namespace kvintra::test {

class ModalCloser {
public:
    explicit ModalCloser(HWND owner) : owner_(owner) {
        current_ = this;
        hook_ = SetWindowsHookExW(WH_CBT, &Activating, nullptr, GetCurrentThreadId());
    }
    ~ModalCloser() {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    ModalCloser(const ModalCloser&) = delete;
    ModalCloser& operator=(const ModalCloser&) = delete;

    int count() const { return count_; }
    std::string text() const { return text_; }
    int buttons() const { return buttons_; }

private:
    static LRESULT CALLBACK Activating(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_ACTIVATE && current_) current_->Close(reinterpret_cast<HWND>(wParam));
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // A dialog owned by the window: what MessageBoxW opens.
    void Close(HWND box) {
        wchar_t kind[16] = {};
        GetClassNameW(box, kind, 16);
        if (std::wstring_view(kind) != L"#32770" || GetWindow(box, GW_OWNER) != owner_) return;
        if (box == closed_) return;  // activated again before OK arrived
        int buttons = 0;
        std::wstring text;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            GetClassNameW(child, kind, 16);
            if (std::wstring_view(kind) == L"Button") ++buttons;
            // The message is the box's static text (control id 0xFFFF).
            if (GetDlgCtrlID(child) == 0xFFFF) {
                wchar_t buffer[256] = {};
                GetWindowTextW(child, buffer, 256);
                text = buffer;
            }
        }
        text_ = win32::Narrow(text);
        buttons_ = buttons;
        ++count_;
        closed_ = box;
        PostMessageW(box, WM_COMMAND, IDOK, 0);  // what pressing OK does, in the box's loop
    }

    static inline ModalCloser* current_ = nullptr;
    HWND owner_;
    HHOOK hook_ = nullptr;
    HWND closed_ = nullptr;
    int count_ = 0;
    int buttons_ = 0;
    std::string text_;
};

}  // namespace kvintra::test
