/*
 * Writes a count of hundredths as decimal text in integer arithmetic alone, without trailing zeros
 * in the fraction.
 */
#include "calc/FormatFigure.h"

namespace kvintra {

std::string FormatFigure(std::int64_t hundredths, std::string_view decimalSeparator) {
    const bool negative = hundredths < 0;
    // As unsigned, so that the most negative value has a magnitude too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(hundredths)
                                             : static_cast<std::uint64_t>(hundredths);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / 100);
    const auto fraction = static_cast<unsigned>(magnitude % 100);
    // A whole number gets no separator: 10000 gives "100".
    if (fraction != 0) {
        text += decimalSeparator;
        // The tenths digit stays even when 0: with ",", 305 gives "3,05" and 650 gives "6,5".
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

}  // namespace kvintra
