#include "calc/ComputeDistribution.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "BitsOf.h"
#include "EveryWalk.h"
#include "ExactDistribution.h"
#include "PlainEnumeration.h"

namespace kvintra {
namespace {

using test::Exact;
using Coupon = std::array<int, kMatchCount>;

// Leaves a space after the last number too, which is why the messages append "j = " without one.
std::string Describe(const Coupon& v) {
    std::string s;
    for (int x : v) s += std::to_string(x) + " ";
    return s;
}

// Every value agrees with the exact probability to a relative 1e-12, exact zeros are exact,
// and nothing is negative.
void ExpectMatchesExact(const Coupon& v) {
    const Distribution d = ComputeDistribution(test::AsPercentages(v));
    const auto exact = test::ExactDistribution(v);
    const double one = static_cast<double>(test::ExactOne());
    for (std::size_t j = 0; j < kOutcomeCount; ++j) {
        SCOPED_TRACE("coupon " + Describe(v) + "j = " + std::to_string(j));
        EXPECT_GE(d[j], 0.0);
        // Exact zeros come from whole-number factors of zero: j is above the number of matches
        // that can come in, or below the number that are certain. With two matches at 100 %, 0 and
        // 1 correct are both exactly 0.
        if (exact[j] == 0) {
            EXPECT_EQ(d[j], 0.0);
        } else {
            // Both conversions and the division round, each by at most a relative 2^-53, about
            // 1.1e-16, so the reference's own error is lost in the 1e-12 allowed.
            const double expected = static_cast<double>(exact[j]) / one;
            EXPECT_NEAR(d[j], expected, expected * 1e-12);
        }
    }
}

// The first count matches get value and the others rest: Repeat(100, 13, 1) is thirteen certain
// matches and a last one at 1 %. The count must not exceed 14, as fill_n checks no bounds.
Coupon Repeat(int value, int count, int rest) {
    Coupon v{};
    v.fill(rest);
    std::fill_n(v.begin(), count, value);
    return v;
}

TEST(ComputeDistribution, AgreesWithExactReferenceOnChosenCoupons) {
    // The edges: nothing can come in, everything is certain, a single match is open, zeros stand
    // between other values. Repeat(1, 14, 0) reaches the smallest nonzero exact count, 1 unit of
    // 100^-14, for 14 correct.
    const std::vector<Coupon> coupons = {
        Repeat(0, 14, 0),
        Repeat(100, 14, 0),
        Repeat(100, 1, 0),
        Repeat(50, 13, 0),
        Repeat(1, 14, 0),
        Repeat(99, 14, 0),
        Repeat(50, 14, 0),
        Repeat(100, 13, 1),
        Repeat(50, 5, 0),
        Repeat(1, 1, 0),
        Repeat(100, 7, 50),
        Coupon{100, 100, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        Coupon{1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 99, 100, 0, 50},
        Coupon{0, 75, 0, 33, 0, 66, 0, 100, 0, 25, 0, 10, 0, 90},
    };
    for (const Coupon& v : coupons) ExpectMatchesExact(v);
}

TEST(ComputeDistribution, AgreesWithExactReferenceOnRandomCoupons) {
    std::mt19937 random(20261214);
    for (int n = 0; n < 3000; ++n) {
        Coupon v{};
        // Kind 0 draws every match evenly from 0 to 100; kind 1 first forces about 30 % of them to
        // 0, kind 2 as many to 100, and kind 3 about 10 % to each.
        const auto kind = random() % 4;
        for (int& x : v) {
            const auto roll = random() % 100;
            // Mix plain coupons with ones full of 0 % and 100 % matches.
            if (kind == 1 && roll < 30)
                x = 0;
            else if (kind == 2 && roll < 30)
                x = 100;
            else if (kind == 3 && roll < 20)
                x = roll < 10 ? 0 : 100;
            else
                x = static_cast<int>(random() % 101);
        }
        ExpectMatchesExact(v);
    }
}

// The same bits as the stated order of operations, for coupons of every number of matches
// that can come in, anywhere on the coupon, from every walk the build carries.
class EveryWalk : public testing::TestWithParam<Instructions> {};

TEST_P(EveryWalk, BitForBitThePlainEnumeration) {
    const Instructions instructions = GetParam();
    if (!Runs(instructions))
        GTEST_SKIP() << "not carried by this build or not run by this processor";
    std::mt19937 random(20261218);
    for (std::size_t n = 0; n <= kMatchCount; ++n) {
        for (int round = 0; round < 300; ++round) {
            Coupon v{};
            for (std::size_t i = 0; i < n; ++i) {
                const auto roll = random() % 20;
                v[i] = roll == 0 ? 100 : roll == 1 ? 1 : static_cast<int>(1 + random() % 99);
            }
            std::shuffle(v.begin(), v.end(), random);
            const Distribution fast = ComputeDistribution(test::AsPercentages(v), instructions);
            const Distribution plain = test::PlainDistribution(test::AsPercentages(v));
            for (std::size_t j = 0; j < kOutcomeCount; ++j) {
                ASSERT_EQ(BitsOf(fast[j]), BitsOf(plain[j]))
                    << "coupon " << Describe(v) << "j = " << j;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ComputeDistribution, EveryWalk, testing::ValuesIn(test::kEveryWalk),
                         testing::PrintToStringParamName());

// Each outcome of thirteen even matches has probability 2^-13 = 1/8192, and sums of such terms are
// exact in binary, so equality can be asked for without a tolerance.
TEST(ComputeDistribution, ThirteenEvenMatchesGiveBinomialCoefficients) {
    const Distribution d = ComputeDistribution(test::AsPercentages(Repeat(50, 13, 0)));
    double binomial = 1.0;  // C(13, j), exact in doubles
    for (std::size_t j = 0; j <= 13; ++j) {
        EXPECT_EQ(d[j], binomial / 8192.0) << "j = " << j;
        // C(13, j + 1) = C(13, j) · (13 - j) / (j + 1). Multiplying first keeps every step whole:
        // 13 · 12 = 156, then 156 / 2 = 78. Dividing first could leave a rounded fraction.
        binomial = binomial * static_cast<double>(13 - j) / static_cast<double>(j + 1);
    }
    EXPECT_EQ(d[14], 0.0);
}

TEST(ComputeDistribution, CertainMatchesShiftTheLowerEnd) {
    const Distribution twoCertain = ComputeDistribution(
        test::AsPercentages(Coupon{100, 100, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Two certain matches and one even one give 2 or 3 correct, half each; the outcomes on either
    // side must be true zeros.
    const Distribution expectedTwo{0, 0, 0.5, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(twoCertain, expectedTwo);

    const Distribution oneCertain = ComputeDistribution(test::AsPercentages(Repeat(100, 1, 0)));
    const Distribution expectedOne{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(oneCertain, expectedOne);
}

TEST(ComputeDistribution, AllOrNothingCoupons) {
    const Distribution none = ComputeDistribution(test::AsPercentages(Repeat(0, 14, 0)));
    const Distribution all = ComputeDistribution(test::AsPercentages(Repeat(100, 14, 0)));
    for (std::size_t j = 0; j < kOutcomeCount; ++j) {
        EXPECT_EQ(none[j], j == 0 ? 1.0 : 0.0) << "j = " << j;
        EXPECT_EQ(all[j], j == 14 ? 1.0 : 0.0) << "j = " << j;
    }
}

TEST(ComputeDistribution, AllOnePercent) {
    const Distribution d = ComputeDistribution(test::AsPercentages(Repeat(1, 14, 0)));
    // 1e-40 is a relative 1e-12 of 1e-28. An ordinary absolute tolerance such as 1e-15 would
    // accept 0 here.
    EXPECT_NEAR(d[14], 1e-28, 1e-40);
    EXPECT_NEAR(d[0], std::pow(0.99, 14), 1e-15);
}

TEST(ComputeDistribution, MatchOrderChangesOnlyTheLastBits) {
    Coupon v{7, 93, 50, 0, 100, 12, 64, 0, 38, 81, 5, 99, 27, 55};
    const Distribution first = ComputeDistribution(test::AsPercentages(v));
    // Reverses v in place, so the first distribution has to be computed before this. The
    // probabilities are the same in mathematics, but products and sums now round in another order,
    // hence a tolerance and not equal bits.
    std::reverse(v.begin(), v.end());
    const Distribution reversed = ComputeDistribution(test::AsPercentages(v));
    for (std::size_t j = 0; j < kOutcomeCount; ++j) {
        EXPECT_NEAR(first[j], reversed[j], 1e-14) << "j = " << j;
    }
}

}  // namespace
}  // namespace kvintra
