// The calculation on a full coupon, timed with the standard clock alone, so that the same
// program runs on Linux and, cross-built, on Windows (under Wine here) and under Node, where
// Google Benchmark is not at hand: RunCalculation, ComputeDistribution alone, and beside it
// the limit, the calculation's longest chain of dependent additions, and its arithmetic
// alone; and, where the processor runs a faster walk than the baseline, the baseline beside
// it. Prints the medians of 15 rounds of 2,000 calls, in microseconds per call.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <iostream>
#include <vector>

#include "AdditionChain.h"
#include "FullCoupon.h"
#include "calc/ComputeDistribution.h"
#include "calc/RunCalculation.h"

namespace {

double MedianMicroseconds(const std::function<void()>& call) {
    constexpr int kCalls = 2000;
    std::vector<double> perCall;
    for (int round = 0; round < 15; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCalls; ++i) call();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        perCall.push_back(took.count() / kCalls);
    }
    std::sort(perCall.begin(), perCall.end());
    return perCall[perCall.size() / 2];
}

}  // namespace

int main() {
    const kvintra::FieldTexts& coupon = kvintra::bench::kFullCoupon;
    const kvintra::MatchPercentages percentages = *kvintra::ReadPercentages(coupon);
    std::size_t guard = 0;
    double sink = 0;
    volatile double step = 1e-300;  // read at run time: the chain cannot be folded
    volatile double ratio = kvintra::bench::kNearOne;  // read at run time, as `step`
    const double run = MedianMicroseconds([&] {
        const auto outcome = kvintra::RunCalculation(coupon, ",");
        guard += std::get<kvintra::ResultTexts>(outcome)[kvintra::kMeanText].size();
    });
    const double distribution =
        MedianMicroseconds([&] { sink += kvintra::ComputeDistribution(percentages)[7]; });
    const double limit =
        MedianMicroseconds([&] { sink += kvintra::bench::AdditionChain(sink, step); });
    const double arithmetic =
        MedianMicroseconds([&] { sink += kvintra::bench::ArithmeticAlone(1.0, ratio); });
    std::cout << "RunCalculation, 14 matches: " << run << " us per call\n";
    std::printf(
        "ComputeDistribution: %.2f us per call; the limit (%zu dependent additions): "
        "%.2f us; %.2fx the limit (%zu)\n",
        distribution, kvintra::bench::kLongestChain, limit, distribution / limit,
        (guard + static_cast<std::size_t>(sink != 0)) % 10);
    std::printf(
        "its arithmetic alone (%zu multiplications and additions in independent lanes): %.2f us; "
        "%.2fx the limit\n",
        kvintra::bench::kSubsetCount, arithmetic, arithmetic / limit);
    if (kvintra::Runs(kvintra::Instructions::kAvx512)) {
        const double baseline = MedianMicroseconds([&] {
            sink += kvintra::ComputeDistribution(percentages, kvintra::Instructions::kBaseline)[7];
        });
        std::printf(
            "ComputeDistribution timed above with AVX-512; with the baseline instructions, "
            "which processors without it run: %.2f us; %.2fx the limit (%zu)\n",
            baseline, baseline / limit, static_cast<std::size_t>(sink != 0));
    }
    return 0;
}
