#pragma once
// The window's second arrangement, for narrow screens (a phone): the same controls in one
// column of rows, two cells wide, read from each control's role in the description.
// Each match is a row of its label and field; then the button; the result table with its
// headers, each row its number of correct picks and its figure; the sum and the mean, each
// a row of its own; the help panel; the credits. The grid lines are not shown.

#include <optional>

#include "form/Form1Layout.h"

namespace kvintra::form {

struct NarrowCell {
    int row = 1;     // from 1, top to bottom
    int column = 1;  // 1 (names) or 2 (values)
    int span = 1;    // 2: the whole row
    friend bool operator==(const NarrowCell&, const NarrowCell&) = default;
};

// Where the control stands in the narrow arrangement; none for a control not shown there.
std::optional<NarrowCell> NarrowCellOf(const Control& control);

}  // namespace kvintra::form
