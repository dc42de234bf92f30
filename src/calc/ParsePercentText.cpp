#include "calc/ParsePercentText.h"

#include <cstddef>

#include "calc/Digits.h"

namespace kvintra {
namespace {

// Reads the digits from `pos` to the end of the text. Leading zeros are skipped so that any
// number of them is accepted; at most `maxSignificant` further digits may follow. Returns
// the value, or nothing when there is no digit, a character is not a digit, or there are
// too many significant digits.
std::optional<std::uint64_t> ReadDigits(std::string_view text, std::size_t pos, int base,
                                        int maxSignificant) {
    if (pos == text.size()) return std::nullopt;
    while (pos < text.size() && text[pos] == '0') ++pos;
    std::uint64_t value = 0;
    int significant = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = base == 16 ? HexDigit(text[pos]) : DecimalDigit(text[pos]);
        if (digit == kNoDigit || ++significant > maxSignificant) return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> ParsePercentText(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    const std::string_view rest = text.substr(pos);
    std::size_t hexPrefix = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hexPrefix = 1;
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hexPrefix = 2;
    }

    if (hexPrefix != 0) {
        // Eight hexadecimal digits fill 32 bits; the bit pattern is taken as a signed number,
        // so "$FFFFFF9C" is -100 and "-$FFFFFF9C" is 100.
        const auto digits = ReadDigits(text, pos + hexPrefix, 16, 8);
        if (!digits) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(*digits);
        return static_cast<std::int32_t>(negative ? 0u - bits : bits);
    }

    // Ten significant decimal digits cover the whole 32-bit range and cannot overflow 64 bits.
    const auto digits = ReadDigits(text, pos, 10, 10);
    if (!digits) return std::nullopt;
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (*digits > limit) return std::nullopt;
    const auto magnitude = static_cast<std::int64_t>(*digits);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace kvintra
