#include "win32/Unit1.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "form/FieldPaste.h"
#include "win32/ControlIds.h"
#include "win32/DrawnTextWidth.h"
#include "win32/NamedAccessible.h"
#include "win32/Regional.h"
#include "win32/Resources.h"
#include "win32/Utf16.h"
#include "win32/WindowText.h"

namespace kvintra::win32 {
namespace {

// Caption, system menu and minimise; a fixed, single border: no maximise, no resizing.
// The controls paint their own backgrounds: the window does not erase under them.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = 0;

COLORREF ToColorRef(const form::Rgb& c) {
    return RGB(c.red, c.green, c.blue);
}

bool HeldDown(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

form::Modifiers HeldModifiers() {
    return {HeldDown(VK_SHIFT), HeldDown(VK_CONTROL), HeldDown(VK_MENU)};
}

// The clipboard's text, if it holds any.
std::optional<std::wstring> ClipboardText(HWND owner) {
    std::optional<std::wstring> text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Up to its NUL, within the memory it has.
            const std::size_t most = GlobalSize(data) / sizeof(wchar_t);
            text.emplace(chars, std::find(chars, chars + most, L'\0'));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// The keys the controller acts on, as it names them; Tab is the dialog manager's.
form::Key KeyOf(WPARAM key) {
    return key == VK_RETURN ? form::Key::Enter : form::Key::Other;
}

// The help text with Windows line breaks, as a multi-line EDIT wants them.
std::wstring WithCrLf(std::string_view utf8) {
    std::wstring out;
    for (const wchar_t c : Widen(utf8)) {
        if (c == L'\n') out += L'\r';
        out += c;
    }
    return out;
}

// Each kind of control as a standard control: its window class and styles.
struct Standard {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
};

Standard StandardOf(const form::Control& design) {
    switch (design.kind) {
        case form::Kind::Label:
            return {L"STATIC",
                    static_cast<DWORD>(SS_NOPREFIX |
                                       (design.align == form::Align::Right ? SS_RIGHT : SS_LEFT)),
                    0};
        case form::Kind::Edit:
            return {L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case form::Kind::Button:
            return {L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
        case form::Kind::Memo:
            // Wrapped at words: where a face draws a line wider than the panel (Wine's
            // Tahoma, hinted, is wider than the design's), the line goes on below rather
            // than being cut at the scroll bar.
            return {L"EDIT", WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL,
                    WS_EX_CLIENTEDGE};
        case form::Kind::Shape:
            break;
    }
    std::abort();  // a grid line is no window
}

// The place of a window of `size` centred on the work area of the monitor it is on.
POINT CentredOnWorkArea(HWND window, SIZE size) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left + (work.right - work.left - size.cx) / 2,
            work.top + (work.bottom - work.top - size.cy) / 2};
}

HFONT MakeFont(const form::Font& font, int dpi) {
    return CreateFontW(-MulDiv(font.pixelHeight, dpi, form::kDesignDpi), 0, 0, 0, FW_NORMAL, FALSE,
                       FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, Widen(font.face).c_str());
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_KVINTRA));
    // Shared: loaded once however many windows are made (each load is a new icon otherwise,
    // kept for good).
    windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_KVINTRA),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = TForm1::kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly when already registered
}

}  // namespace

