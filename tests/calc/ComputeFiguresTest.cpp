/*
 * Follows a probability to its shown text: RoundHalfEven makes a whole number of it, FormatFigure
 * writes whole hundredths as a decimal, and ComputeFigures gives the rows, the sum and the mean. A
 * probability of 0.20947265625, for example, is 2094.7265625 hundredths of a percent, rounds to
 * 2095 and shows as 20,95. Rows are indexed by the number correct, from 0 up. The widest test goes
 * backwards, reading shown rows into hundredths again and comparing them with exact integers.
 */
#include "calc/ComputeFigures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "ExactDistribution.h"
#include "calc/ComputeDistribution.h"
#include "calc/FormatFigure.h"
#include "calc/RoundHalfEven.h"

namespace kvintra {
namespace {

TEST(RoundHalfEven, RoundsToNearestAndTiesToEven) {
    struct Case {
        double x;
        std::int64_t expected;
    };
    // 0.49999999999999994 is the largest double below one half: adding 0.5 to it gives 1.0, so
    // rounding by floor(x + 0.5) would return 1. 1e15 + 1 needs more than 32 bits, and 312.5 and
    // 313.5 are neighbouring ties that go down and up.
    const Case cases[] = {
        {0.0, 0},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-1.5, -2},
        {0.5, 0},
        {1.5, 2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-2.6, -3},
        {312.5, 312},
        {313.5, 314},
        {2094.7265625, 2095},
        {1e15 + 1, 1000000000000001},
        {0.49999999999999994, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.x), c.expected) << c.x;
}

TEST(FormatFigure, WritesWholeHundredthsAsPlainDecimalsWithTheGivenSeparator) {
    struct Case {
        std::int64_t hundredths;
        const char* separator;
        const char* expected;
    };
    // Trailing zeros go, and the separator with them when no decimals are left: 940 is 9,4 and
    // 1400 is 14. -5 needs its sign although its whole part is 0. INT64_MIN has no positive
    // counterpart in 64 bits, so plain negation would overflow.
    const Case cases[] = {
        {2095, ",", "20,95"},
        {940, ",", "9,4"},
        {1, ",", "0,01"},
        {0, ",", "0"},
        {10000, ",", "100"},
        {650, ",", "6,5"},
        {2095, ".", "20.95"},
        {650, ".", "6.5"},
        {1400, ",", "14"},
        {10, ",", "0,1"},
        {10001, ",", "100,01"},
        {123456700, ",", "1234567"},
        {-250, ",", "-2,5"},
        {-5, ",", "-0,05"},
        {250, "\u066B", "2\u066B5"},
        {INT64_MIN, ".", "-92233720368547758.08"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatFigure(c.hundredths, c.separator), c.expected) << c.hundredths;
    }
}

// What the figures were first written as: the value rounded to 15 significant digits, in
// plain notation. For every whole number of hundredths a figure can take, the same text.
TEST(FormatFigure, WritesWhatFifteenSignificantDigitsWrite) {
    // 140000 hundredths is 1400, fourteen times 100 %. No value here has more than six digits, so
    // %.15g gives it without an exponent and drops trailing zeros. The decimal point is that of
    // the C locale, in force until a program calls setlocale.
    for (std::int64_t hundredths = 0; hundredths <= 140000; ++hundredths) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.15g", static_cast<double>(hundredths) / 100.0);
        ASSERT_EQ(FormatFigure(hundredths, "."), buffer) << hundredths;
    }
}

// A shown figure ("20.95", "5", "0.1") as a whole number of hundredths.
std::int64_t HundredthsOf(const std::string& text) {
    const std::size_t point = text.find('.');
    // Without a point, find gives npos and substr takes the whole text. The decimals are then
    // padded to two digits before joining: "20.95" gives 2095, "5" gives "5" + "00" = 500 and
    // "0.1" gives "0" + "10" = 10.
    std::string digits = text.substr(0, point);
    std::string decimals = point == std::string::npos ? "" : text.substr(point + 1);
    decimals.resize(2, '0');
    return std::stoll(digits + decimals);
}

