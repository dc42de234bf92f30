#pragma once
// The values that travel between the steps of one calculation.

#include <array>
#include <cstddef>

namespace kvintra {

inline constexpr std::size_t kMatchCount = 14;
inline constexpr std::size_t kOutcomeCount = kMatchCount + 1;  // 0 … 14 correct picks

// Whole percentages 0…100 held as doubles; element i - 1 belongs to match i (field Edit<i>).
using MatchPercentages = std::array<double, kMatchCount>;

// Probability of exactly j correct picks at element j. Sums to 1 up to rounding error.
using Distribution = std::array<double, kOutcomeCount>;

// Shown percentage for j correct picks at element j: a whole number of hundredths (20.95).
using ShownValues = std::array<double, kOutcomeCount>;

}  // namespace kvintra
