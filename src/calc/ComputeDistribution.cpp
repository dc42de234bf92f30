#include "calc/ComputeDistribution.h"

#include <cstddef>

namespace kvintra {
namespace {

// Visits every non-empty subset of ratios[start … n-1] extending the current one in
// depth-first order, which meets the subsets of each size in lexicographic order. `prefix`
// is the product of the current subset's ratios multiplied left to right, so extending it
// by one ratio is a single multiplication with the same bits as multiplying the whole
// subset afresh. sums[k] collects the products of the k-element subsets.
void SumSubsetProducts(const double* ratios, std::size_t n, std::size_t start, std::size_t size,
                       double prefix, double* sums) {
    for (std::size_t i = start; i < n; ++i) {
        const double product = prefix * ratios[i];
        sums[size] += product;
        if (i + 1 < n) SumSubsetProducts(ratios, n, i + 1, size + 1, product, sums);
    }
}

}  // namespace

Distribution ComputeDistribution(const MatchPercentages& percentages) {
    Distribution d{};

    double noneCorrect = 1.0;
    for (const double v : percentages) {
        const double p = v / 100.0;
        noneCorrect = noneCorrect * (1.0 - p);
    }
    d[0] = noneCorrect;

    // The matches that can come in, in match order.
    std::array<double, kMatchCount> hits{};
    std::size_t n = 0;
    for (const double v : percentages) {
        const double p = v / 100.0;
        if (p > 0.0) hits[n++] = p;
    }

    // d[n + 1 … 14] stay 0: too few matches can come in.
    double all = 1.0;
    for (std::size_t i = 0; i < n; ++i) all = all * hits[i];
    d[n] = all;

    if (n <= 1) return d;

    // A certain match's odds ratio is exactly 0: every product with it is 0, so a coupon
    // with m certain matches never scores fewer than m.
    std::array<double, kMatchCount> ratios{};
    for (std::size_t i = 0; i < n; ++i) ratios[i] = (1.0 - hits[i]) / hits[i];

    // sums[k] is the k-th elementary symmetric sum of the ratios, k = 2 … n - 1.
    std::array<double, kMatchCount + 1> sums{};
    SumSubsetProducts(ratios.data(), n, 0, 1, 1.0, sums.data());

    // Single misses are scaled one by one rather than summed first.
    double oneMiss = 0.0;
    for (std::size_t i = 0; i < n; ++i) oneMiss += ratios[i] * all;
    d[n - 1] = oneMiss;
    for (std::size_t k = 2; k < n; ++k) d[n - k] = sums[k] * all;
    return d;
}

}  // namespace kvintra
