/*
 * Chains reading, distribution and formatting, and returns before any calculation when the texts
 * are rejected.
 */
#include "calc/RunCalculation.h"

#include <utility>

#include "calc/ComputeDistribution.h"
#include "calc/ComputeFigures.h"

namespace kvintra {

CalculationOutcome RunCalculation(const FieldTexts& texts, std::string_view decimalSeparator) {
    const auto percentages = ReadPercentages(texts);
    if (!percentages) return Rejection{std::string(kRejectionMessage)};

    Figures figures = ComputeFigures(ComputeDistribution(*percentages), decimalSeparator);
    ResultTexts out;
    // The rows are indexed by correct picks but shown downwards: j = 14 goes to element 0, j = 0
    // to element 14.
    for (std::size_t j = 0; j < kOutcomeCount; ++j) out[RowText(j)] = std::move(figures.rows[j]);
    out[kSumText] = std::move(figures.sum);
    out[kMeanText] = std::move(figures.mean);
    return out;
}

}  // namespace kvintra
