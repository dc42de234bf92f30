// The window's behaviour table (shared by every front end) on the page in a real browser,
// with real key and pointer events, the user's language Swedish.
//   web_behaviour_tests SITE_DIR ENGINE [gtest options]   (ENGINE: chromium, firefox, webkit)

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BehaviourSuite.h"
#include "BrowserDriver.h"

namespace kvintra {
namespace {

std::string siteDir;
std::string engine;
std::unique_ptr<test::Browser> browser;

class Behaviour : public testing::TestWithParam<behaviour::Case> {};

TEST_P(Behaviour, HoldsInTheBrowser) {
    SCOPED_TRACE(GetParam().name);
    if (!browser)
        browser = std::make_unique<test::Browser>(KVINTRA_WEB_DRIVER, siteDir, "sv-SE", engine);
    test::BrowserDriver driver(*browser, ",");
    if (const std::string why = behaviour::CannotRun(driver, GetParam()); !why.empty()) {
        GTEST_SKIP() << why;
    }
    for (const std::string& failure : behaviour::RunCase(driver, GetParam())) {
        ADD_FAILURE() << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Behaviour, testing::ValuesIn(behaviour::Cases()),
                         [](const auto& param) { return behaviour::TestName(param.index); });

}  // namespace
}  // namespace kvintra

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: web_behaviour_tests SITE_DIR ENGINE [gtest options]\n");
        return 2;
    }
    kvintra::siteDir = argv[1];
    kvintra::engine = argv[2];
    const int status = RUN_ALL_TESTS();
    kvintra::browser.reset();
    return status;
}
