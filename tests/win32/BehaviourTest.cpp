// The window's behaviour table (shared by every front end) on the Win32 window, in process
// under Wine.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "BehaviourSuite.h"
#include "FormDriver.h"
#include "win32/Utf16.h"

namespace kvintra {
namespace {

class Behaviour : public testing::TestWithParam<behaviour::Case> {};

TEST_P(Behaviour, HoldsOnTheWin32Window) {
    SCOPED_TRACE(GetParam().name);
    test::FormDriver driver;
    if (const std::string why = behaviour::CannotRun(driver, GetParam()); !why.empty()) {
        GTEST_SKIP() << why;
    }
    for (const std::string& failure : behaviour::RunCase(driver, GetParam())) {
        ADD_FAILURE() << failure;
    }
}

// A test with windows must run in a Wine prefix of its own: one wineserver shared with a
// test on another X server lets that test's window take the foreground from this one.
TEST(Behaviour, RunsInAWinePrefixOfItsOwn) {
    const auto variable = [](const wchar_t* name) {
        wchar_t value[MAX_PATH] = {};
        GetEnvironmentVariableW(name, value, MAX_PATH);
        return std::wstring(value);
    };
    const std::wstring shared = variable(L"KVINTRA_WINE_PREFIX");
    if (shared.empty()) GTEST_SKIP() << "not run by the test run's Wine prefix fixture";
    EXPECT_NE(variable(L"WINEPREFIX").rfind(shared, 0), 0u)
        << win32::Narrow(variable(L"WINEPREFIX")) << " is inside the run's shared prefix";
}

INSTANTIATE_TEST_SUITE_P(Table, Behaviour, testing::ValuesIn(behaviour::Cases()),
                         [](const auto& param) { return behaviour::TestName(param.index); });

}  // namespace
}  // namespace kvintra
