#pragma once
// Kvintra's one window on Windows, written against the Win32 API: the same window as the Qt
// one on Linux, built from the same description (form/Form1Layout.h) and a view of the same
// controller (form/Form1Controller.h), which decides what every key, click and focus change
// does. Standard controls throughout (STATIC, EDIT, BUTTON), which is what screen readers on
// Windows read; each match label is created just before its field, so the field is named
// after it. Every rectangle and font is the design's at 96 dpi and scaled by dpi / 96
// elsewhere (the program is per-monitor DPI aware).
//
// The message loop passes messages through IsDialogMessage for this window (see
// MessageLoop.h), whose Tab goes through the controls. The fields, the button and the help
// panel ask for Enter themselves and hand it to the controller.

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "form/Form1Controller.h"
#include "form/Form1Layout.h"
#include "form/Form1View.h"

namespace kvintra::win32 {

class TForm1 : private form::Form1View {
public:
    // Creates the window, hidden, centred on the work area of the primary monitor.
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND Handle() const { return handle_; }
    // The control with this designer name ("Edit3", "LR14"); nullptr if none. The grid lines
    // ("Shape5") are painted by the window and have none.
    HWND Control(std::string_view name) const;
    HWND Control(form::ControlId id) const;
    int Dpi() const { return dpi_; }

    void Button1Click();

    // The window class's name, for finding the window from outside.
    static constexpr const wchar_t* kClassName = L"TForm1";

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    // Every control: what a screen reader asks of it, and (for those that take the focus)
    // its keys and focus changes, which go to the controller.
    // `design` is the control's place in form::Controls().
    static LRESULT CALLBACK ControlProc(HWND control, UINT message, WPARAM w, LPARAM l,
                                        UINT_PTR design, DWORD_PTR form);
    LRESULT HandleMessage(UINT message, WPARAM w, LPARAM l);

    // Form1View
    std::string FieldText(form::ControlId field) const override;
    void SetCaption(form::ControlId label, std::string_view text) override;
    void SetFieldText(form::ControlId field, std::string_view text) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void Focus(form::ControlId control) override;
    void SelectAll(form::ControlId field) override;
    void ShowFocusCue() override;
    void ReplaceSelection(form::ControlId field, std::u16string_view text) override;
    void RefusePaste(form::ControlId field) override;
    void ResultsShown(const form::ShownResults& shown) override;

    // The clipboard's text pasted into a field, for the controller to take or refuse.
    void Paste(form::ControlId field);
    void CreateControls();
    void MakeFonts();        // the window's and the credits' fonts at dpi_
    void SizeWindow();       // the client area's size at dpi_
    void ApplyDpi(int dpi);  // places every control and sets the fonts for a new dpi
    void PlaceControl(form::ControlId id);
    static void SetPlace(HWND control, const RECT& place, UINT flags);
    RECT Place(const form::Rect& design) const;  // in client pixels at dpi_
    HFONT FontOf(const form::Control& design) const;
    int Scale(int designPixels) const;

    HINSTANCE instance_;
    HWND handle_ = nullptr;
    int dpi_ = form::kDesignDpi;
    HFONT windowFont_ = nullptr;
    HFONT creditFont_ = nullptr;
    HBRUSH cream_ = nullptr;
    HBRUSH black_ = nullptr;
    std::vector<HWND> controls_;        // in the description's order; none for a grid line
    HWND focusOnActivation_ = nullptr;  // gets the focus when the window is active again
    bool activating_ = false;           // while the focus returns on activation
    form::Form1Controller controller_;
};

}  // namespace kvintra::win32
