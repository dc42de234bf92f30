#pragma once
// Drives a TForm1 the way a user's keyboard would, inside the test program: key messages go
// to the control with the focus and through the program's own message loop (so the dialog
// manager and the controls see them as they see real keys), with the modifiers held in the
// thread's keyboard state. Reads back what the window shows.

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "form/Form1Layout.h"
#include "form/Form1Rules.h"
#include "win32/MessageLoop.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"

namespace kvintra::test {

class FormDriver {
public:
    FormDriver() : form_(std::make_unique<TForm1>(GetModuleHandleW(nullptr))) {
        ShowWindow(form_->Handle(), SW_SHOWNORMAL);
        SetForegroundWindow(form_->Handle());
        Settle();
    }

    TForm1& Form() { return *form_; }
    HWND Window() const { return form_->Handle(); }
    HWND Control(std::string_view name) const { return form_->Control(name); }

    // Lets the window handle everything waiting, a few times over.
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            win32::PumpMessages(form_->Handle());
            Sleep(5);
        }
    }

    void Press(WPARAM key, form::Modifiers held = {}) {
        BYTE state[256] = {};
        GetKeyboardState(state);
        state[VK_SHIFT] = held.shift ? 0x80 : 0;
        state[VK_CONTROL] = held.control ? 0x80 : 0;
        state[VK_MENU] = held.alt ? 0x80 : 0;
        SetKeyboardState(state);
        HWND target = GetFocus();
        const UINT down = held.alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const UINT up = held.alt ? WM_SYSKEYUP : WM_KEYUP;
        const LPARAM altBit = held.alt ? (1 << 29) : 0;
        PostMessageW(target, down, key, 1 | altBit);
        PostMessageW(target, up, key, static_cast<LPARAM>(0xC0000001u) | altBit);
        Settle();
        state[VK_SHIFT] = state[VK_CONTROL] = state[VK_MENU] = 0;
        SetKeyboardState(state);
    }

    // Characters as the keyboard delivers them once translated.
    void Type(std::wstring_view text) {
        for (const wchar_t c : text) PostMessageW(GetFocus(), WM_CHAR, c, 1);
        Settle();
    }

    std::string Text(std::string_view name) const { return Text(Control(name)); }
    static std::string Text(HWND window) {
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
        return win32::Narrow(text);
    }

    std::string FocusName() const {
        HWND focus = GetFocus();
        for (const form::Control& c : form::Controls()) {
            if (Control(c.name) == focus) return c.name;
        }
        return "(none)";
    }

    // The control's place in the window's client area.
    form::Rect Place(std::string_view name) const {
        RECT r{};
        GetWindowRect(Control(name), &r);
        MapWindowPoints(HWND_DESKTOP, form_->Handle(), reinterpret_cast<POINT*>(&r), 2);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    // The seventeen captions in output order: LR14 … LR0, Label20, LMv.
    std::vector<std::string> Captions() const {
        std::vector<std::string> all;
        for (std::size_t correct = kOutcomeCount; correct-- > 0;) {
            all.push_back(Text(form::ResultLabelName(correct)));
        }
        all.push_back(Text(form::kSumLabelName));
        all.push_back(Text(form::kMeanLabelName));
        return all;
    }

private:
    std::unique_ptr<TForm1> form_;
};

}  // namespace kvintra::test