TEST(ComputeFigures, ShownFiguresRoundTheExactProbabilities) {
    // Against the exact integer reference: the shown hundredths of a percent are the exact
    // probability rounded to nearest. Exact ties are checked by name elsewhere.
    std::mt19937 random(7);
    // 100^14 / 10^4 = 10^24 exact units, so the division leaves no remainder.
    const test::Exact unit = test::ExactOne() / 10000;  // one hundredth of a percent
    int compared = 0;
    for (int n = 0; n < 2000; ++n) {
        std::array<int, kMatchCount> v{};
        // About a third of the matches are forced to 0, so coupons with few open matches turn up
        // as well.
        for (int& x : v) x = random() % 3 == 0 ? 0 : static_cast<int>(random() % 101);
        const Figures shown = ComputeFigures(ComputeDistribution(test::AsPercentages(v)), ".");
        const auto exact = test::ExactDistribution(v);
        for (std::size_t j = 0; j < kOutcomeCount; ++j) {
            const test::Exact whole = exact[j] / unit;
            const test::Exact rest = exact[j] % unit;
            const test::Exact half = unit / 2;
            const test::Exact margin = unit / 1000000000;
            // Near a tie the last bit of the double decides the digit, so neither neighbour can be
            // called wrong. The margin is a billionth of a hundredth. Exact is unsigned, so rest -
            // half would wrap below zero; the additions avoid that.
            if (rest + margin >= half && rest <= half + margin) continue;  // at or next to a tie
            const auto expected = static_cast<std::int64_t>(whole + (rest > half ? 1 : 0));
            EXPECT_EQ(HundredthsOf(shown.rows[j]), expected) << "n = " << n << " j = " << j;
            ++compared;
        }
    }
    // 2,000 coupons of 15 rows give 30,000 figures. The floor keeps the skipping of ties from
    // quietly emptying the test.
    EXPECT_GT(compared, 29000);
}

TEST(ComputeFigures, TinyProbabilitiesShowAsZeroOrOneHundredth) {
    struct Case {
        double probability;
        const char* expected;
    };
    // In hundredths of a percent these are 0.5, 0.49, 0.51, 1.49 and nearly nothing. The first is
    // a tie and goes to the even 0.
    const Case cases[] = {
        {0.00005, "0"}, {0.000049, "0"}, {0.000051, "0,01"}, {0.000149, "0,01"}, {1e-28, "0"},
    };
    for (const Case& c : cases) {
        Distribution d{};
        d[3] = c.probability;
        // The remainder goes to another row, so the distribution still adds up to 1.
        d[4] = 1.0 - c.probability;
        EXPECT_EQ(ComputeFigures(d, ",").rows[3], c.expected) << c.probability;
    }
}

TEST(ComputeFigures, CertainOutcomes) {
    // Built by hand, so the texts are tested apart from ComputeDistribution. The two ends also
    // bound the mean, 0 and 14, which must show without decimals.
    Distribution none{};
    none[0] = 1.0;
    const Figures noneFigures = ComputeFigures(none, ",");
    EXPECT_EQ(noneFigures.rows[0], "100");
    for (std::size_t j = 1; j < kOutcomeCount; ++j) EXPECT_EQ(noneFigures.rows[j], "0");
    EXPECT_EQ(noneFigures.sum, "100");
    EXPECT_EQ(noneFigures.mean, "Mv = 0");

    Distribution all{};
    all[14] = 1.0;
    const Figures allFigures = ComputeFigures(all, ",");
    EXPECT_EQ(allFigures.rows[14], "100");
    for (std::size_t j = 0; j < 14; ++j) EXPECT_EQ(allFigures.rows[j], "0");
    EXPECT_EQ(allFigures.sum, "100");
    EXPECT_EQ(allFigures.mean, "Mv = 14");
}

TEST(ComputeFigures, SumIsRoundedToAWholeNumber) {
    // Shown values 33.33 + 33.33 + 33.33 = 99.99: the check figure still reads 100.
    const Distribution d{1.0 / 3, 1.0 / 3, 1.0 / 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Figures figures = ComputeFigures(d, ",");
    // A third is 3333.33 hundredths of a percent and rounds down, so the three rows together fall
    // one hundredth short of 100.
    EXPECT_EQ(figures.rows[0], "33,33");
    EXPECT_EQ(figures.sum, "100");
    EXPECT_EQ(figures.mean, "Mv = 1");  // 0·33.33 + 1·33.33 + 2·33.33 = 99.99 → 100 → 1
}

}  // namespace
}  // namespace kvintra
