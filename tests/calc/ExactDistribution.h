#pragma once
// An independent reference for the tests: the exact correct-count distribution of whole
// percentages. Each probability is a whole number of units of 100^-14 (at most 10^28), so
// the usual one-match-at-a-time recurrence is exact in 128-bit integers.

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/Types.h"

namespace kvintra::test {

__extension__ typedef unsigned __int128 Exact;

// 100^14: the unit in which the exact probabilities are counted.
inline Exact ExactOne() {
    Exact one = 1;
    for (std::size_t i = 0; i < kMatchCount; ++i) one *= 100;
    return one;
}

inline std::array<Exact, kOutcomeCount> ExactDistribution(const std::array<int, kMatchCount>& v) {
    std::array<Exact, kOutcomeCount> count{};
    count[0] = 1;
    for (std::size_t m = 0; m < kMatchCount; ++m) {
        const auto hit = static_cast<Exact>(v[m]);
        const auto miss = static_cast<Exact>(100 - v[m]);
        for (std::size_t j = m + 2; j-- > 0;) {  // j = m + 1 … 0
            count[j] = count[j] * miss + (j > 0 ? count[j - 1] * hit : 0);
        }
    }
    return count;
}

inline MatchPercentages AsPercentages(const std::array<int, kMatchCount>& v) {
    MatchPercentages p{};
    for (std::size_t i = 0; i < kMatchCount; ++i) p[i] = v[i];
    return p;
}

}  // namespace kvintra::test
