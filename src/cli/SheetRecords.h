#pragma once
// A spreadsheet's rows, as its text export writes them: cells separated by tabs, semicolons
// or commas (whichever the export chose; a text that calculates contains none of them),
// quoted as CSV quotes them (RFC 4180: a quoted cell holds separators and line ends, "" is
// one quote), rows ended by LF, CRLF or CR. Memory stays bounded whatever the input: a row
// longer than any coupon can be is marked overlong and its cells are not kept.
//
// Reading is in two steps, so that the second can run on any thread: SheetRecords finds
// where each row ends and keeps it as read; Split then takes its cells apart.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Types.h"
#include "cli/SheetText.h"

namespace kvintra::cli {

// The most a coupon's fourteen cells can hold: fourteen texts of the field limit, in UTF-8;
// and as a row is written, each in quotes (a text that calculates holds none), with room for
// a wide sheet's empty cells after them.
inline constexpr std::size_t kLongestRow = kMatchCount * 3 * kFieldLengthLimit;
inline constexpr std::size_t kLongestWrittenRow = kLongestRow + 3 * kMatchCount + (1 << 16);

struct Row {
    std::size_t line = 0;  // the line of the file it starts on, from 1
    std::string written;   // the row as read, without its line end
    // Its cells, once split:
    std::size_t cellCount = 0;      // every cell, the empty ones too
    bool filledBeyond = false;      // a cell after the fourteenth holds something
    bool overlong = false;          // longer than kLongestRow: its cells are not kept
    std::string text;               // the first fourteen cells, one after the other
    std::vector<std::size_t> ends;  // where each of them ends in `text`

    std::string_view Cell(std::size_t i) const {
        if (i >= ends.size()) return {};
        const std::size_t begin = i == 0 ? 0 : ends[i - 1];
        return std::string_view(text).substr(begin, ends[i] - begin);
    }
    // No cell holds anything: an empty line, or a row of separators alone.
    bool Blank() const { return !overlong && !filledBeyond && text.empty(); }
};

class SheetRecords {
public:
    explicit SheetRecords(SheetText& text) : text_(text) {}

    // The next row into `row` as it is written (its storage reused); false at the end of
    // the file.
    bool Next(Row& row);

    // Takes the row's cells apart.
    static void Split(Row& row);

private:
    enum class State { CellStart, Plain, Quoted, QuoteInQuoted };

    SheetText& text_;
    std::string_view piece_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;
    bool afterCr_ = false;  // the last character was a CR: an LF right after it is its
    bool ended_ = false;
};

}  // namespace kvintra::cli
