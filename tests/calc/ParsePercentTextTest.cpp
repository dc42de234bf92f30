/*
 * Runs ParsePercentText over tables of texts, each with the number it should give or nothing. It
 * reads whole 32-bit numbers and leaves the range alone: -1 and 101 are read here, and it is
 * ReadPercentages that refuses 101 as a percentage. The refused texts come from a list shared with
 * the calculation's tests.
 */
#include "calc/ParsePercentText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "UnreadableTexts.h"

namespace kvintra {
namespace {

struct Case {
    std::string text;
    std::optional<std::int32_t> expected;  // nothing: rejected
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// The quotes make leading and trailing blanks visible in a failure.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParsePercentTextCases : public testing::TestWithParam<Case> {};

TEST_P(ParsePercentTextCases, ReadsExactlyTheAcceptedSpellings) {
    EXPECT_EQ(ParsePercentText(GetParam().text), GetParam().expected);
}

using std::nullopt;
using namespace std::string_literals;

// Leading spaces, one sign and leading zeros are allowed, and the zeros do not count towards the
// size: the limits are those of the value, INT32_MIN to 2147483647.
INSTANTIATE_TEST_SUITE_P(Decimal, ParsePercentTextCases,
                         testing::Values(Case{"50", 50}, Case{"+50", 50}, Case{"   50", 50},
                                         Case{"050", 50}, Case{"0", 0}, Case{"-0", 0},
                                         Case{"100", 100}, Case{"-1", -1}, Case{"101", 101},
                                         Case{"+0", 0}, Case{"0000000000000000000000000000042", 42},
                                         Case{"2147483647", 2147483647},
                                         Case{"-2147483648", INT32_MIN},
                                         Case{"00002147483647", 2147483647}));

// Hexadecimal digits give a 32-bit pattern read as a signed number, so $FFFFFFFF is -1. A minus
// then negates it: $FFFFFF9C is -100 and -$FFFFFF9C is 100, while -$80000000 stays INT32_MIN.
INSTANTIATE_TEST_SUITE_P(Hexadecimal, ParsePercentTextCases,
                         testing::Values(Case{"$32", 50}, Case{"x32", 50}, Case{"X32", 50},
                                         Case{"0x64", 100}, Case{"0X64", 100}, Case{"$64", 100},
                                         Case{"-$1", -1}, Case{"+$a", 10}, Case{"$Ff", 255},
                                         Case{"  $1", 1}, Case{"$FFFFFFFF", -1},
                                         Case{"$7FFFFFFF", 2147483647},
                                         Case{"$80000000", INT32_MIN}, Case{"-$FFFFFF9C", 100},
                                         Case{"$000000000000064", 100},
                                         Case{"-$80000000", INT32_MIN}, Case{"0x0", 0}));

std::vector<Case> RejectedCases() {
    std::vector<Case> cases;
    for (const std::string& text : test::UnreadableTexts()) cases.push_back({text, nullopt});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rejected, ParsePercentTextCases, testing::ValuesIn(RejectedCases()));

// With a million characters, a reader that went over the text again for each one would take some
// 10^12 steps. The million fives must be refused as too large rather than wrap round.
TEST(ParsePercentText, LongTextsAreReadInOnePass) {
    const std::string zeros(1'000'000, '0');
    EXPECT_EQ(ParsePercentText(zeros + "7"), 7);
    EXPECT_EQ(ParsePercentText("$" + zeros + "64"), 100);
    EXPECT_EQ(ParsePercentText(std::string(1'000'000, ' ') + "5"), 5);
    EXPECT_EQ(ParsePercentText(std::string(1'000'000, '5')), nullopt);
    EXPECT_EQ(ParsePercentText(zeros + " "), nullopt);
}

}  // namespace
}  // namespace kvintra
