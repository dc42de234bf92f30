#pragma once
// A character's value as a digit, in ASCII alone (no locale): what a field's number is
// written in, and a percent escape of the page's address.

namespace kvintra {

inline constexpr int kNoDigit = -1;

constexpr int DecimalDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : kNoDigit;
}

constexpr int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return kNoDigit;
}

}  // namespace kvintra
