// RunCalculation on a full coupon beside two yardsticks: the naive enumeration that
// multiplies out every subset afresh, and the calculation's arithmetic alone, in lanes that
// wait for no other: how much of its time the arithmetic itself takes.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "AdditionChain.h"
#include "FullCoupon.h"
#include "calc/RunCalculation.h"
#include "calc/Types.h"

namespace {

constexpr std::size_t kMatches = kvintra::kMatchCount;

std::array<double, kMatches> Ratios() {
    std::array<double, kMatches> r{};
    const auto& texts = kvintra::bench::kFullCoupon;
    for (std::size_t i = 0; i < kMatches; ++i) {
        const double p = (static_cast<double>(texts[i][0] - '0') * 10 + (texts[i][1] - '0')) / 100;
        r[i] = (1 - p) / p;
    }
    return r;
}

void BM_RunCalculation(benchmark::State& state) {
    const auto& texts = kvintra::bench::kFullCoupon;
    for (auto _ : state) {
        auto outcome = kvintra::RunCalculation(texts, ",");
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_RunCalculation);

// Every subset's product recomputed from its members, left to right.
void BM_NaiveEnumeration(benchmark::State& state) {
    auto r = Ratios();
    for (auto _ : state) {
        benchmark::DoNotOptimize(r);
        std::array<double, kMatches + 1> sums{};
        for (std::size_t mask = 1; mask + 1 < (std::size_t{1} << kMatches); ++mask) {
            double product = 1.0;
            std::size_t size = 0;
            for (std::size_t i = 0; i < kMatches; ++i) {
                if (mask & (std::size_t{1} << i)) {
                    product *= r[i];
                    ++size;
                }
            }
            sums[size] += product;
        }
        benchmark::DoNotOptimize(sums);
    }
}
BENCHMARK(BM_NaiveEnumeration);

// The calculation's arithmetic alone (AdditionChain.h).
void BM_ArithmeticAlone(benchmark::State& state) {
    const double first = Ratios()[0];
    double ratio = kvintra::bench::kNearOne;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ratio);
        benchmark::DoNotOptimize(kvintra::bench::ArithmeticAlone(first, ratio));
    }
}
BENCHMARK(BM_ArithmeticAlone);

}  // namespace
