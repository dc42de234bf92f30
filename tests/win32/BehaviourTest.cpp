// The window's behaviour table (shared by every front end) on the Win32 window, in process
// under Wine.

#include <gtest/gtest.h>

#include "BehaviourSuite.h"
#include "FormDriver.h"

namespace kvintra {
namespace {

class Behaviour : public testing::TestWithParam<behaviour::Case> {};

TEST_P(Behaviour, HoldsOnTheWin32Window) {
    SCOPED_TRACE(GetParam().name);
    test::FormDriver driver;
    for (const std::string& failure : behaviour::RunCase(driver, GetParam())) {
        ADD_FAILURE() << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Behaviour, testing::ValuesIn(behaviour::Cases()),
                         [](const auto& param) { return behaviour::TestName(param.index); });

}  // namespace
}  // namespace kvintra
