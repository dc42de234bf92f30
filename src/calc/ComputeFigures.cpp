#include "calc/ComputeFigures.h"

#include <cstddef>

#include "calc/FormatFigure.h"
#include "calc/RoundHalfEven.h"

namespace kvintra {

ShownValues ComputeShownValues(const Distribution& distribution) {
    ShownValues shown{};
    // From 14 correct down to 0, the order the table is read in; each value stands alone.
    for (std::size_t j = kOutcomeCount; j-- > 0;) {
        shown[j] = static_cast<double>(RoundHalfEven(distribution[j] * 10000.0)) / 100.0;
    }
    return shown;
}

Figures ComputeFigures(const Distribution& distribution, std::string_view decimalSeparator) {
    const ShownValues shown = ComputeShownValues(distribution);

    Figures figures;
    for (std::size_t j = 0; j < kOutcomeCount; ++j) {
        figures.rows[j] = FormatFigure(shown[j], decimalSeparator);
    }

    double total = 0.0;
    for (std::size_t j = 0; j < kOutcomeCount; ++j) total += shown[j];
    figures.sum = FormatFigure(static_cast<double>(RoundHalfEven(total)), decimalSeparator);

    double weighted = 0.0;
    for (std::size_t j = 0; j < kOutcomeCount; ++j) weighted += static_cast<double>(j) * shown[j];
    const double mean = static_cast<double>(RoundHalfEven(weighted)) / 100.0;
    figures.mean = std::string(kMeanPrefix) + FormatFigure(mean, decimalSeparator);
    return figures;
}

}  // namespace kvintra
