#pragma once
// A text file as spreadsheets save it, read as UTF-8 a piece at a time: UTF-8 with or
// without a byte-order mark (Excel's "CSV UTF-8" has one), and UTF-16 little- or big-endian
// behind its byte-order mark (Excel's "Unicode Text", LibreOffice's "Unicode"). A file
// without a mark is UTF-8. A UTF-16 unit that pairs with nothing becomes U+FFFD, which no
// field text takes, so such a cell is rejected as any other bad text.

#include <array>
#include <istream>
#include <string>
#include <string_view>

namespace kvintra::cli {

class SheetText {
public:
    explicit SheetText(std::istream& in) : in_(in) {}

    // The next piece of the text in UTF-8; empty at the end of the file or at a read error.
    std::string_view Next();

    // Whether reading stopped at an error (an unreadable file, a directory, a closed input).
    bool Failed() const { return in_.bad(); }

private:
    enum class Encoding { Unknown, Utf8, Utf16Le, Utf16Be };

    std::string_view Utf16(std::size_t length);

    std::istream& in_;
    Encoding encoding_ = Encoding::Unknown;
    std::array<char, 1 << 16> raw_{};
    std::size_t carried_ = 0;  // a UTF-16 unit's first byte, read with the last piece
    char16_t highSurrogate_ = 0;
    std::string utf8_;
};

}  // namespace kvintra::cli
