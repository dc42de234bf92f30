#include "form/Form1NarrowLayout.h"

namespace kvintra::form {
namespace {

// The narrow rows: the input headers, the fourteen matches, the button, the result headers,
// the fifteen results, the sum, the mean, the help panel and the credits.
constexpr int kInputHeaderRow = 1;
constexpr int kFirstMatchRow = kInputHeaderRow + 2;
constexpr int kButtonRow = kFirstMatchRow + static_cast<int>(kMatches);
constexpr int kResultHeaderRow = kButtonRow + 1;
constexpr int kFirstResultRow = kResultHeaderRow + 2;
constexpr int kSumRow = kFirstResultRow + static_cast<int>(kResultRows);
constexpr int kHelpRow = kSumRow + 2;

}  // namespace

// A row of two cells, a name and a value; the help, the credits, the sum and the mean (whose
// names are not labels: they show their own) take the whole row.
std::optional<NarrowCell> NarrowCellOf(const Control& control) {
    const Role& role = control.role;
    switch (role.region) {
        case Region::None:
            return std::nullopt;
        case Region::InputHeaders:
            return NarrowCell{kInputHeaderRow + role.line, role.column, 1};
        case Region::Inputs:
            return NarrowCell{kFirstMatchRow + role.line, role.column, 1};
        case Region::Button:
            return NarrowCell{kButtonRow, role.column, 1};
        case Region::ResultHeaders:
            return NarrowCell{kResultHeaderRow + role.line, role.column, 1};
        case Region::Results:
            return NarrowCell{kFirstResultRow + role.line, role.column, 1};
        case Region::Totals:
            return NarrowCell{kSumRow + role.line, 1, 2};
        case Region::Help:
            return NarrowCell{kHelpRow, 1, 2};
        case Region::Credits:
            return NarrowCell{kHelpRow + 1 + role.line, 1, 2};
    }
    return std::nullopt;
}

}  // namespace kvintra::form
