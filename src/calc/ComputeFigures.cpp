#include "calc/ComputeFigures.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "calc/FormatFigure.h"
#include "calc/RoundHalfEven.h"

namespace kvintra {
namespace {

// Each probability as a whole number of hundredths of a percent, rounded to nearest.
std::array<std::int64_t, kOutcomeCount> ShownHundredths(const Distribution& distribution) {
    std::array<std::int64_t, kOutcomeCount> hundredths{};
    for (std::size_t j = 0; j < kOutcomeCount; ++j) {
        hundredths[j] = RoundHalfEven(distribution[j] * 10000.0);
    }
    return hundredths;
}

// The shown percentages, as the sum and the mean add them up.
ShownValues ValuesOf(const std::array<std::int64_t, kOutcomeCount>& hundredths) {
    ShownValues shown{};
    for (std::size_t j = 0; j < kOutcomeCount; ++j) {
        shown[j] = static_cast<double>(hundredths[j]) / 100.0;
    }
    return shown;
}

}  // namespace

Figures ComputeFigures(const Distribution& distribution, std::string_view decimalSeparator) {
    const auto hundredths = ShownHundredths(distribution);
    const ShownValues shown = ValuesOf(hundredths);

    Figures figures;
    for (std::size_t j = 0; j < kOutcomeCount; ++j) {
        figures.rows[j] = FormatFigure(hundredths[j], decimalSeparator);
    }

    // The sum and the mean from the shown values, in double precision, in this order.
    double total = 0.0;
    for (std::size_t j = 0; j < kOutcomeCount; ++j) total += shown[j];
    figures.sum = FormatFigure(RoundHalfEven(total) * 100, decimalSeparator);

    double weighted = 0.0;
    for (std::size_t j = 0; j < kOutcomeCount; ++j) weighted += static_cast<double>(j) * shown[j];
    figures.mean =
        std::string(kMeanPrefix) + FormatFigure(RoundHalfEven(weighted), decimalSeparator);
    return figures;
}

}  // namespace kvintra