TForm1::TForm1(HINSTANCE instance) : instance_(instance), controller_(*this, RegionalSeparator()) {
    cream_ = CreateSolidBrush(ToColorRef(form::kCream));
    black_ = CreateSolidBrush(ToColorRef(form::kBlack));
    RegisterWindowClass(instance, &TForm1::WindowProc);
    handle_ = CreateWindowExW(kExStyle, kClassName, Widen(form::kTitle).c_str(), kStyle,
                              CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
    if (!handle_) std::abort();
    const UINT dpi = GetDpiForWindow(handle_);
    dpi_ = dpi != 0 ? static_cast<int>(dpi) : form::kDesignDpi;
    MakeFonts();
    CreateControls();
    SizeWindow();

    // Centred on the work area with its frame.
    RECT frame{};
    GetWindowRect(handle_, &frame);
    const POINT at =
        CentredOnWorkArea(handle_, {frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(handle_, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    controller_.Start();
}

TForm1::~TForm1() {
    if (handle_) DestroyWindow(handle_);
    DeleteObject(windowFont_);
    DeleteObject(creditFont_);
    DeleteObject(cream_);
    DeleteObject(black_);
}

HWND TForm1::Control(form::ControlId id) const {
    return controls_.at(id.Index());
}

HWND TForm1::Control(std::string_view name) const {
    const auto id = form::FindControl(name);
    return id ? Control(*id) : nullptr;
}

// Each control is created in its designed place, then given its font and, where it grows
// to its text, its width by PlaceControl (under Wine every move of a control is a round trip
// to the server: only a place that changes is set). The grid lines are no windows: the form paints
// them on its background, as black one-pixel rectangles.
void TForm1::CreateControls() {
    const auto& designs = form::Controls();
    controls_.assign(designs.size(), nullptr);
    for (std::size_t i = 0; i < designs.size(); ++i) {
        const form::Control& design = designs[i];
        if (design.kind == form::Kind::Shape) continue;
        const form::ControlId id(i);
        const Standard standard = StandardOf(design);
        const std::wstring text =
            design.kind == form::Kind::Memo ? WithCrLf(design.text) : Widen(design.text);
        const RECT place = Place(design.rect);
        HWND made = CreateWindowExW(standard.exStyle, standard.windowClass, text.c_str(),
                                    WS_CHILD | WS_VISIBLE | standard.style, place.left, place.top,
                                    place.right - place.left, place.bottom - place.top, handle_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(DialogId(id))),
                                    instance_, nullptr);
        // Typing stops at the limit; a paste is the controller's to take or refuse.
        if (form::FieldRow(id)) SendMessageW(made, EM_SETLIMITTEXT, kFieldLengthLimit, 0);
        SetWindowSubclass(made, &TForm1::ControlProc, i, reinterpret_cast<DWORD_PTR>(this));
        controls_[i] = made;
        PlaceControl(id);
    }
}

// The control in its place and with its font at dpi_; a label that grows to its text as
// wide as its drawn text needs (see form::Control::growsToText).
void TForm1::PlaceControl(form::ControlId id) {
    const form::Control& design = form::ControlOf(id);
    HWND control = Control(id);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(design)), FALSE);
    form::Rect rect = design.rect;
    if (design.growsToText) {
        // Measured at the designed size; the drawn width in the design's pixels, rounded up.
        SetPlace(control, Place(design.rect), SWP_NOREDRAW);
        const int drawn = DrawnTextWidth(control, FontOf(design), ToColorRef(form::kCream));
        rect = form::GrownToText(design, (drawn * form::kDesignDpi + dpi_ - 1) / dpi_);
    }
    SetPlace(control, Place(rect), 0);
}

void TForm1::SetPlace(HWND control, const RECT& place, UINT flags) {
    RECT now{};
    GetWindowRect(control, &now);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&now), 2);
    if (EqualRect(&now, &place)) return;
    SetWindowPos(control, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE | flags);
}

RECT TForm1::Place(const form::Rect& r) const {
    const int left = Scale(r.left);
    const int top = Scale(r.top);
    return {left, top, left + Scale(r.width), top + Scale(r.height)};
}

HFONT TForm1::FontOf(const form::Control& design) const {
    return design.credit ? creditFont_ : windowFont_;
}

void TForm1::MakeFonts() {
    windowFont_ = MakeFont(form::kWindowFont, dpi_);
    creditFont_ = MakeFont(form::kCreditFont, dpi_);
}

