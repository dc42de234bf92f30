#pragma once
// Coupons with the texts and the raw distribution bits the program gives for them, so that
// "the same figures on every machine" is checked, not assumed. The tie coupons were found by
// comparing the fixed order of operations with other orders (single misses summed before
// scaling, subsets visited from the last match backwards) and with exact arithmetic: each
// has a probability exactly halfway between two shown values, where the last bit of rounding
// decides the digit, so the shown digit is not always the even one and any other order of
// operations shows another digit for at least one of them.

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "calc/ReadPercentages.h"
#include "calc/Types.h"

namespace kvintra::test {

struct PinnedCoupon {
    std::string_view name;
    std::array<int, kMatchCount> percentages;
    // In output order with "," as separator: 14 … 0 correct, the sum, the mean line.
    std::array<std::string_view, kOutcomeCount + 2> texts;
    // Distribution bits for 0 … 14 correct, where pinned.
    std::optional<std::array<std::uint64_t, kOutcomeCount>> bits;
};

inline void PrintTo(const PinnedCoupon& coupon, std::ostream* os) {
    *os << coupon.name;
}

// The first is the window's own coupon, as it starts.
inline constexpr std::array<PinnedCoupon, 8> kPinnedCoupons = {{
    {"default coupon",
     {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 0},
     {"0", "0,01", "0,16", "0,95", "3,49", "8,73", "15,71", "20,95", "20,95", "15,71", "8,73",
      "3,49", "0,95", "0,16", "0,01", "100", "Mv = 6,5"},
     {{0x3f20000000000000, 0x3f5a000000000000, 0x3f83800000000000, 0x3fa1e00000000000,
       0x3fb6580000000000, 0x3fc41c0000000000, 0x3fcad00000000000, 0x3fcad00000000000,
       0x3fc41c0000000000, 0x3fb6580000000000, 0x3fa1e00000000000, 0x3f83800000000000,
       0x3f5a000000000000, 0x3f20000000000000, 0x0000000000000000}}},
    // 1/32 = 3.125 % and 5/32 = 15.625 % are exact ties, which go to the even digit.
    {"five even matches",
     {50, 50, 50, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "3,12", "15,62", "31,25", "31,25", "15,62",
      "3,12", "100", "Mv = 2,5"},
     std::nullopt},
    // 3 correct is 7.695 % exactly; summing the single misses first shows 7,7.
    {"one miss on a tie",
     {0, 0, 48, 0, 0, 0, 0, 25, 0, 30, 0, 0, 0, 21},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0,76", "7,69", "27,91", "42,07", "21,57",
      "100", "Mv = 1,24"},
     {{0x3fcb9b13165d3996, 0x3fdaed3d859c8c94, 0x3fd1dc9c4da9003f, 0x3fb3b2fec56d5cfa,
       0x3f7ef73c0c1fc8f2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    // Every probability is a tie: summing the single misses first shows 36,22 for 2 correct,
    // visiting the subsets backwards 41,68 for 1 correct.
    {"three matches on ties",
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 54, 25, 59},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "7,96", "36,21", "41,67", "14,14",
      "100", "Mv = 1,38"},
     {{0x3fc21b089a027525, 0x3fdaac083126e978, 0x3fd72d77318fc504, 0x3fb463f141205bc0, 0, 0, 0, 0,
       0, 0, 0, 0, 0, 0, 0}}},
    // A certain match among ties: visiting the subsets backwards shows 14,17 for 1 correct.
    {"certain match and a tie",
     {0, 100, 30, 19, 0, 0, 0, 0, 0, 0, 0, 0, 75, 0},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "4,27", "29,62", "51,93", "14,18", "0",
      "100", "Mv = 2,24"},
     {{0x0000000000000000, 0x3fc224dd2f1a9fbf, 0x3fe09db22d0e5605, 0x3fd2f5c28f5c28f5,
       0x3fa5e353f7ced916, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}},
    {"fourteen different matches",
     {3, 97, 41, 59, 26, 53, 58, 97, 93, 23, 84, 62, 64, 33},
     {"0", "0,06", "0,66", "3,5", "10,71", "20,57", "25,8", "21,51", "11,88", "4,25", "0,94",
      "0,12", "0,01", "0", "0", "100", "Mv = 7,93"},
     {{0x3e5a2e867b60ef7a, 0x3ec2e7d76f35fdd4, 0x3f13ee1b4b4443b5, 0x3f535194a6a219df,
       0x3f83369b7a8dbdf5, 0x3fa5c39d4107c573, 0x3fbe6bae55dec4bc, 0x3fcb881a728e1956,
       0x3fd083033f77a2d5, 0x3fca52cdecc53868, 0x3fbb6c7aaaf1c1f7, 0x3fa1e8e1bcae2644,
       0x3f7af1bb71f30ffd, 0x3f434590cf142519, 0x3eeaed3d3e38f04a}}},
    {"fourteen at one percent",
     {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0,03", "0,81", "12,29", "86,87",
      "100", "Mv = 0,14"},
     {{0x3febccc404cc2681, 0x3fbf734a5d58bc63, 0x3f8084f5edcc58a6, 0x3f355bbf42f8b07f,
       0x3ee2fc383b87b94a, 0x3e888beb9d2141bb, 0x3e27cd7fa020414d, 0x3dc195fa8d350289,
       0x3d53e525cbb5820c, 0x3ce1260d9d7c8f20, 0x3c662c07429187eb, 0x3be4d93d2135dcaa,
       0x3b5af4ac2098631f, 0x3ac57282fc4be50b, 0x3a1fb0f6be50601c}}},
    {"fourteen certain matches",
     {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
     {"100", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "100",
      "Mv = 14"},
     {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3ff0000000000000}}},
}};

inline const PinnedCoupon& kDefaultCoupon = kPinnedCoupons.front();

// The coupon's percentages as a user types them.
inline FieldTexts TextsOf(const PinnedCoupon& coupon) {
    FieldTexts texts;
    for (std::size_t i = 0; i < kMatchCount; ++i) texts[i] = std::to_string(coupon.percentages[i]);
    return texts;
}

}  // namespace kvintra::test
