#pragma once
// One line of kvintra-calc's batch input: a coupon's fourteen field texts, separated by tabs,
// semicolons or commas (as a spreadsheet saves its rows; a text that calculates contains
// none of them), and the line that answers it.

#include <string>
#include <string_view>

namespace kvintra::cli {

struct Answer {
    std::string line;         // without its line end
    bool calculated = false;  // false for a coupon that does not calculate; true for a blank line
};

// The answer to `line` (its line end, "\n" or "\r\n", already or still there): the seventeen
// texts the window shows, separated by tabs; the rejection message for a coupon that does
// not calculate or has not fourteen texts; a blank line for a blank line.
Answer AnswerLine(std::string_view line, std::string_view decimalSeparator);

}  // namespace kvintra::cli
