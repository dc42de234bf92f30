/*
 * Turns a byte stream into pieces of UTF-8. Next fills raw_, settles the encoding from the first
 * bytes, then returns a view of raw_ itself for UTF-8 or has Utf16 convert the bytes into utf8_.
 * What a UTF-16 piece cuts in two waits in members for the next call: a byte at the front of raw_,
 * a high surrogate in highSurrogate_. The next call overwrites the storage behind a returned view,
 * and a UTF-8 piece may end inside a character.
 */
#include "cli/SheetText.h"

namespace kvintra::cli {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

bool IsHigh(char16_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsLow(char16_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

std::string_view SheetText::Next() {
    for (;;) {
        // Reads in behind the bytes carried over, so a split unit is whole again at raw_[0].
        in_.read(raw_.data() + carried_, static_cast<std::streamsize>(raw_.size() - carried_));
        const std::size_t length = carried_ + static_cast<std::size_t>(in_.gcount());
        carried_ = 0;
        if (length == 0) {
            if (encoding_ == Encoding::Unknown || highSurrogate_ == 0) return {};
            // The text ends inside a surrogate pair.
            highSurrogate_ = 0;
            utf8_.clear();
            AppendUtf8(utf8_, kReplacement);
            return utf8_;
        }
        std::size_t start = 0;
        if (encoding_ == Encoding::Unknown) {
            const std::string_view head(raw_.data(), length);
            if (head.starts_with("\xEF\xBB\xBF")) {
                encoding_ = Encoding::Utf8, start = 3;
            } else if (head.starts_with("\xFF\xFE")) {
                encoding_ = Encoding::Utf16Le, start = 2;
            } else if (head.starts_with("\xFE\xFF")) {
                encoding_ = Encoding::Utf16Be, start = 2;
            } else if (length < 3 && in_) {
                // Too little to tell yet: read on behind what is here.
                carried_ = length;
                continue;
            } else {
                encoding_ = Encoding::Utf8;
            }
        }
        if (encoding_ == Encoding::Utf8) {
            // The piece was the mark alone; an empty view would mean the end of the file.
            if (start == length) continue;
            return {raw_.data() + start, length - start};
        }
        if (start > 0) {
            std::copy(raw_.begin() + static_cast<std::ptrdiff_t>(start),
                      raw_.begin() + static_cast<std::ptrdiff_t>(length), raw_.begin());
        }
        const std::string_view text = Utf16(length - start);
        // Empty when the piece held only the mark, or half a pair that now waits in
        // highSurrogate_.
        if (!text.empty()) return text;
    }
}

// The whole units of raw_'s first `length` bytes in UTF-8; an odd last byte waits for the
// next piece (or, at the end of the file, becomes U+FFFD).
std::string_view SheetText::Utf16(std::size_t length) {
    utf8_.clear();
    const bool little = encoding_ == Encoding::Utf16Le;
    std::size_t i = 0;
    for (; i + 1 < length; i += 2) {
        const auto first = static_cast<unsigned char>(raw_[i]);
        const auto second = static_cast<unsigned char>(raw_[i + 1]);
        const auto unit = static_cast<char16_t>(little ? first | second << 8 : first << 8 | second);
        if (highSurrogate_ != 0) {
            const char16_t high = highSurrogate_;
            highSurrogate_ = 0;
            if (IsLow(unit)) {
                // Each half gives ten bits: D83D DE00 is 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
                AppendUtf8(utf8_, 0x10000 + ((char32_t{high} - 0xD800) << 10) + (unit - 0xDC00));
                continue;
            }
            // The held unit found no partner; the present one is still handled below.
            AppendUtf8(utf8_, kReplacement);
        }
        if (IsHigh(unit)) {
            highSurrogate_ = unit;
        } else {
            AppendUtf8(utf8_, IsLow(unit) ? kReplacement : char32_t{unit});
        }
    }
    if (i < length) {
        // A read that fell short has cleared the stream's good state, so no second byte can
        // follow.
        if (in_) {
            raw_[0] = raw_[i];
            carried_ = 1;
        } else {
            AppendUtf8(utf8_, kReplacement);
        }
    }
    return utf8_;
}

}  // namespace kvintra::cli
