// The Win32 window as a user meets it, checked against the same description and rules as
// the Qt window: where everything stands, its texts, fonts and colours, the tab order, Enter
// with each modifier, a click with good and with bad input, the user's decimal separator and
// a megabyte of text in a field.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FormDriver.h"
#include "ModalCloser.h"

namespace kvintra {
namespace {

using form::Modifiers;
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

    std::vector<std::string> Expected(const std::string& separator) {
        FieldTexts texts;
        for (std::size_t row = 0; row < form::kMatches; ++row) {
            texts[row] = driver.Text(form::EditName(row));
        }
        std::vector<std::string> captions;
        for (const auto& caption : form::Button1Click(texts, separator).captions) {
            captions.push_back(caption.text);
        }
        return captions;
    }

    void FocusOn(std::string_view name) {
        SetFocus(driver.Control(name));
        driver.Settle();
        ASSERT_EQ(driver.FocusName(), name);
    }
};

TEST_F(Form1, RunsAtTheExpectedDpi) {
    EXPECT_EQ(driver.Form().Dpi(), ExpectedDpi());
}

TEST_F(Form1, EveryControlStandsWhereTheDescriptionSays) {
    for (const form::Control& design : form::Controls()) {
        SCOPED_TRACE(design.name);
        if (design.kind == form::Kind::Shape) continue;  // painted; see the pixel checks
        ASSERT_NE(driver.Control(design.name), nullptr);
        const form::Rect place = driver.Place(design.name);
        EXPECT_EQ(place.left, Scaled(design.rect.left));
        EXPECT_EQ(place.top, Scaled(design.rect.top));
        EXPECT_EQ(place.height, Scaled(design.rect.height));
        if (design.growsToText) {
            EXPECT_GE(place.width, Scaled(design.rect.width));
        } else {
            EXPECT_EQ(place.width, Scaled(design.rect.width));
        }
    }
}

TEST_F(Form1, TextsAndFontsAreTheDesigns) {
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

TEST_F(Form1, LabelsThatGrowShowTheirWholeText) {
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

TEST_F(Form1, WindowIsFixedCentredCreamWithBlackLines) {
    RECT client{};
    GetClientRect(driver.Window(), &client);
    EXPECT_EQ(client.right, Scaled(form::kClientWidth));
    EXPECT_EQ(client.bottom, Scaled(form::kClientHeight));
    const LONG_PTR style = GetWindowLongPtrW(driver.Window(), GWL_STYLE);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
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

TEST_F(Form1, StartsInTheFirstFieldWithItsTextSelected) {
    EXPECT_EQ(driver.FocusName(), "Edit1");
    DWORD start = 0, end = 0;
    SendMessageW(driver.Control("Edit1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 2u);
    driver.Type(L"60");
    EXPECT_EQ(driver.Text("Edit1"), "60");
    for (const auto& caption : driver.Captions()) EXPECT_EQ(caption, "");
}

TEST_F(Form1, TabRunsThroughFieldsButtonAndHelp) {
    std::vector<std::string> order;
    for (int step = 0; step < 17; ++step) {
        order.push_back(driver.FocusName());
        driver.Press(VK_TAB);
    }
    std::vector<std::string> expected = form::TabOrder();
    expected.push_back(expected.front());  // and round again
    EXPECT_EQ(order, expected);
}

class EnterInAField : public Form1, public testing::WithParamInterface<Modifiers> {};

TEST_P(EnterInAField, MovesOnToTheButtonSelectingEachFieldsText) {
    for (std::size_t row = 0; row < form::kMatches; ++row) {
        ASSERT_EQ(driver.FocusName(), form::EditName(row));
        DWORD start = 1, end = 0;
        SendMessageW(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(static_cast<int>(end), GetWindowTextLengthW(GetFocus()));
        driver.Press(VK_RETURN, GetParam());
    }
    EXPECT_EQ(driver.FocusName(), "Button1");
    EXPECT_EQ(driver.Text("LR7"), "");  // moving on to the button does not calculate
    // The focus cue is drawn, as after Tab.
    const LRESULT ui = SendMessageW(driver.Window(), WM_QUERYUISTATE, 0, 0);
    EXPECT_FALSE(ui & UISF_HIDEFOCUS);
}

INSTANTIATE_TEST_SUITE_P(Modifiers, EnterInAField,
                         testing::Values(Modifiers{}, Modifiers{true, false, false},
                                         Modifiers{false, true, false},
                                         Modifiers{false, false, true}));

struct ButtonCase {
    Modifiers held;
    bool clicks;
};

class EnterOnTheButton : public Form1, public testing::WithParamInterface<ButtonCase> {};

TEST_P(EnterOnTheButton, ClicksOnlyWithoutShiftCtrlOrAlt) {
    FocusOn("Button1");
    driver.Press(VK_RETURN, GetParam().held);
    if (GetParam().clicks) {
        EXPECT_EQ(driver.Captions(), Expected(driver.Form().DecimalSeparator()));
    } else {
        EXPECT_EQ(driver.Text("LR7"), "");
    }
    EXPECT_EQ(driver.FocusName(), "Button1");
}

INSTANTIATE_TEST_SUITE_P(Modifiers, EnterOnTheButton,
                         testing::Values(ButtonCase{{}, true},
                                         ButtonCase{{true, false, false}, false},
                                         ButtonCase{{false, true, false}, false},
                                         ButtonCase{{false, false, true}, false},
                                         ButtonCase{{true, true, false}, false}));

TEST_F(Form1, ClickShowsTheDefaultCouponsFigures) {
    driver.Form().Button1Click();
    const std::string point = driver.Form().DecimalSeparator();
    const std::vector<std::string> expected = {"0",
                                               "0" + point + "01",
                                               "0" + point + "16",
                                               "0" + point + "95",
                                               "3" + point + "49",
                                               "8" + point + "73",
                                               "15" + point + "71",
                                               "20" + point + "95",
                                               "20" + point + "95",
                                               "15" + point + "71",
                                               "8" + point + "73",
                                               "3" + point + "49",
                                               "0" + point + "95",
                                               "0" + point + "16",
                                               "0" + point + "01",
                                               "100",
                                               "Mv = 6" + point + "5"};
    EXPECT_EQ(driver.Captions(), expected);
}

class BadInput : public Form1, public testing::WithParamInterface<const wchar_t*> {};

TEST_P(BadInput, ShowsOneMessageKeepsTheResultsAndReturnsToTheButton) {
    driver.Form().Button1Click();
    const std::vector<std::string> before = driver.Captions();
    ASSERT_NE(before.front(), "");
    SetWindowTextW(driver.Control("Edit3"), L"90");  // an accepted run would change them
    SetWindowTextW(driver.Control("Edit7"), GetParam());
    FocusOn("Button1");
    {
        const test::ModalCloser seen(driver.Window());
        driver.Press(VK_RETURN);
        for (int i = 0; i < 100 && seen.count() == 0; ++i) Sleep(10);
        EXPECT_EQ(seen.count(), 1);
        EXPECT_EQ(seen.text(), "Felaktig inmatning");
        EXPECT_EQ(seen.buttons(), 1);
    }
    driver.Settle();
    EXPECT_EQ(driver.Captions(), before);
    EXPECT_EQ(driver.FocusName(), "Button1");
}

INSTANTIATE_TEST_SUITE_P(Texts, BadInput,
                         testing::Values(L"abc", L"200", L"-1", L"", L"50 ", L"50,5"));

TEST_F(Form1, AChangedDecimalSeparatorIsUsedAfterTheAnnouncement) {
    wchar_t original[16] = {};
    GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original, 16);
    for (const wchar_t* separator : {L",", L"·", L"::"}) {
        ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator));
        SendMessageW(driver.Window(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
        driver.Form().Button1Click();
        EXPECT_EQ(driver.Text("LR7"), "20" + win32::Narrow(separator) + "95");
        EXPECT_EQ(driver.Text("LMv"), "Mv = 6" + win32::Narrow(separator) + "5");
    }
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, original);
}

TEST_F(Form1, ALongTextInAFieldIsRejectedAndKeptWhole) {
    // Past an EDIT's default limit of 32767 characters, which would cut it off silently.
    // (Not a megabyte: Wine's EDIT control takes time growing with the square of the length,
    // about a minute for a quarter of a megabyte.)
    constexpr int kLength = 40000;
    const std::wstring text(kLength, L'7');
    SetWindowTextW(driver.Control("Edit2"), text.c_str());
    EXPECT_EQ(GetWindowTextLengthW(driver.Control("Edit2")), kLength);
    SetFocus(driver.Control("Edit2"));
    driver.Type(L"77");  // typing goes on past the limit too
    EXPECT_EQ(GetWindowTextLengthW(driver.Control("Edit2")), kLength + 2);
    const test::ModalCloser seen(driver.Window());
    driver.Form().Button1Click();
    EXPECT_EQ(seen.count(), 1);
    EXPECT_EQ(GetWindowTextLengthW(driver.Control("Edit2")), kLength + 2);
    for (const auto& caption : driver.Captions()) EXPECT_EQ(caption, "");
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
    EXPECT_EQ(SendMessageW(memo, EM_GETLINECOUNT, 0, 0), 29);
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_ALL;
    GetScrollInfo(memo, SB_VERT, &bar);
    EXPECT_GT(bar.nMax - static_cast<int>(bar.nPage) + 1, 0);  // something to scroll
}

}  // namespace
}  // namespace kvintra
