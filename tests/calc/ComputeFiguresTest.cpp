#include "calc/ComputeFigures.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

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

TEST(FormatFigure, WritesPlainDecimalsWithTheGivenSeparator) {
    struct Case {
        double x;
        const char* separator;
        const char* expected;
    };
    const Case cases[] = {
        {20.95, ",", "20,95"},
        {9.4, ",", "9,4"},
        {0.01, ",", "0,01"},
        {0.0, ",", "0"},
        {100.0, ",", "100"},
        {6.5, ",", "6,5"},
        {20.95, ".", "20.95"},
        {6.5, ".", "6.5"},
        {-0.0, ",", "0"},
        {14.0, ",", "14"},
        {0.1, ",", "0,1"},
        {100.01, ",", "100,01"},
        {1234567.0, ",", "1234567"},
        {0.000123, ",", "0,000123"},
        {1e20, ",", "100000000000000000000"},
        {-2.5, ",", "-2,5"},
        // 15 significant digits: the binary noise of 0.1 + 0.2 is rounded away.
        {0.1 + 0.2, ",", "0,3"},
        {1.0 / 3.0, ",", "0,333333333333333"},
        {2.5, "\u066B", "2\u066B5"},
        // Rounding at the fifteenth digit: up, down, and an exact half to the even side.
        {0.1234567890123456, ",", "0,123456789012346"},
        {999999999999999.9, ",", "1000000000000000"},
        {1125899906842624.5, ",", "1125899906842620"},  // 2^50 + 1/2: …24|5 → …2
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFigure(c.x, c.separator), c.expected) << c.x;
    // The smallest double, written out in full.
    EXPECT_EQ(FormatFigure(4.9406564584124654e-324, ","),
              "0," + std::string(323, '0') + "494065645841247");
}

#if defined(__cpp_lib_to_chars) && !defined(_LIBCPP_VERSION)
// Against the standard library's exact conversion where it has one (libstdc++): the same
// digits for every shown value and for doubles of every size.
TEST(FormatFigure, AgreesWithTheStandardLibrarysExactConversion) {
    std::mt19937_64 random(2026);
    std::vector<double> values;
    for (int hundredths = 0; hundredths <= 20000; ++hundredths)
        values.push_back(hundredths / 100.0);
    for (int i = 0; i < 200000; ++i) {
        const double x = std::bit_cast<double>(random());
        if (std::isfinite(x)) values.push_back(x);
    }
    for (const double x : values) {
        char buffer[64];
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
        ASSERT_EQ(ec, std::errc{});
        // The digits and the exponent of the fifteen-digit rounding, as FormatFigure writes them.
        const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
        const std::size_t mark = text.find('e');
        std::string digits;
        for (const char c : text.substr(0, mark)) {
            if (c >= '0' && c <= '9') digits += c;
        }
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        const int exponent = std::stoi(std::string(text.substr(mark + 1)));
        std::string expected;
        if (digits.empty()) {
            expected = "0";
        } else {
            const int point = exponent + 1;
            const int count = static_cast<int>(digits.size());
            if (point <= 0) {
                expected = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
            } else if (point >= count) {
                expected = digits + std::string(static_cast<std::size_t>(point - count), '0');
            } else {
                expected = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                           digits.substr(static_cast<std::size_t>(point));
            }
            if (text[0] == '-') expected = "-" + expected;
        }
        ASSERT_EQ(FormatFigure(x, "."), expected) << std::hexfloat << x;
    }
}
#endif

TEST(ComputeFigures, ShownValuesRoundTheExactProbabilities) {
    // Against the exact integer reference: the shown hundredths of a percent are the exact
    // probability rounded to nearest. Exact ties are checked by name elsewhere.
    std::mt19937 random(7);
    const test::Exact unit = test::ExactOne() / 10000;  // one hundredth of a percent
    int compared = 0;
    for (int n = 0; n < 2000; ++n) {
        std::array<int, kMatchCount> v{};
        for (int& x : v) x = random() % 3 == 0 ? 0 : static_cast<int>(random() % 101);
        const ShownValues shown = ComputeShownValues(ComputeDistribution(test::AsPercentages(v)));
        const auto exact = test::ExactDistribution(v);
        for (std::size_t j = 0; j < kOutcomeCount; ++j) {
            const test::Exact whole = exact[j] / unit;
            const test::Exact rest = exact[j] % unit;
            const test::Exact half = unit / 2;
            const test::Exact margin = unit / 1000000000;
            if (rest + margin >= half && rest <= half + margin) continue;  // at or next to a tie
            const auto expected = static_cast<std::int64_t>(whole + (rest > half ? 1 : 0));
            EXPECT_EQ(RoundHalfEven(shown[j] * 100.0), expected) << "n = " << n << " j = " << j;
            ++compared;
        }
    }
    EXPECT_GT(compared, 29000);
}

TEST(ComputeFigures, TinyProbabilitiesShowAsZeroOrOneHundredth) {
    struct Case {
        double probability;
        const char* expected;
    };
    const Case cases[] = {
        {0.00005, "0"}, {0.000049, "0"}, {0.000051, "0,01"}, {0.000149, "0,01"}, {1e-28, "0"},
    };
    for (const Case& c : cases) {
        Distribution d{};
        d[3] = c.probability;
        d[4] = 1.0 - c.probability;
        EXPECT_EQ(ComputeFigures(d, ",").rows[3], c.expected) << c.probability;
    }
}

TEST(ComputeFigures, CertainOutcomes) {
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
    EXPECT_EQ(figures.rows[0], "33,33");
    EXPECT_EQ(figures.sum, "100");
    EXPECT_EQ(figures.mean, "Mv = 1");  // 0·33.33 + 1·33.33 + 2·33.33 = 99.99 → 100 → 1
}

}  // namespace
}  // namespace kvintra
