#pragma once
// Texts the field reader refuses, each for its own reason: the reader's tests expect each
// refused, the calculation's tests a coupon with any of them in any field refused whole.

#include <string>
#include <vector>

namespace kvintra::test {

inline std::vector<std::string> UnreadableTexts() {
    using namespace std::string_literals;
    return {"",
            "   ",
            "50 ",
            "5O",
            "50,5",
            "50.5",
            "1e2",
            "abc",
            "+",
            "-",
            "$",
            "0x",
            "x",
            "-$",
            "\t50",
            "50\t",
            "+-5",
            "- 5",
            "--5",
            "$G",
            "$123456789",
            "2147483648",
            "-2147483649",
            "99999999999999999999",
            "5\0"s
            "0",
            "\0"s,
            "\u0665\u0660",  // Arabic-Indic 50
            "\uFF15\uFF10",  // full-width 50
            "0x$1",
            "$0x1",
            "00x1",
            "h10",
            "10h",
            "\xA0"
            "50",  // after the byte A0 alone: a no-break space's code, but invalid UTF-8
            "50\n"};
}

}  // namespace kvintra::test