void TForm1::SizeWindow() {
    const int width = Scale(form::kClientWidth);
    const int height = Scale(form::kClientHeight);
    RECT frame{0, 0, width, height};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, kExStyle, static_cast<UINT>(dpi_));
    int outerWidth = frame.right - frame.left;
    int outerHeight = frame.bottom - frame.top;
    SetWindowPos(handle_, nullptr, 0, 0, outerWidth, outerHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame drawn is not the one computed for this dpi (Wine keeps the frame of
    // the dpi the window started at), the difference goes to the frame, not the client.
    RECT client{};
    GetClientRect(handle_, &client);
    if (client.right != width || client.bottom != height) {
        outerWidth += width - client.right;
        outerHeight += height - client.bottom;
        SetWindowPos(handle_, nullptr, 0, 0, outerWidth, outerHeight,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

int TForm1::Scale(int designPixels) const {
    return MulDiv(designPixels, dpi_, form::kDesignDpi);
}

void TForm1::ApplyDpi(int dpi) {
    // The old fonts are kept until no control uses them.
    HFONT oldWindowFont = windowFont_;
    HFONT oldCreditFont = creditFont_;
    dpi_ = dpi;
    MakeFonts();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        if (controls_[i]) PlaceControl(form::ControlId(i));
    }
    SizeWindow();
    InvalidateRect(handle_, nullptr, TRUE);
    DeleteObject(oldWindowFont);
    DeleteObject(oldCreditFont);
}

void TForm1::Button1Click() {
    controller_.Button1Click();
}

std::string TForm1::FieldText(form::ControlId field) const {
    return Narrow(WindowText(Control(field)));
}

void TForm1::SetCaption(form::ControlId label, std::string_view text) {
    SetWindowTextW(Control(label), Widen(text).c_str());
}

void TForm1::SetFieldText(form::ControlId field, std::string_view text) {
    SetWindowTextW(Control(field), Widen(text).c_str());
}

void TForm1::ShowMessage(std::string_view title, std::string_view text) {
    MessageBoxW(handle_, Widen(text).c_str(), Widen(title).c_str(), MB_OK | MB_ICONWARNING);
}

void TForm1::Focus(form::ControlId control) {
    // A hidden window is given the focus when it is first activated (WM_ACTIVATE).
    if (IsWindowVisible(handle_)) {
        SetFocus(Control(control));
    } else {
        focusOnActivation_ = Control(control);
    }
}

void TForm1::SelectAll(form::ControlId field) {
    // From the end back to the start: the caret is where the selection ends.
    HWND edit = Control(field);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(GetWindowTextLengthW(edit)), 0);
}

void TForm1::ShowFocusCue() {
    SendMessageW(handle_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

void TForm1::ReplaceSelection(form::ControlId field, std::u16string_view text) {
    const std::wstring inserted(text.begin(), text.end());
    SendMessageW(Control(field), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(inserted.c_str()));
}

void TForm1::RefusePaste(form::ControlId) {
    MessageBeep(MB_OK);
}

// The announced label is a live region: a screen reader reads it out once per calculation.
// The window shows the whole block always.
void TForm1::ResultsShown(const form::ShownResults& shown) {
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, Control(shown.announced), OBJID_CLIENT,
                   CHILDID_SELF);
}

void TForm1::Paste(form::ControlId id) {
    HWND field = Control(id);
    const std::optional<std::wstring> clipboard = ClipboardText(field);
    if (!clipboard) return;
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const auto kept = static_cast<std::size_t>(GetWindowTextLengthW(field)) - (end - start);
    controller_.Paste(id, {reinterpret_cast<const char16_t*>(clipboard->data()), clipboard->size()},
                      kept);
}

LRESULT CALLBACK TForm1::WindowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
        self->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, w, l);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->handle_ = nullptr;
        return DefWindowProcW(window, message, w, l);
    }
    return self->HandleMessage(message, w, l);
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM w, LPARAM l) {
    switch (message) {
        case WM_ERASEBKGND: {
            // The cream background and the grid lines on it.
            auto* dc = reinterpret_cast<HDC>(w);
            RECT client{};
            GetClientRect(handle_, &client);
            FillRect(dc, &client, cream_);
            for (const form::Control& design : form::Controls()) {
                if (design.kind != form::Kind::Shape) continue;
                const RECT line = Place(design.rect);
                FillRect(dc, &line, black_);
            }
            return 1;
        }
        case WM_CTLCOLORSTATIC: {
            auto* dc = reinterpret_cast<HDC>(w);
            auto* control = reinterpret_cast<HWND>(l);
            if (control == Control(form::MemoId())) {  // read-only, but white like any text
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            SetTextColor(dc, ToColorRef(form::kBlack));
            SetBkColor(dc, ToColorRef(form::kCream));
            return reinterpret_cast<LRESULT>(cream_);
        }
        case WM_COMMAND:
            if (reinterpret_cast<HWND>(l) == Control(form::ButtonId()) && HIWORD(w) == BN_CLICKED) {
                Button1Click();
            }
            return 0;
        case WM_ACTIVATE:
            // A window's own way to keep its focus (a dialog's, DefDlgProc's, is for dialogs):
            // the control that had it when the window went inactive gets it back. Not to
            // DefWindowProc, which would give the focus to the window itself.
            if (LOWORD(w) == WA_INACTIVE) {
                if (HWND had = GetFocus(); had && IsChild(handle_, had)) focusOnActivation_ = had;
            } else if (focusOnActivation_) {
                activating_ = true;
                SetFocus(focusOnActivation_);
                activating_ = false;
            }
            return 0;
        case WM_SETTINGCHANGE:
            // The system's announcement of a settings change: the separator may be new.
            controller_.DecimalSeparatorChanged(RegionalSeparator());
            return 0;
        case WM_DPICHANGED: {
            // The system's suggested place, and the exact size for the new dpi that
            // ApplyDpi has set (the suggested size is only the old one scaled).
            ApplyDpi(HIWORD(w));
            const auto* suggested = reinterpret_cast<const RECT*>(l);
            SetWindowPos(handle_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_CLOSE:
            // Closing the window ends the program.
            DestroyWindow(handle_);
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(handle_, message, w, l);
    }
}

LRESULT CALLBACK TForm1::ControlProc(HWND control, UINT message, WPARAM w, LPARAM l,
                                     UINT_PTR design, DWORD_PTR form) {
    auto* self = reinterpret_cast<TForm1*>(form);
    const form::ControlId id(design);
    const form::Control& described = form::ControlOf(id);
    switch (message) {
        case WM_GETOBJECT:
            // A screen reader asks: the name from the description, and a figure's text as
            // its description.
            if (static_cast<DWORD>(l) == static_cast<DWORD>(OBJID_CLIENT) &&
                !described.accessibleName.empty()) {
                const LRESULT answer = AnswerWithName(control, w, Widen(described.accessibleName),
                                                      described.kind == form::Kind::Label);
                if (answer != 0) return answer;
            }
            break;
        case WM_GETDLGCODE: {
            LRESULT code = DefSubclassProc(control, message, w, l);
            // Entering the help panel does not select the whole help text.
            if (id == form::MemoId()) code &= ~static_cast<LRESULT>(DLGC_HASSETSEL);
            // Enter comes to the control rather than to the dialog manager, and Tab goes to
            // the dialog manager, out of the help panel too (a multi-line EDIT would keep it).
            if (w == VK_RETURN) code |= DLGC_WANTALLKEYS;
            if (w == VK_TAB) code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
            return code;
        }
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {  // with Alt held
            if (self->controller_.KeyDown(id, KeyOf(w), HeldModifiers())) return 0;
            break;
        }
        case WM_CHAR:
        case WM_SYSCHAR:
            // Enter types nothing into these controls; an EDIT would beep at it.
            if (w == L'\r' || w == L'\n') return 0;
            break;
        case WM_SETFOCUS: {
            const LRESULT done = DefSubclassProc(control, message, w, l);
            const form::FocusCause cause = self->activating_      ? form::FocusCause::Window
                                           : HeldDown(VK_LBUTTON) ? form::FocusCause::Pointer
                                                                  : form::FocusCause::Keyboard;
            self->controller_.FocusArrived(id, cause);
            return done;
        }
        case WM_PASTE:
            if (described.kind != form::Kind::Edit) break;
            self->Paste(id);
            return 0;
        case WM_NCDESTROY:
            RemoveWindowSubclass(control, &TForm1::ControlProc, design);
            break;
        default:
            break;
    }
    return DefSubclassProc(control, message, w, l);
}

}  // namespace kvintra::win32
