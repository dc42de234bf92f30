#include "form/Form1NarrowLayout.h"

namespace kvintra::form {
namespace {

// The designed layout's bands, in client pixels: the input table left of the result table,
// the result table left of the help panel, rows 20 pixels apart from the first row's top,
// and the two header lines above them.
constexpr int kResultTableLeft = 199;
constexpr int kResultValuesLeft = 242;  // the grid line between a row's number and its figure
constexpr int kHelpLeft = 366;
constexpr int kFirstRowTop = 65;
constexpr int kRowPitch = 20;
constexpr int kHeaderTop = 29;
constexpr int kTableBottom = 363;
// Under the tables two lines of text, one below the other: the sum over the mean, the
// maker over the address.
constexpr int kSecondLineTop = kTableBottom + kTextHeight;

// The narrow rows: the input headers, the fourteen matches, the button, the result headers,
// the fifteen results, the sum, the mean, the help panel and the credits.
constexpr int kInputHeaderRow = 1;
constexpr int kFirstMatchRow = kInputHeaderRow + 2;
constexpr int kButtonRow = kFirstMatchRow + static_cast<int>(kMatches);
constexpr int kResultHeaderRow = kButtonRow + 1;
constexpr int kFirstResultRow = kResultHeaderRow + 2;
constexpr int kSumRow = kFirstResultRow + static_cast<int>(kResultRows);
constexpr int kHelpRow = kSumRow + 2;

int TableRow(const Rect& rect) {
    return (rect.top - kFirstRowTop + 2) / kRowPitch;
}
int HeaderLine(const Rect& rect) {
    return rect.top == kHeaderTop ? 0 : 1;
}

}  // namespace

std::optional<NarrowCell> NarrowCellOf(const Control& control) {
    const Rect& rect = control.rect;
    switch (control.kind) {
        case Kind::Shape:
            return std::nullopt;
        case Kind::Button:
            return NarrowCell{kButtonRow, 2, 1};
        case Kind::Memo:
            return NarrowCell{kHelpRow, 1, 2};
        case Kind::Edit:
            return NarrowCell{kFirstMatchRow + TableRow(rect), 2, 1};
        case Kind::Label:
            break;
    }
    if (rect.left >= kHelpLeft) {  // the credits, under the help panel
        return NarrowCell{kHelpRow + 1 + (rect.top >= kSecondLineTop ? 1 : 0), 1, 2};
    }
    if (rect.left < kResultTableLeft) {  // a match's label, or a header over the fields
        if (rect.top < kFirstRowTop) return NarrowCell{kInputHeaderRow + HeaderLine(rect), 2, 1};
        return NarrowCell{kFirstMatchRow + TableRow(rect), 1, 1};
    }
    const int column = rect.left < kResultValuesLeft ? 1 : 2;
    if (rect.top < kFirstRowTop) {
        return NarrowCell{kResultHeaderRow + HeaderLine(rect), column, 1};
    }
    if (rect.top < kTableBottom) return NarrowCell{kFirstResultRow + TableRow(rect), column, 1};
    // The sum, then the mean: a row each, named in the row (their names are not labels).
    return NarrowCell{kSumRow + (rect.top >= kSecondLineTop ? 1 : 0), 1, 2};
}

}  // namespace kvintra::form
