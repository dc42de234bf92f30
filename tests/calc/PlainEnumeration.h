#pragma once
// The distribution by the stated order of operations and nothing else: every k-element
// subset of the odds ratios in lexicographic order, its product multiplied left to right,
// the products added one after another. Slow and obviously right; the calculation, however
// it is written, must give the same bits.

#include <array>
#include <cstddef>

#include "calc/Types.h"

namespace kvintra::test {

inline Distribution PlainDistribution(const MatchPercentages& percentages) {
    Distribution d{};
    double noneCorrect = 1.0;
    for (const double v : percentages) noneCorrect = noneCorrect * (1.0 - v / 100.0);
    d[0] = noneCorrect;

    std::array<double, kMatchCount> hits{};
    std::size_t n = 0;
    for (const double v : percentages) {
        if (v / 100.0 > 0.0) hits[n++] = v / 100.0;
    }
    double all = 1.0;
    for (std::size_t i = 0; i < n; ++i) all = all * hits[i];
    d[n] = all;
    if (n <= 1) return d;

    std::array<double, kMatchCount> r{};
    for (std::size_t i = 0; i < n; ++i) r[i] = (1.0 - hits[i]) / hits[i];
    double oneMiss = 0.0;
    for (std::size_t i = 0; i < n; ++i) oneMiss += r[i] * all;
    d[n - 1] = oneMiss;

    for (std::size_t k = 2; k < n; ++k) {
        std::array<std::size_t, kMatchCount> index{};
        for (std::size_t i = 0; i < k; ++i) index[i] = i;
        double sum = 0.0;
        for (;;) {
            double product = r[index[0]];
            for (std::size_t i = 1; i < k; ++i) product = product * r[index[i]];
            sum += product;
            // The next subset in lexicographic order: the last index that can move, moves.
            std::size_t i = k;
            while (i > 0 && index[i - 1] == n - k + i - 1) --i;
            if (i == 0) break;
            ++index[i - 1];
            for (std::size_t j = i; j < k; ++j) index[j] = index[j - 1] + 1;
        }
        d[n - k] = sum * all;
    }
    return d;
}

}  // namespace kvintra::test
