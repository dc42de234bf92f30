// The narrow arrangement read from the designed layout: the two tables side by side, each
// match's row level with a result row, the button level with the row for 0 correct, every
// grid line on the lines between the rows and columns it stands between in the design.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>

#include "form/Form1Layout.h"
#include "form/Form1NarrowLayout.h"

namespace kvintra::form {
namespace {

NarrowCell CellOf(std::string_view name) {
    const auto cell = NarrowCellOf(ControlOf(IdOf(name)));
    EXPECT_TRUE(cell.has_value()) << name;
    return cell.value_or(NarrowCell{});
}

NarrowCell At(NarrowPart part, int row, int column, int columns = 1) {
    return {part, row, row + 1, column, column + columns};
}

// The control in each cell of each part, for a look by row and column; no two share one.
std::map<std::tuple<NarrowPart, int, int>, std::string> Grid() {
    std::map<std::tuple<NarrowPart, int, int>, std::string> grid;
    for (const Control& control : Controls()) {
        if (control.kind == Kind::Shape) continue;
        const NarrowCell cell = CellOf(control.name);
        for (int row = cell.row; row < cell.rowEnd; ++row) {
            for (int column = cell.column; column < cell.columnEnd; ++column) {
                const auto [at, added] =
                    grid.emplace(std::tuple{cell.part, row, column}, control.name);
                EXPECT_TRUE(added) << control.name << " shares a cell with " << at->second;
            }
        }
    }
    return grid;
}

TEST(NarrowLayout, EachMatchIsARowOfItsLabelAndItsFieldLevelWithAResult) {
    const auto grid = Grid();
    for (std::size_t row = 0; row < kMatchCount; ++row) {
        const NarrowCell field = CellOf(EditName(row));
        const int line = kNarrowHeaderRows + 1 + static_cast<int>(row);
        EXPECT_EQ(field, At(NarrowPart::Inputs, line, 2)) << EditName(row);
        const std::string& label = grid.at({NarrowPart::Inputs, line, 1});
        EXPECT_EQ(ControlOf(IdOf(label)).text, "Match " + std::to_string(row + 1));
        EXPECT_EQ(CellOf(ResultLabelName(kOutcomeCount - 1 - row)).row, line);
    }
}

TEST(NarrowLayout, TheButtonIsLevelWithTheRowForNoneCorrect) {
    EXPECT_EQ(CellOf(kButtonName), At(NarrowPart::Inputs, CellOf(ResultLabelName(0)).row, 2));
}

TEST(NarrowLayout, EachResultIsARowOfItsCountAndItsFigureUnderTheHeaders) {
    const auto grid = Grid();
    for (std::size_t row = 0; row < kOutcomeCount; ++row) {
        const std::size_t correct = kOutcomeCount - 1 - row;
        const NarrowCell figure = CellOf(ResultLabelName(correct));
        const int line = kNarrowHeaderRows + 1 + static_cast<int>(row);
        EXPECT_EQ(figure, At(NarrowPart::Results, line, 2));
        EXPECT_EQ(ControlOf(IdOf(grid.at({NarrowPart::Results, line, 1}))).text,
                  std::to_string(correct));
    }
    // The headers stacked as designed: "Antal" over "rätt", "Sannolikhet" over "[%]".
    EXPECT_EQ(CellOf("Label8"), At(NarrowPart::Results, 1, 1));
    EXPECT_EQ(CellOf("Label18"), At(NarrowPart::Results, 2, 1));
    EXPECT_EQ(CellOf("Label17"), At(NarrowPart::Results, 1, 2));
    EXPECT_EQ(CellOf("Label19"), At(NarrowPart::Results, 2, 2));
    EXPECT_EQ(CellOf("Label22"), At(NarrowPart::Inputs, 1, 2));
    EXPECT_EQ(CellOf("Label23"), At(NarrowPart::Inputs, 2, 2));
}

TEST(NarrowLayout, TheSumAndTheMeanCloseTheResultTableAndTheRestFollowsBelow) {
    const int last = CellOf(ResultLabelName(0)).row;
    EXPECT_EQ(CellOf(kSumLabelName), At(NarrowPart::Results, last + 1, 2));
    EXPECT_EQ(CellOf(kMeanLabelName), At(NarrowPart::Results, last + 2, 1, 2));
    EXPECT_EQ(last + 2, kNarrowRows);
    EXPECT_EQ(CellOf(kMemoName), At(NarrowPart::Below, 1, 1));
    EXPECT_EQ(CellOf("Label39"), At(NarrowPart::Below, 2, 1));
    EXPECT_EQ(CellOf("Label40"), At(NarrowPart::Below, 3, 1));
}

// Each grid line as the design draws it, in the lines of its table: rows from 1 (the top)
// to 20 (under the mean), columns 1 (before the names) to 3 (after the values).
TEST(NarrowLayout, EachGridLineStandsBetweenTheRowsAndColumnsItDividesInTheDesign) {
    constexpr int kUnderHeaders = kNarrowHeaderRows + 1;
    constexpr int kUnderMatches = kUnderHeaders + static_cast<int>(kMatchCount);
    constexpr int kUnderResults = kUnderHeaders + static_cast<int>(kOutcomeCount);
    constexpr int kUnderSum = kUnderResults + 1;
    using P = NarrowPart;
    const struct {
        std::string_view name;
        NarrowCell cell;
    } lines[] = {
        {"Shape1", {P::Results, 1, 1, 1, 3}},  // top of the result table
        {"Shape2", {P::Results, kUnderHeaders, kUnderHeaders, 1, 3}},
        {"Shape3", {P::Results, kUnderResults, kUnderResults, 1, 3}},
        {"Shape4", {P::Results, 1, kUnderResults, 1, 1}},      // its left edge
        {"Shape5", {P::Results, 1, kUnderSum, 2, 2}},          // counts | figures, past the sum
        {"Shape6", {P::Results, 1, kUnderSum, 3, 3}},          // its right edge, past the sum
        {"Shape7", {P::Results, kUnderSum, kUnderSum, 2, 3}},  // under the sum
        {"Shape8", {P::Inputs, kUnderHeaders, kUnderMatches, 1, 1}},
        {"Shape9", {P::Inputs, 1, kUnderMatches, 3, 3}},
        {"Shape10", {P::Inputs, 1, 1, 2, 3}},  // over the fields' header only
        {"Shape11", {P::Inputs, kUnderMatches, kUnderMatches, 1, 3}},
        {"Shape12", {P::Inputs, 1, kUnderMatches, 2, 2}},  // names | fields
        {"Shape13", {P::Inputs, kUnderHeaders, kUnderHeaders, 1, 3}},
    };
    int shapes = 0;
    for (const Control& control : Controls()) shapes += control.kind == Kind::Shape;
    EXPECT_EQ(shapes, static_cast<int>(std::size(lines)));
    for (const auto& line : lines) EXPECT_EQ(CellOf(line.name), line.cell) << line.name;
}

}  // namespace
}  // namespace kvintra::form
