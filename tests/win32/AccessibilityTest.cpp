// What a screen reader on Windows reads from the window, through the same call it makes
// (AccessibleObjectFromWindow): every control with a name in the description is read by
// that name, and a figure's description is the figure.

#include <windows.h>

#include <oleacc.h>

#include <gtest/gtest.h>

#include <string>

#include "FormDriver.h"

namespace kvintra {
namespace {

struct Read {
    std::string name;
    std::string description;
};

Read ReadAloud(HWND control) {
    IAccessible* object = nullptr;
    Read read;
    const HRESULT hr =
        AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&object));
    if (FAILED(hr)) {
        ADD_FAILURE() << "no accessible object: " << std::hex << hr;
        return read;
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    if (object->get_accName(self, &text) == S_OK && text) read.name = win32::Narrow(text);
    SysFreeString(text);
    text = nullptr;
    if (object->get_accDescription(self, &text) == S_OK && text) {
        read.description = win32::Narrow(text);
    }
    SysFreeString(text);
    object->Release();
    return read;
}

class Accessibility : public testing::Test {
protected:
    void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
    void TearDown() override { CoUninitialize(); }
};

TEST_F(Accessibility, EveryNamedControlIsReadByItsName) {
    test::FormDriver driver;
    driver.Click("Button1");
    int named = 0;
    for (const form::Control& design : form::Controls()) {
        if (design.accessibleName.empty()) continue;
        ++named;
        const Read read = ReadAloud(driver.Control(design.name));
        EXPECT_EQ(read.name, design.accessibleName) << design.name;
        if (design.kind == form::Kind::Label) {
            // The figure itself, as shown.
            EXPECT_EQ(read.description, driver.Text(design.name)) << design.name;
            EXPECT_NE(read.description, "") << design.name;
        }
    }
    EXPECT_EQ(named, 14 + 15 + 2 + 1);  // fields, results, sum and mean, help
}

}  // namespace
}  // namespace kvintra
