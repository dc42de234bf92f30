#pragma once
// The values that travel between the steps of one calculation.

#include <array>
#include <cstddef>

namespace kvintra {

inline constexpr std::size_t kMatchCount = 14;
inline constexpr std::size_t kOutcomeCount = kMatchCount + 1;  // 0 … 14 correct picks

// The longest text a field takes, in UTF-16 code units (what Win32, Qt and the browser
// count): no percentage needs more, and a longer run of digits makes some toolkits lay the
// field out for minutes (Wine's EDIT in time growing with the square of its length; a
// browser's input freezes on ten megabytes). Every front end holds to it.
inline constexpr std::size_t kFieldLengthLimit = 10'000;

// The decimal separator where the system gives none.
inline constexpr char kFallbackSeparator[] = ".";

// Whole percentages 0…100 held as doubles; element i - 1 belongs to match i (field Edit<i>).
using MatchPercentages = std::array<double, kMatchCount>;

// Probability of exactly j correct picks at element j. Sums to 1 up to rounding error.
using Distribution = std::array<double, kOutcomeCount>;

// Shown percentage for j correct picks at element j: a whole number of hundredths (20.95).
using ShownValues = std::array<double, kOutcomeCount>;

}  // namespace kvintra
