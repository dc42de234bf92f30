#include "form/Form1NarrowLayout.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kvintra::form {
namespace {

constexpr int kFirstTableRow = kNarrowHeaderRows + 1;
constexpr int kSumRow = kFirstTableRow + static_cast<int>(kOutcomeCount);

// A control's place in its part (a grid line has none: its place is found from those).
std::optional<NarrowCell> PlaceOf(const Role& role) {
    const auto at = [](NarrowPart part, int row, int column, int columns = 1) {
        return NarrowCell{part, row, row + 1, column, column + columns};
    };
    switch (role.region) {
        case Region::None:
            return std::nullopt;
        case Region::InputHeaders:
            return at(NarrowPart::Inputs, 1 + role.line, role.column);
        case Region::Inputs:
            return at(NarrowPart::Inputs, kFirstTableRow + role.line, role.column);
        case Region::Button:
            // Level with the last result row, as the designed button closes the input table.
            return at(NarrowPart::Inputs, kFirstTableRow + static_cast<int>(kOutcomeCount) - 1,
                      role.column);
        case Region::ResultHeaders:
            return at(NarrowPart::Results, 1 + role.line, role.column);
        case Region::Results:
            return at(NarrowPart::Results, kFirstTableRow + role.line, role.column);
        case Region::Totals:
            // The sum under the figures; the mean, wider, from under the counts.
            return role.line == 0 ? at(NarrowPart::Results, kSumRow, 2)
                                  : at(NarrowPart::Results, kSumRow + 1, 1, 2);
        case Region::Help:
            return at(NarrowPart::Below, 1, 1);
        case Region::Credits:
            return at(NarrowPart::Below, 2 + role.line, 1);
    }
    return std::nullopt;
}

// A table's rows and columns as the designed window places them: each one's middle, in
// half pixels (a row's by its controls' heights, a column's by their widths).
struct Table {
    NarrowPart part;
    int left = kClientWidth;       // from the left of its leftmost control
    int right = 0;                 // to the right of its rightmost
    std::map<int, int> rows{};     // row → its middle
    std::map<int, int> columns{};  // column → its middle
};

std::vector<Table> Tables() {
    std::vector<Table> tables;
    for (const NarrowPart part : {NarrowPart::Inputs, NarrowPart::Results}) {
        Table table{.part = part};
        for (const Control& control : Controls()) {
            const auto place = PlaceOf(control.role);
            if (!place || place->part != part) continue;
            const Rect& r = control.rect;
            table.rows.emplace(place->row, 2 * r.top + r.height);
            if (place->columnEnd - place->column == 1) {
                table.columns.emplace(place->column, 2 * r.left + r.width);
            }
            table.left = std::min(table.left, r.left);
            table.right = std::max(table.right, r.left + r.width);
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

// The grid line at a designed coordinate: the one after every row (or column) whose middle
// lies before it.
int LineAt(const std::map<int, int>& middles, int at) {
    return 1 + static_cast<int>(std::count_if(middles.begin(), middles.end(),
                                              [at](const auto& m) { return m.second < 2 * at; }));
}

// A grid line's place: in the table it is nearest, on the lines its ends reach.
NarrowCell LineCell(const Rect& line) {
    static const std::vector<Table> tables = Tables();
    const auto apart = [&line](const Table& t) {
        return std::max(0, std::max(t.left - (line.left + line.width), line.left - t.right));
    };
    const Table& table =
        *std::min_element(tables.begin(), tables.end(),
                          [&](const Table& a, const Table& b) { return apart(a) < apart(b); });
    return {table.part, LineAt(table.rows, line.top), LineAt(table.rows, line.top + line.height),
            LineAt(table.columns, line.left), LineAt(table.columns, line.left + line.width)};
}

}  // namespace

std::optional<NarrowCell> NarrowCellOf(const Control& control) {
    if (control.kind == Kind::Shape) return LineCell(control.rect);
    return PlaceOf(control.role);
}

}  // namespace kvintra::form
