#pragma once
// Kvintra's one window on Windows, written against the Win32 API: the same window as the Qt
// one on Linux, built from the same description (form/Form1Layout.h) and following the same
// rules (form/Form1Rules.h). Standard controls throughout (STATIC, EDIT, BUTTON), which is
// what screen readers on Windows read; each match label is created just before its field,
// so the field is named after it. Every rectangle and font is the design's at 96 dpi and
// scaled by dpi / 96 elsewhere (the program is per-monitor DPI aware).
//
// The message loop must pass messages through IsDialogMessage for this window (see
// MessageLoop.h): that gives Tab, Shift+Tab and the focus rules of a dialog.

#include <windows.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Types.h"
#include "form/Form1Layout.h"

class TForm1 {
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
    // The decimal separator the next click uses, in UTF-8.
    const std::string& DecimalSeparator() const { return decimalSeparator_; }
    int Dpi() const { return dpi_; }

    void Button1Click();

    // The window class's name, for finding the window from outside.
    static constexpr const wchar_t* kClassName = L"TForm1";

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM w, LPARAM l);
    // The fields and the button take Enter themselves, not the dialog manager.
    static LRESULT CALLBACK EnterProc(HWND control, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                      DWORD_PTR form);
    static LRESULT CALLBACK MemoProc(HWND memo, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                                     DWORD_PTR form);
    LRESULT Handle(UINT message, WPARAM w, LPARAM l);

    void CreateControls();
    void MakeFonts();        // the window's and the credits' fonts at dpi_
    void SizeWindow();       // the client area's size at dpi_
    void ApplyDpi(int dpi);  // places every control and sets the fonts for a new dpi
    RECT Place(const kvintra::form::Control& design) const;  // in client pixels at dpi_
    HFONT FontOf(const kvintra::form::Control& design) const;
    void FitToText(const kvintra::form::Control& design);  // see form::Control::growsToText
    int Scale(int designPixels) const;
    void EnterKeyDown(HWND control);
    void EditKeyDown(std::size_t field);
    void ReadDecimalSeparator();
    std::size_t FieldIndex(HWND edit) const;  // kMatchCount if not a field

    HINSTANCE instance_;
    HWND handle_ = nullptr;
    int dpi_ = kvintra::form::kDesignDpi;
    HFONT windowFont_ = nullptr;
    HFONT creditFont_ = nullptr;
    HBRUSH cream_ = nullptr;
    HBRUSH black_ = nullptr;
    std::map<std::string, HWND, std::less<>> controls_;  // by designer name
    std::array<HWND, kvintra::kMatchCount> Edit{};       // Edit[i - 1] is Edit<i>
    HWND Button1 = nullptr;
    HWND Memo1 = nullptr;
    HWND lastFocus_ = nullptr;  // where the focus returns when the window is activated
    std::string decimalSeparator_;
};
