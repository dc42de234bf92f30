#pragma once
// Drives a TForm1 the way a user's keyboard and mouse would, inside the test program: key
// and mouse messages go to the control and through the program's own message loop (so the
// dialog manager and the controls see them as they see real input), with the modifiers and
// the mouse button held in the thread's keyboard state. Reads back what the window shows.
// It is the shared behaviour table's driver for the Win32 window, and the Win32 tests'
// own helper.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "BehaviourSuite.h"
#include "ModalCloser.h"
#include "form/Form1Layout.h"
#include "win32/ControlIds.h"
#include "win32/Regional.h"
#include "win32/Unit1.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

namespace kvintra::test {

class FormDriver final : public behaviour::Driver {
public:
    FormDriver() : form_(std::make_unique<win32::TForm1>(GetModuleHandleW(nullptr))) {
        announcements_ = 0;
        announced_ =
            SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                            &CountAnnouncement, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator_, 16);
        ShowWindow(form_->Handle(), SW_SHOWNORMAL);
        SetForegroundWindow(form_->Handle());
        SettleFocus();
    }
    ~FormDriver() override {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator_);  // as it was
        if (announced_) UnhookWinEvent(announced_);
        DestroyWindow(marker_);
    }

    // Puts text on the clipboard, as copying it in another program does.
    void CopyToClipboard(const std::wstring& text) {
        if (!OpenClipboard(Window())) return;
        EmptyClipboard();
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }

    win32::TForm1& Form() { return *form_; }
    HWND Window() const { return form_->Handle(); }
    HWND Control(std::string_view name) const { return form_->Control(name); }

    // Lets the window handle everything waiting and everything that handling it posts, then
    // draws what it has to: a marker posted behind the waiting messages (posted messages
    // come in order) arrives with nothing handled before it. It goes to a window of its own,
    // so that it counts when a message box's loop is the one that dispatches it.
    void Settle() {
        for (bool handled = true; handled;) {
            settled_ = false;
            PostMessageW(marker_, kSettled, 0, 0);
            handled = false;
            MSG message{};
            while (!settled_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
                if (message.hwnd == marker_) {
                    DispatchMessageW(&message);
                    continue;
                }
                Handle(message);
                handled = true;
            }
        }
        RedrawWindow(Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    // Settles until `reached` holds, waking for each new message: under Wine the window
    // manager activates windows in its own time. Fails the test if it never holds.
    template <typename Condition>
    void SettleUntil(Condition reached, const char* what) {
        const ULONGLONG deadline = GetTickCount64() + 10'000;
        for (Settle(); !reached(); Settle()) {
            const ULONGLONG now = GetTickCount64();
            if (now >= deadline) {
                ADD_FAILURE() << "waited 10 s for " << what;
                return;
            }
            MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT,
                                        MWMO_INPUTAVAILABLE);
        }
    }

    // Settles until a control of the window has the focus.
    void SettleFocus() {
        SettleUntil(
            [this] {
                HWND focus = GetFocus();
                return focus && IsChild(form_->Handle(), focus);
            },
            "a control of the window to have the focus");
    }

    void Press(WPARAM key, form::Modifiers held = {}) {
        SettleFocus();  // keys go to the control with the focus: there must be one
        HoldDown({{VK_SHIFT, held.shift}, {VK_CONTROL, held.control}, {VK_MENU, held.alt}});
        HWND target = GetFocus();
        const UINT down = held.alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
        const UINT up = held.alt ? WM_SYSKEYUP : WM_KEYUP;
        const LPARAM altBit = held.alt ? (1 << 29) : 0;
        PostMessageW(target, down, key, 1 | altBit);
        PostMessageW(target, up, key, static_cast<LPARAM>(0xC0000001u) | altBit);
        Settle();
        HoldDown({{VK_SHIFT, false}, {VK_CONTROL, false}, {VK_MENU, false}});
    }

    // Characters as the keyboard delivers them once translated.
    void Type(std::wstring_view text) {
        SettleFocus();
        for (const wchar_t c : text) PostMessageW(GetFocus(), WM_CHAR, c, 1);
        Settle();
    }

    std::string Text(std::string_view name) const { return Text(Control(name)); }
    static std::string Text(HWND window) { return win32::Narrow(win32::WindowText(window)); }

    std::string FocusName() override {
        SettleFocus();
        HWND focus = GetFocus();
        for (const form::Control& c : form::Controls()) {
            if (Control(c.name) == focus) return c.name;
        }
        return behaviour::kNoFocus;
    }

    // The control's place in the window's client area.
    form::Rect Place(std::string_view name) const {
        RECT r{};
        GetWindowRect(Control(name), &r);
        MapWindowPoints(HWND_DESKTOP, form_->Handle(), reinterpret_cast<POINT*>(&r), 2);
        return {r.left, r.top, r.right - r.left, r.bottom - r.top};
    }

    // behaviour::Driver
    void Enter(form::Modifiers held) override {
        Closing([&] { Press(VK_RETURN, held); });
    }
    void Tab(form::Modifiers held) override { Press(VK_TAB, held); }
    void Type(std::string_view text) override {
        Closing([&] { Type(std::wstring_view(win32::Widen(text))); });
    }
    void SetText(std::string_view field, std::string_view text) override {
        SetWindowTextW(Control(field), win32::Widen(text).c_str());
    }
    void Click(std::string_view control) override {
        HWND target = Control(control);
        RECT client{};
        GetClientRect(target, &client);
        // In a field, near the end of its text, where a user clicks to add to it.
        const bool field = form::FieldRow(form::IdOf(control)).has_value();
        const LPARAM at =
            MAKELPARAM(field ? client.right - behaviour::kClickInsetFromRight : client.right / 2,
                       client.bottom / 2);
        SettleFocus();
        Closing([&] {
            // Sent, not posted: nothing (a late activation from the window manager) comes
            // between the press and the release.
            HoldDown({{VK_LBUTTON, true}});
            SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
            HoldDown({{VK_LBUTTON, false}});
            SendMessageW(target, WM_LBUTTONUP, 0, at);
            Settle();
        });
    }
    void FocusOn(std::string_view control) override {
        SetFocus(Control(control));
        Settle();
    }
    void ChangeSeparator(std::string_view separator) override {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, win32::Widen(separator).c_str());
        SendMessageW(Window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    }
    void PressOtherKeys() override {
        Press(VK_ESCAPE);
        Press(VK_DOWN);
    }
    // BM_CLICK, as a script or an accessibility tool presses the button.
    void Invoke(std::string_view control) override {
        Closing([&] {
            SendMessageW(Control(control), BM_CLICK, 0, 0);
            Settle();
        });
    }
    void OpenAndCloseContextMenu() override {
        SettleFocus();
        HWND target = GetFocus();
        // The menu runs its own loop, and tells its owner (the field) when that loop has
        // nothing to do: the menu is open. It is closed from there, as Escape would.
        const SUBCLASSPROC closeWhenIdle = [](HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam, UINT_PTR, DWORD_PTR) -> LRESULT {
            if (message == WM_ENTERIDLE && wParam == MSGF_MENU) EndMenu();
            return DefSubclassProc(window, message, wParam, lParam);
        };
        SetWindowSubclass(target, closeWhenIdle, 1, 0);
        SendMessageW(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(target), MAKELPARAM(-1, -1));
        RemoveWindowSubclass(target, closeWhenIdle, 1);
        Settle();
    }
    void Reactivate() override {
        HWND other =
            CreateWindowExW(0, L"STATIC", L"another window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                            200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(other);
        SettleUntil([other] { return GetForegroundWindow() == other; },
                    "the other window to be active");
        DestroyWindow(other);
        SetForegroundWindow(Window());
        SettleFocus();
    }
    // Ctrl+V, which the field turns into WM_PASTE.
    void PasteFromClipboard(std::string_view text) override {
        CopyToClipboard(win32::Widen(text));
        Press('V', {false, true, false});
    }
    int Announcements() override { return announcements_; }

    std::string Text(std::string_view control) override { return Text(Control(control)); }
    std::string SelectedText(std::string_view field) override {
        DWORD start = 0, end = 0;
        SendMessageW(Control(field), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        return win32::Narrow(win32::WindowText(Control(field)).substr(start, end - start));
    }
    // The caret stands where the selection's moving end is; it is at the start where it
    // stands no further right than the first character.
    bool CaretAtStart(std::string_view field) override {
        HWND edit = Control(field);
        POINT caret{};
        if (GetFocus() != edit || !GetCaretPos(&caret)) return false;
        const auto first = static_cast<DWORD>(SendMessageW(edit, EM_POSFROMCHAR, 0, 0));
        return caret.x <= static_cast<short>(LOWORD(first));
    }
    int MessagesShown() override { return messages_; }
    std::string LastMessage() override { return lastMessage_; }
    std::optional<int> LastMessageButtons() override { return lastButtons_; }
    bool FocusCueShown() override {
        return !(SendMessageW(Window(), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
    }
    // The user's regional setting, which the driver changes as the user would.
    std::string DecimalSeparator() override { return win32::RegionalSeparator(); }

private:
    static constexpr UINT kSettled = WM_APP;

    static HWND MarkerWindow() {
        static const ATOM kind = [] {
            WNDCLASSW c{};
            c.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                if (message == kSettled) {
                    settled_ = true;
                    return 0;
                }
                return DefWindowProcW(window, message, wParam, lParam);
            };
            c.hInstance = GetModuleHandleW(nullptr);
            c.lpszClassName = L"KvintraTestSettled";
            return RegisterClassW(&c);
        }();
        return CreateWindowExW(0, MAKEINTATOM(kind), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }
    static inline bool settled_ = false;
    HWND marker_ = MarkerWindow();

    // As the program's loop handles a message (RunMessageLoop).
    void Handle(MSG& message) {
        if (message.message == WM_QUIT) return;
        if (IsWindow(Window()) && IsDialogMessageW(Window(), &message)) return;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    static void HoldDown(std::initializer_list<std::pair<int, bool>> keys) {
        BYTE state[256] = {};
        GetKeyboardState(state);
        for (const auto& [key, down] : keys) state[key] = down ? 0x80 : 0;
        SetKeyboardState(state);
    }

    // Does `act` with a closer for any message box it opens.
    template <typename Act>
    void Closing(Act act) {
        const ModalCloser closer(Window());
        act();  // a box opens and is closed inside the message that caused it
        if (closer.count() == 0) return;
        messages_ += closer.count();
        lastMessage_ = closer.text();
        lastButtons_ = closer.buttons();
        SettleFocus();  // the window is active again once the box has gone
    }

    // What a screen reader is told: the mean's live region changed.
    static void CALLBACK CountAnnouncement(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD,
                                           DWORD) {
        if (GetDlgCtrlID(window) == win32::DialogId(form::MeanLabelId())) ++announcements_;
    }
    static inline int announcements_ = 0;
    HWINEVENTHOOK announced_ = nullptr;

    std::unique_ptr<win32::TForm1> form_;
    wchar_t separator_[16] = {};
    int messages_ = 0;
    std::string lastMessage_;
    int lastButtons_ = 0;
};

}  // namespace kvintra::test
