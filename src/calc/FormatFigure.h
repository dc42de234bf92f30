#pragma once
// Turns a shown number into text the way the program writes every figure: rounded to 15
// significant digits, plain positional notation, no trailing zeros in the fraction, no
// thousands separator, and the user's decimal separator. 20.95 → "20,95", 100 → "100".

#include <string>
#include <string_view>

namespace kvintra {

// `decimalSeparator` is UTF-8 and may be longer than one byte (U+066B). Precondition: x is
// finite.
std::string FormatFigure(double x, std::string_view decimalSeparator);

}  // namespace kvintra
