// The pinned coupons through the whole calculation and through the distribution alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "BitsOf.h"
#include "EveryWalk.h"
#include "ExactDistribution.h"
#include "PinnedResults.h"
#include "calc/ComputeDistribution.h"
#include "calc/RunCalculation.h"

namespace kvintra {
namespace {

// Sixteen digits, highest four bits first, with leading zeros kept, so a failure prints the
// pattern in the form PinnedResults.h has it.
std::string Hex(std::uint64_t bits) {
    std::string text = "0x";
    for (int shift = 60; shift >= 0; shift -= 4) text += "0123456789abcdef"[(bits >> shift) & 15];
    return text;
}

class PinnedCoupons : public testing::TestWithParam<test::PinnedCoupon> {};

TEST_P(PinnedCoupons, ShowTheirPinnedTexts) {
    const test::PinnedCoupon& pinned = GetParam();
    const CalculationOutcome outcome = RunCalculation(test::TextsOf(pinned), ",");
    // Null if the coupon was refused; the ASSERT then ends the test before the pointer is used.
    const auto* shown = std::get_if<ResultTexts>(&outcome);
    ASSERT_NE(shown, nullptr);
    // These texts start with 14 correct and count down, whereas the pinned bits below start with 0
    // correct.
    for (std::size_t i = 0; i < shown->size(); ++i) {
        EXPECT_EQ((*shown)[i], pinned.texts[i]) << "text " << i << " of " << pinned.name;
    }
}

TEST_P(PinnedCoupons, HaveTheirPinnedDistributionBits) {
    const test::PinnedCoupon& pinned = GetParam();
    if (!pinned.bits) GTEST_SKIP() << "texts only";
    // From every walk this processor runs: the faster ones only where it runs them.
    for (const Instructions instructions : test::kEveryWalk) {
        if (!Runs(instructions)) continue;
        const Distribution d =
            ComputeDistribution(test::AsPercentages(pinned.percentages), instructions);
        for (std::size_t j = 0; j < kOutcomeCount; ++j) {
            EXPECT_EQ(Hex(BitsOf(d[j])), Hex((*pinned.bits)[j]))
                << j << " correct in " << pinned.name << ", walk " << test::WalkName(instructions);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Coupons, PinnedCoupons, testing::ValuesIn(test::kPinnedCoupons),
                         [](const testing::TestParamInfo<test::PinnedCoupon>& param) {
                             std::string name;
                             // GoogleTest takes only letters, digits and underscores in a test
                             // name, and each name once: "default coupon" becomes
                             // "default_coupon". A new pinned coupon needs a name that fits.
                             for (const char c : param.param.name) name += c == ' ' ? '_' : c;
                             return name;
                         });

}  // namespace
}  // namespace kvintra
