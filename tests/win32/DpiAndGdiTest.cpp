// The window across a change of dpi (moved to a monitor with another scale), and its GDI
// objects: none outlives the window, none is left behind by a calculation, and measuring a
// label's drawn text leaves nothing behind. Under Wine GetGuiResources always says 0, so the
// live objects are counted by their handles, and the measuring by the memory it keeps.

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FormDriver.h"
#include "win32/DrawnTextWidth.h"

namespace kvintra {
namespace {

int At(int designPixels, int dpi) {
    return MulDiv(designPixels, dpi, form::kDesignDpi);
}

HFONT FontOf(HWND control) {
    return reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
}

// The process's live GDI objects. Where GetGuiResources does not count them (Wine), they are
// counted in the handle table: a handle's low word is its place there, and GetObjectType
// answers for a place alone (a handle whose high word is 0).
int LiveGdiObjects() {
    if (const DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
        return static_cast<int>(counted);
    }
    int live = 0;
    for (UINT_PTR place = 1; place <= 0xFFFF; ++place) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(place)) != 0) ++live;
    }
    return live;
}

// The window's fonts: the one most controls use, and the credits'.
std::vector<HGDIOBJ> FontsOf(const test::FormDriver& driver) {
    return {FontOf(driver.Control(form::kButtonName)), FontOf(driver.Control("Label39"))};
}

TEST(DpiChange, PlacesFontsAndClientSizeFollowTo144AndBackTo96) {
    test::FormDriver driver;
    ASSERT_EQ(driver.Form().Dpi(), form::kDesignDpi);
    const int live = LiveGdiObjects();
    for (const int dpi : {144, 96}) {
        SCOPED_TRACE(dpi);
        const std::vector<HGDIOBJ> before = FontsOf(driver);
        // The system suggests a place and a size; the size is the window's own to choose.
        RECT suggested{100, 80, 101, 81};
        SendMessageW(driver.Window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                     reinterpret_cast<LPARAM>(&suggested));
        // The place as the window took it; read before the window manager's own messages
        // come in (a late placement of the newly shown window may follow them).
        RECT frame{};
        GetWindowRect(driver.Window(), &frame);
        EXPECT_EQ(frame.left, suggested.left);
        EXPECT_EQ(frame.top, suggested.top);
        driver.Settle();
        EXPECT_EQ(driver.Form().Dpi(), dpi);

        RECT client{};
        GetClientRect(driver.Window(), &client);
        EXPECT_EQ(client.right, At(form::kClientWidth, dpi));
        EXPECT_EQ(client.bottom, At(form::kClientHeight, dpi));

        for (const form::Control& design : form::Controls()) {
            if (design.kind == form::Kind::Shape) continue;
            SCOPED_TRACE(design.name);
            const form::Rect place = driver.Place(design.name);
            EXPECT_EQ(place.top, At(design.rect.top, dpi));
            EXPECT_EQ(place.height, At(design.rect.height, dpi));
            if (!design.growsToText) {
                EXPECT_EQ(place.left, At(design.rect.left, dpi));
                EXPECT_EQ(place.width, At(design.rect.width, dpi));
            }
            LOGFONTW font{};
            GetObjectW(FontOf(driver.Control(design.name)), sizeof font, &font);
            const form::Font& expected = design.credit ? form::kCreditFont : form::kWindowFont;
            EXPECT_EQ(font.lfHeight, -At(expected.pixelHeight, dpi));
        }
        // The fonts of the old dpi are gone.
        for (const HGDIOBJ font : before) EXPECT_EQ(GetObjectType(font), 0u);
    }
    // As many objects as before: new fonts for old, nothing else made or lost.
    EXPECT_EQ(LiveGdiObjects(), live);
}

TEST(GdiObjects, NoneOutlivesTheWindow) {
    delete new test::FormDriver;  // what the system makes once for a first window, kept
    const int before = LiveGdiObjects();
    auto driver = std::make_unique<test::FormDriver>();
    EXPECT_GT(LiveGdiObjects(), before);
    const std::vector<HGDIOBJ> fonts = FontsOf(*driver);
    driver.reset();
    for (const HGDIOBJ font : fonts) EXPECT_EQ(GetObjectType(font), 0u);
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(GdiObjects, TheLiveOnesAreCounted) {
    const int before = LiveGdiObjects();
    std::vector<HBRUSH> made;
    for (int i = 0; i < 10; ++i) made.push_back(CreateSolidBrush(RGB(i, 0, 0)));
    EXPECT_EQ(LiveGdiObjects(), before + 10);
    for (const HBRUSH brush : made) DeleteObject(brush);
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(GdiObjects, AThousandCalculationsLeaveNoneBehind) {
    test::FormDriver driver;
    const auto fonts = [&driver] {
        std::vector<HFONT> all;
        for (const form::Control& c : form::Controls()) {
            if (c.kind != form::Kind::Shape) all.push_back(FontOf(driver.Control(c.name)));
        }
        return all;
    };
    // Once, for whatever the first drawing of the figures makes to keep.
    driver.Form().Button1Click();
    driver.Settle();
    const std::vector<HFONT> before = fonts();
    const int live = LiveGdiObjects();
    // Each click's figures drawn at once, the labels' too.
    for (int click = 0; click < 1000; ++click) {
        driver.Form().Button1Click();
        RedrawWindow(driver.Window(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
    driver.Settle();
    EXPECT_LT(LiveGdiObjects() - live, 10);  // a click's own would be a thousand
    EXPECT_EQ(fonts(), before);
}

// The process's committed private memory, region by region (a DIB section's pixels are such
// a region of their own).
SIZE_T PrivateBytes() {
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (auto* at = static_cast<const char*>(nullptr);
         VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

TEST(GdiObjects, MeasuringDrawnTextKeepsNothing) {
    // Each measure paints into a bitmap of its own; a thousand kept would hold megabytes.
    test::FormDriver driver;
    HWND label = driver.Control("Label40");
    const HFONT font = FontOf(label);
    const int width = win32::DrawnTextWidth(label, font, RGB(255, 251, 240));
    const SIZE_T before = PrivateBytes();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(win32::DrawnTextWidth(label, font, RGB(255, 251, 240)), width);
    }
    // (Signed: the memory may as well shrink.)
    const auto grown = static_cast<long long>(PrivateBytes()) - static_cast<long long>(before);
    EXPECT_LT(grown, 1LL << 20);
}

}  // namespace
}  // namespace kvintra
