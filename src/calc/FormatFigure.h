#pragma once
// Turns a shown number into text the way the program writes every figure. Every figure is a
// whole number of hundredths (a percentage rounded to two decimals, the rounded sum, the
// mean to two decimals), and is written as the shortest plain decimal of that value: no
// trailing zeros in the fraction, no exponent, no thousands separator, and the user's
// decimal separator. 2095 hundredths → "20,95", 940 → "9,4", 10000 → "100". This is what
// rounding the value to 15 significant digits writes, for every value a figure can take.

#include <cstdint>
#include <string>
#include <string_view>

namespace kvintra {

// `decimalSeparator` is UTF-8 and may be longer than one byte (U+066B).
std::string FormatFigure(std::int64_t hundredths, std::string_view decimalSeparator);

}  // namespace kvintra
