#pragma once
// The texts the window shows for a distribution: each probability as a percentage with at
// most two decimals, the rounded sum of the shown percentages (a check figure that reads
// 100) and the mean number of correct picks. The sum and the mean are computed from the
// shown percentages, not from the exact probabilities, so that they agree with the table.

#include <array>
#include <string>
#include <string_view>

#include "calc/Types.h"

namespace kvintra {

struct Figures {
    std::array<std::string, kOutcomeCount> rows;  // element j: the text for j correct picks
    std::string sum;
    std::string mean;  // "Mv = 6,5"
};

inline constexpr std::string_view kMeanPrefix = "Mv = ";

Figures ComputeFigures(const Distribution& distribution, std::string_view decimalSeparator);

}  // namespace kvintra
