#pragma once
// The calculation's limit on the machine it runs on: its longest chain of dependent
// additions, C(14, 7) = 3,432 of them (the sum over the seven-element subsets of a full
// coupon), which no reordering may shorten without changing the bits. Timed beside the
// calculation, the ratio of the two is one run's figure, whatever the machine's clock.
// Beside it, the calculation's arithmetic alone: its 16,382 multiplications and additions,
// one value at a time in lanes that wait for no other, a measure of how much of the
// calculation's time is the arithmetic itself.

#include <array>
#include <cstddef>

namespace kvintra::bench {

inline constexpr std::size_t kLongestChain = 3432;
inline constexpr std::size_t kSubsetCount = (std::size_t{1} << 14) - 2;
// ArithmeticAlone's ratio, read at run time by its callers: so near 1 that after
// kSubsetCount / 7 multiplications each product is still near its first value, neither
// overflowing nor subnormal.
inline constexpr double kNearOne = 1.0 + 0x1p-30;

// `x` plus `step`, kLongestChain times, each addition waiting for the last.
inline double AdditionChain(double x, double step) {
    for (std::size_t i = 0; i < kLongestChain; ++i) x += step;
    return x;
}

// kSubsetCount products, each the last one of its lane times `ratio` (as a subset's product is
// its parent's times one ratio), each added into its lane's sum; no lane waits for another.
// Seven lanes were the fastest of 4 to 12 on x86-64, whose sixteen vector registers spill
// from eight lanes on. Each lane starts from its own value, or the compiler computes one lane
// for all; the files that time this are built without the vectoriser, which would pair the
// lanes into vector registers.
inline double ArithmeticAlone(double first, double ratio) {
    constexpr std::size_t kLanes = 7;
    std::array<double, kLanes> products{};
    std::array<double, kLanes> sums{};
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
        products[lane] = first + static_cast<double>(lane);
    }
    std::size_t done = 0;
    for (; done + kLanes <= kSubsetCount; done += kLanes) {
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            products[lane] *= ratio;
            sums[lane] += products[lane];
        }
    }
    for (std::size_t lane = 0; done < kSubsetCount; ++done, ++lane) {
        products[lane] *= ratio;
        sums[lane] += products[lane];
    }
    double total = 0.0;
    for (const double sum : sums) total += sum;
    return total;
}

}  // namespace kvintra::bench
