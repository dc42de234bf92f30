// The Win32 window's own side, checked against the same description as the Qt window: where
// everything stands, its texts, fonts and colours, the system's decimal separator, a long
// text in a field and the help panel. What the window does with keys and clicks is the
// shared behaviour table (BehaviourTest).

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "FormDriver.h"
#include "form/FieldPaste.h"

namespace kvintra {
namespace {

using test::FormDriver;

// The dpi the test expects the window at: 96 unless the run sets another.
int ExpectedDpi() {
    const char* dpi = std::getenv("KVINTRA_EXPECTED_DPI");
    return dpi ? std::atoi(dpi) : form::kDesignDpi;
}

int Scaled(int pixels) {
    return MulDiv(pixels, ExpectedDpi(), form::kDesignDpi);
}

class Form1 : public testing::Test {
protected:
    FormDriver driver;

    void FocusOn(std::string_view name) {
        SetFocus(driver.Control(name));
        driver.Settle();
        ASSERT_EQ(driver.FocusName(), name);
    }
};

// What depends on the dpi: places, sizes and faces, checked again at 144 dpi.
class ScaledForm1 : public Form1 {};

TEST_F(ScaledForm1, RunsAtTheExpectedDpi) {
    EXPECT_EQ(driver.Form().Dpi(), ExpectedDpi());
}

TEST_F(ScaledForm1, EveryControlStandsWhereTheDescriptionSays) {
    for (const form::Control& design : form::Controls()) {
        SCOPED_TRACE(design.name);
        if (design.kind == form::Kind::Shape) continue;  // painted; see the pixel checks
        ASSERT_NE(driver.Control(design.name), nullptr);
        const form::Rect place = driver.Place(design.name);
        EXPECT_EQ(place.top, Scaled(design.rect.top));
        EXPECT_EQ(place.height, Scaled(design.rect.height));
        if (design.growsToText) {
            // Wider where the face draws wider, and then perhaps further left, within its
            // cell (the pixel checks see the grid lines whole).
            EXPECT_LE(place.left, Scaled(design.rect.left));
            EXPECT_GE(place.width, Scaled(design.rect.width));
        } else {
            EXPECT_EQ(place.left, Scaled(design.rect.left));
            EXPECT_EQ(place.width, Scaled(design.rect.width));
        }
    }
}

TEST_F(ScaledForm1, TextsAndFontsAreTheDesigns) {
    for (const form::Control& design : form::Controls()) {
        SCOPED_TRACE(design.name);
        if (design.kind == form::Kind::Shape) continue;
        HWND control = driver.Control(design.name);
        if (design.kind != form::Kind::Memo) {
            EXPECT_EQ(FormDriver::Text(control), design.text);
        }
        auto* font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr);
        LOGFONTW face{};
        GetObjectW(font, sizeof face, &face);
        const form::Font& expected = design.credit ? form::kCreditFont : form::kWindowFont;
        EXPECT_EQ(win32::Narrow(face.lfFaceName), expected.face);
        EXPECT_EQ(face.lfHeight, -Scaled(expected.pixelHeight));
    }
    std::string help;
    for (const auto line : form::HelpTextLines()) help += std::string(line) + "\r\n";
    help.resize(help.size() - 2);
    EXPECT_EQ(driver.Text(form::kMemoName), help);
}

TEST_F(ScaledForm1, LabelsThatGrowShowTheirWholeText) {
    // On screen, no label's text is cut off at its right edge: its last column has no ink.
    UpdateWindow(driver.Window());
    for (const form::Control& design : form::Controls()) {
        if (!design.growsToText) continue;
        HWND label = driver.Control(design.name);
        RECT client{};
        GetClientRect(label, &client);
        HDC dc = GetDC(label);
        int ink = 0;
        for (int y = 0; y < client.bottom; ++y) {
            if (GetPixel(dc, client.right - 1, y) != RGB(255, 251, 240)) ++ink;
        }
        ReleaseDC(label, dc);
        EXPECT_EQ(ink, 0) << design.name << " is cut off";
    }
}

TEST_F(ScaledForm1, WindowIsFixedCentredCreamWithBlackLines) {
    RECT client{};
    GetClientRect(driver.Window(), &client);
    EXPECT_EQ(client.right, Scaled(form::kClientWidth));
    EXPECT_EQ(client.bottom, Scaled(form::kClientHeight));
    const LONG_PTR style = GetWindowLongPtrW(driver.Window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);  // no erasing under the controls: no flicker
    EXPECT_EQ(FormDriver::Text(driver.Window()), "Kvintra");

    RECT frame{};
    GetWindowRect(driver.Window(), &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(driver.Window(), MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    EXPECT_LE(std::abs((frame.left + frame.right) - (work.left + work.right)), 2);
    EXPECT_LE(std::abs((frame.top + frame.bottom) - (work.top + work.bottom)), 2);

    UpdateWindow(driver.Window());
    HDC dc = GetDC(driver.Window());
    const COLORREF cream = RGB(255, 251, 240);
    EXPECT_EQ(GetPixel(dc, Scaled(10), Scaled(10)), cream);
    EXPECT_EQ(GetPixel(dc, Scaled(600), Scaled(400)), cream);
    for (const form::Control& design : form::Controls()) {
        if (design.kind != form::Kind::Shape) continue;
        // Every pixel of the grid line is black.
        const int left = Scaled(design.rect.left);
        const int top = Scaled(design.rect.top);
        int black = 0;
        for (int x = left; x < left + Scaled(design.rect.width); ++x) {
            for (int y = top; y < top + Scaled(design.rect.height); ++y) {
                if (GetPixel(dc, x, y) == RGB(0, 0, 0)) ++black;
            }
        }
        EXPECT_EQ(black, Scaled(design.rect.width) * Scaled(design.rect.height)) << design.name;
    }
    ReleaseDC(driver.Window(), dc);
}

// A click shows its figures with the user's regional separator.
TEST_F(Form1, ShowsTheSystemsDecimalSeparator) {
    for (int n = 1; n <= 14; ++n)
        SetWindowTextW(driver.Control("Edit" + std::to_string(n)), n == 1 ? L"55" : L"50");
    driver.Form().Button1Click();
    EXPECT_EQ(driver.Text("LMv"), "Mv = 7" + driver.DecimalSeparator() + "05");
}

// A long run of digits takes Wine's EDIT time growing with the square of its length to lay
// out; a field takes up to kFieldLengthLimit characters, and a paste past that is refused
// whole (with the standard beep), never cut off.
TEST_F(Form1, APasteTooLongIsRefusedWholeAndTheWindowStillAnswers) {
    HWND edit = driver.Control("Edit2");
    for (const std::size_t length :
         {std::size_t{100'000}, std::size_t{1'000'000}, kFieldLengthLimit + 1}) {
        SCOPED_TRACE(length);
        driver.CopyToClipboard(std::wstring(length, L'7'));
        FocusOn("Edit2");  // its text selected, as the paste replaces it
        SendMessageW(edit, WM_PASTE, 0, 0);
        UpdateWindow(driver.Window());  // a text laid out would be laid out here
        driver.Settle();
        EXPECT_EQ(driver.Text("Edit2"), "50");
    }
}

TEST_F(Form1, APasteUpToTheLimitIsTakenWhole) {
    // Leading zeros and a percentage: a valid 42, as long as a field takes.
    const std::wstring text = std::wstring(kFieldLengthLimit - 2, L'0') + L"42";
    driver.CopyToClipboard(text + L"\r\n");  // a copied cell: the line is taken
    FocusOn("Edit2");
    SendMessageW(driver.Control("Edit2"), WM_PASTE, 0, 0);
    driver.Settle();
    EXPECT_EQ(GetWindowTextLengthW(driver.Control("Edit2")), static_cast<int>(kFieldLengthLimit));
    driver.Click("Button1");
    EXPECT_EQ(driver.MessagesShown(), 0);
    EXPECT_NE(driver.Text("LR7"), "");
}

TEST_F(Form1, HelpPanelIsReadOnlyAndScrolls) {
    HWND memo = driver.Control(form::kMemoName);
    EXPECT_TRUE(GetWindowLongPtrW(memo, GWL_STYLE) & ES_READONLY);
    FocusOn(form::kMemoName);
    driver.Type(L"skrivet");
    std::string help;
    for (const auto line : form::HelpTextLines()) help += std::string(line) + "\r\n";
    help.resize(help.size() - 2);
    EXPECT_EQ(driver.Text(form::kMemoName), help);
    EXPECT_GE(SendMessageW(memo, EM_GETLINECOUNT, 0, 0), 29);  // wrapped where a face is wide
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(memo, SB_VERT, &bar);
    EXPECT_GT(bar.nMax - static_cast<int>(bar.nPage) + 1, 0);  // something to scroll
}

// The face Windows actually draws a control's text in, which is not the one asked for when
// the face is missing and another stands in.
std::string DrawnFace(HWND control) {
    HDC dc = GetDC(control);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return win32::Narrow(face);
}

TEST_F(ScaledForm1, TheDesignedFacesAreTheOnesDrawn) {
    EXPECT_EQ(DrawnFace(driver.Control("Label1")), form::kWindowFont.face);
    EXPECT_EQ(DrawnFace(driver.Control("Edit1")), form::kWindowFont.face);
    EXPECT_EQ(DrawnFace(driver.Control("Label39")), form::kCreditFont.face);
}

TEST_F(ScaledForm1, HelpLinesStandOneTextHeightApartAndNoneIsCut) {
    HWND memo = driver.Control(form::kMemoName);
    // Where each line starts on screen: one scaled text height below the one before.
    const auto lineTop = [memo](int line) {
        const auto first =
            static_cast<WPARAM>(SendMessageW(memo, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
        return static_cast<int>(HIWORD(SendMessageW(memo, EM_POSFROMCHAR, first, 0)));
    };
    // At the design's dpi that is the design's text height; elsewhere the face's own.
    if (ExpectedDpi() == form::kDesignDpi) {
        EXPECT_EQ(lineTop(1) - lineTop(0), form::kTextHeight);
    }
    // Every line fits inside the panel's text area, left of the scroll bar.
    RECT area{};
    SendMessageW(memo, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
    HDC dc = GetDC(memo);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(memo, WM_GETFONT, 0, 0)));
    const auto lines = static_cast<int>(SendMessageW(memo, EM_GETLINECOUNT, 0, 0));
    for (int line = 0; line < lines; ++line) {
        // The line as shown, without the spaces it ends in, which draw nothing.
        std::wstring text(512, L'\0');
        text[0] = static_cast<wchar_t>(text.size());
        text.resize(static_cast<std::size_t>(SendMessageW(
            memo, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()))));
        while (!text.empty() && text.back() == L' ') text.pop_back();
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        EXPECT_LE(extent.cx, area.right - area.left) << win32::Narrow(text);
    }
    SelectObject(dc, previous);
    ReleaseDC(memo, dc);
}

TEST_F(Form1, AFieldShowsItsTextFromTheStart) {
    // Four characters do not fit a field at 96 dpi: a selection must not scroll the start
    // out of sight, nor leave it scrolled when typing replaces the text.
    HWND edit = driver.Control("Edit2");
    SetWindowTextW(edit, L"0100");
    driver.Enter({});  // from Edit1 to Edit2, its text selected
    ASSERT_EQ(driver.FocusName(), "Edit2");
    ASSERT_EQ(driver.SelectedText("Edit2"), "0100");
    EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
    driver.Type(L"75");
    EXPECT_EQ(driver.Text("Edit2"), "75");
    EXPECT_EQ(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0), 0);
}

}  // namespace
}  // namespace kvintra
