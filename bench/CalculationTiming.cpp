// RunCalculation on a full coupon, timed with the standard clock alone, so that the same
// program runs on Linux and, cross-built, on Windows (under Wine here), where Google
// Benchmark is not at hand. Prints the median of 15 rounds of 2,000 calls, in microseconds
// per call.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iostream>
#include <vector>

#include "FullCoupon.h"
#include "calc/RunCalculation.h"

int main() {
    const kvintra::FieldTexts& coupon = kvintra::bench::kFullCoupon;
    constexpr int kCalls = 2000;
    std::vector<double> perCall;
    std::size_t guard = 0;
    for (int round = 0; round < 15; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i) {
            const auto outcome = kvintra::RunCalculation(coupon, ",");
            guard += std::get<kvintra::ResultTexts>(outcome)[kvintra::kMeanText].size();
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        perCall.push_back(took.count() / kCalls);
    }
    std::sort(perCall.begin(), perCall.end());
    std::cout << "RunCalculation, 14 matches: " << perCall[perCall.size() / 2]
              << " us per call (median of 15 rounds; " << guard % 10 << ")\n";
    return 0;
}
