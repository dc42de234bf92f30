#pragma once
// The window's second arrangement, for touch and for screens too small for the designed
// window (a phone): the designed window's own two tables side by side, drawn larger, then
// the help panel and the credits under them. Each table is a grid of rows and columns read
// from the description: the input table's rows are the two header lines, the fourteen
// matches and the button (level with the row for 0 correct); the result table's are the two
// header lines, the fifteen results, the sum and the mean; each table's columns are its
// names and its values. The grid lines keep their designed places between those rows and
// columns.

#include <optional>

#include "form/Form1Layout.h"

namespace kvintra::form {

enum class NarrowPart { Inputs, Results, Below };

// A cell of a part's grid, in its grid lines (from 1, top to bottom and left to right): a
// control's rows and columns, or a grid line's (a horizontal line spans no row, a vertical
// one no column: it stands on the line).
struct NarrowCell {
    NarrowPart part = NarrowPart::Below;
    int row = 1;
    int rowEnd = 2;
    int column = 1;
    int columnEnd = 2;
    friend bool operator==(const NarrowCell&, const NarrowCell&) = default;
};

// Each table's rows: two header lines, then one row per match or result (row 3 shows match
// 1 and 14 correct), then the sum and the mean (the result table's).
inline constexpr int kNarrowHeaderRows = 2;
inline constexpr int kNarrowRows = kNarrowHeaderRows + static_cast<int>(kOutcomeCount) + 2;

// Where the control stands in the narrow arrangement; none for a control not shown there.
std::optional<NarrowCell> NarrowCellOf(const Control& control);

}  // namespace kvintra::form
