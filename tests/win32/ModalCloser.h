#pragma once
// Closes every message box that the window under test opens while the closer lives, from a
// thread that polls for one, so that an unexpected box fails a test instead of hanging it,
// however late it opens. Counts the boxes and keeps the last one's text and number of
// buttons.

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "win32/Utf16.h"

namespace kvintra::test {

class ModalCloser {
public:
    explicit ModalCloser(HWND owner) : owner_(owner), thread_([this] { Poll(); }) {}
    ~ModalCloser() {
        stop_ = true;
        thread_.join();
    }

    int count() const { return count_; }
    std::string text() const {
        std::lock_guard lock(mutex_);
        return text_;
    }
    int buttons() const { return buttons_; }

private:
    void Poll() {
        while (!stop_) {
            HWND box = FindBox();
            if (box) Close(box);
            Sleep(10);
        }
    }

    // A dialog owned by the window, shown: what MessageBoxW opens.
    HWND FindBox() const {
        HWND candidate = nullptr;
        while ((candidate = FindWindowExW(nullptr, candidate, L"#32770", nullptr))) {
            if (GetWindow(candidate, GW_OWNER) == owner_ && IsWindowVisible(candidate)) {
                return candidate;
            }
        }
        return nullptr;
    }

    void Close(HWND box) {
        int buttons = 0;
        std::wstring text;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t kind[32] = {};
            GetClassNameW(child, kind, 32);
            if (std::wstring_view(kind) == L"Button") ++buttons;
            // The message is the box's static text (control id 0xFFFF).
            if (GetDlgCtrlID(child) == 0xFFFF) {
                wchar_t buffer[256] = {};
                GetWindowTextW(child, buffer, 256);
                text = buffer;
            }
        }
        {
            std::lock_guard lock(mutex_);
            text_ = win32::Narrow(text);
        }
        buttons_ = buttons;
        ++count_;
        // What pressing OK does.
        SendMessageW(box, WM_COMMAND, IDOK, 0);
        // Gone at once, as OK closes it; a box that stays ends the test run loudly.
        for (int i = 0; i < 3000 && IsWindow(box); ++i) Sleep(10);
        if (IsWindow(box)) {
            std::fputs("ModalCloser: the message box did not close after OK\n", stderr);
            std::abort();
        }
    }

    HWND owner_;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
    std::atomic<int> buttons_{0};
    mutable std::mutex mutex_;
    std::string text_;
    std::thread thread_;
};

}  // namespace kvintra::test
