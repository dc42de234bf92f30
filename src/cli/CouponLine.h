#pragma once
// One row of kvintra-calc's batch input and the line that answers it. A cell is read as the
// window reads its field; a cell a sheet formats as a percentage ("27%", "27 %", with a
// space or a no-break space) as the number it shows. A row of thirteen cells, or of fourteen
// with the last empty, is a thirteen-match coupon: match 14 at 0 %, as the window's default.
// Empty cells after the fourteenth are ignored; a row with nothing in it answers a blank line.
//
// The answer is the seventeen figures separated by tabs, the mean as a bare number, so that
// a sheet reads every one as a number; with `echo`, behind the row's fourteen cells as read.

#include <string>
#include <string_view>

#include "cli/SheetRecords.h"

namespace kvintra::cli {

struct AnswerFormat {
    std::string_view decimalSeparator;
    bool echo = false;
};

struct Answer {
    std::string line;         // without its line end
    bool calculated = false;  // false for a coupon that does not calculate; true for a blank line
};

// Into `answer`, whose storage is reused (so that a batch, once running, allocates nothing).
void AnswerRow(const Row& row, const AnswerFormat& format, Answer& answer);

// Whether `row`, the first of a file, names its columns: something is in it, and no cell
// reads as a percentage.
bool IsHeader(const Row& row);

// The line that answers a header: the seventeen columns' names (behind the row's own
// fourteen cells, with `echo`).
void AnswerHeader(const Row& row, const AnswerFormat& format, Answer& answer);

}  // namespace kvintra::cli
