/*
 * Writes the field texts as an address fragment and reads them back. CouponFragment escapes byte
 * by byte whatever Plain does not pass; CouponOfFragment cuts at the commas first and only then
 * has Decoded undo the escapes, which works because a comma inside a text is written %2C.
 * Utf16Length then checks each decoded text and measures it. Reading is all or nothing: the first
 * bad part gives no coupon.
 */
#include "form/CouponAddress.h"

#include <cstdint>

#include "calc/Digits.h"
#include "form/FieldPaste.h"

namespace kvintra::form {
namespace {

// What stands for itself in a fragment and in a text: letters, digits and "-._~$+" (a
// coupon's usual spellings read as typed); the rest is a percent escape.
bool Plain(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '$' || c == '+';
}

// The text's length in UTF-16 units (a field's limit counts them); none for bytes that are
// not UTF-8.
std::optional<std::size_t> Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence's length; a continuation byte or 0xF8 and
        // above gives 0.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // Keeps the lead's payload bits, five for length 2: C3 A9 gives 3, then 3 << 6 | 0x29 =
        // 0xE9.
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            code = (code << 6) | (next & 0x3Fu);
        }
        // The shortest form only, and no surrogate or code point past Unicode's last.
        constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80, for one, decodes to 0, below the 0x80 that two bytes must reach.
        if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            return std::nullopt;
        }
        units += code >= 0x10000 ? 2 : 1;
        i += length;
    }
    return units;
}

std::optional<std::string> Decoded(std::string_view encoded) {
    std::string text;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            text += encoded[i];
            continue;
        }
        // An escape needs its percent sign and two more characters; this also keeps the reads
        // below in range.
        if (encoded.size() - i < 3) return std::nullopt;
        const int high = HexDigit(encoded[i + 1]), low = HexDigit(encoded[i + 2]);
        if (high == kNoDigit || low == kNoDigit) return std::nullopt;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

}  // namespace

std::string CouponFragment(const FieldTexts& texts) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string fragment(kCouponKey);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) fragment += ',';
        for (const char c : texts[i]) {
            // Unsigned, since a negative char would index kHex out of bounds.
            const auto byte = static_cast<unsigned char>(c);
            if (Plain(byte)) {
                fragment += c;
            } else {
                fragment += '%';
                fragment += kHex[byte >> 4];
                fragment += kHex[byte & 0xF];
            }
        }
    }
    return fragment;
}

std::optional<FieldTexts> CouponOfFragment(std::string_view fragment) {
    if (!fragment.starts_with(kCouponKey)) return std::nullopt;
    fragment.remove_prefix(kCouponKey.size());
    FieldTexts texts;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = fragment.find(',', start);
        // Checked before the store below, so a text too many never writes past the array.
        if (count == texts.size()) return std::nullopt;
        // With no comma left, end is npos and substr stops at the fragment's end.
        const auto text = Decoded(fragment.substr(start, end - start));
        if (!text) return std::nullopt;
        const auto length = Utf16Length(*text);
        // The limit applies to the decoded text, not to its longer escaped form.
        if (!length || *length > kFieldLengthLimit) return std::nullopt;
        texts[count++] = *text;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (count != texts.size()) return std::nullopt;
    return texts;
}

}  // namespace kvintra::form
