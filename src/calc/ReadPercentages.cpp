/*
 * Converts each text with ParsePercentText and keeps the integers as doubles, which hold every
 * 32-bit value exactly, so the range test compares exact numbers.
 */
#include "calc/ReadPercentages.h"

#include <algorithm>
#include <cstddef>

#include "calc/ParsePercentText.h"

namespace kvintra {

std::optional<MatchPercentages> ReadPercentages(const FieldTexts& texts) {
    MatchPercentages values{};
    for (std::size_t i = 0; i < kMatchCount; ++i) {
        const auto value = ParsePercentText(texts[i]);
        if (!value) return std::nullopt;
        values[i] = static_cast<double>(*value);
    }
    // Both ends belong to the range: "0" and "100" pass, "-1" and "101" reject.
    const bool allInRange =
        std::all_of(values.begin(), values.end(), [](double v) { return v >= 0.0 && v <= 100.0; });
    if (!allInRange) return std::nullopt;
    return values;
}

}  // namespace kvintra
