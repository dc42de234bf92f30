#pragma once
// The calculation's limit on the machine it runs on: its longest chain of dependent
// additions, C(14, 7) = 3,432 of them (the sum over the seven-element subsets of a full
// coupon), which no reordering may shorten without changing the bits. Timed beside the
// calculation, the ratio of the two is one run's figure, whatever the machine's clock.

#include <cstddef>

namespace kvintra::bench {

inline constexpr std::size_t kLongestChain = 3432;

// `x` plus `step`, kLongestChain times, each addition waiting for the last.
inline double AdditionChain(double x, double step) {
    for (std::size_t i = 0; i < kLongestChain; ++i) x += step;
    return x;
}

}  // namespace kvintra::bench
