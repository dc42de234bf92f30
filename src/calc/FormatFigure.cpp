#include "calc/FormatFigure.h"

#include <charconv>
#include <cstddef>
#include <string>

namespace kvintra {
namespace {

constexpr int kSignificantDigits = 15;

// The digits and decimal exponent of x rounded to 15 significant digits: x = 0.d1d2…d15 ×
// 10^(pointPosition). std::to_chars is exact and ignores the C locale.
struct Rounded {
    bool negative = false;
    std::string digits;  // without trailing zeros; empty for zero
    int pointPosition = 0;
};

Rounded RoundToSignificant(double x) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, x,
                                         std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(buffer,
                                ec == std::errc{} ? static_cast<std::size_t>(end - buffer) : 0);

    Rounded rounded;
    std::size_t pos = 0;
    if (pos < text.size() && text[pos] == '-') {
        rounded.negative = true;
        ++pos;
    }
    const std::size_t exponentMark = text.find('e');
    for (; pos < exponentMark && pos < text.size(); ++pos) {
        if (text[pos] != '.') rounded.digits += text[pos];
    }
    int exponent = 0;
    if (exponentMark != std::string_view::npos) {
        std::size_t e = exponentMark + 1;
        if (text[e] == '+') ++e;
        std::from_chars(text.data() + e, text.data() + text.size(), exponent);
    }
    while (!rounded.digits.empty() && rounded.digits.back() == '0') rounded.digits.pop_back();
    if (rounded.digits.empty()) rounded.negative = false;  // no sign for zero
    rounded.pointPosition = exponent + 1;
    return rounded;
}

}  // namespace

std::string FormatFigure(double x, std::string_view decimalSeparator) {
    const Rounded r = RoundToSignificant(x);
    if (r.digits.empty()) return "0";

    const int digitCount = static_cast<int>(r.digits.size());
    std::string out = r.negative ? "-" : "";
    if (r.pointPosition <= 0) {
        out += '0';
        out += decimalSeparator;
        out.append(static_cast<std::size_t>(-r.pointPosition), '0');
        out += r.digits;
    } else if (r.pointPosition >= digitCount) {
        out += r.digits;
        out.append(static_cast<std::size_t>(r.pointPosition - digitCount), '0');
    } else {
        const auto split = static_cast<std::size_t>(r.pointPosition);
        out.append(r.digits, 0, split);
        out += decimalSeparator;
        out.append(r.digits, split);
    }
    return out;
}

}  // namespace kvintra
