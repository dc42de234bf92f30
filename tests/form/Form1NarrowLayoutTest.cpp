// The narrow arrangement read from the designed layout: one row per match and per result,
// in their order, the button between them, every shown control in a cell of its own.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "form/Form1Layout.h"
#include "form/Form1NarrowLayout.h"

namespace kvintra::form {
namespace {

NarrowCell CellOf(std::string_view name) {
    const auto cell = NarrowCellOf(ControlNamed(name));
    EXPECT_TRUE(cell.has_value()) << name;
    return cell.value_or(NarrowCell{});
}

// The control in each narrow cell, for a look by row and column.
std::map<std::pair<int, int>, std::string> Grid() {
    std::map<std::pair<int, int>, std::string> grid;
    for (const Control& control : Controls()) {
        const auto cell = NarrowCellOf(control);
        if (!cell) continue;
        for (int column = cell->column; column < cell->column + cell->span; ++column) {
            const auto [at, added] = grid.emplace(std::pair{cell->row, column}, control.name);
            EXPECT_TRUE(added) << control.name << " shares a cell with " << at->second;
        }
    }
    return grid;
}

TEST(NarrowLayout, EachMatchIsARowOfItsLabelAndItsField) {
    const auto grid = Grid();
    const int first = CellOf("Edit1").row;
    for (std::size_t row = 0; row < kMatches; ++row) {
        const NarrowCell field = CellOf(EditName(row));
        EXPECT_EQ(field, (NarrowCell{first + static_cast<int>(row), 2, 1})) << EditName(row);
        const std::string& label = grid.at({field.row, 1});
        EXPECT_EQ(ControlNamed(label).text, "Match " + std::to_string(row + 1));
    }
}

TEST(NarrowLayout, TheButtonComesBetweenTheMatchesAndTheResults) {
    const int button = CellOf(kButtonName).row;
    EXPECT_EQ(button, CellOf(EditName(kMatches - 1)).row + 1);
    EXPECT_LT(button, CellOf("Label8").row);  // the result headers
    EXPECT_LT(CellOf("Label8").row, CellOf(ResultLabelName(kResultRows - 1)).row);
}

TEST(NarrowLayout, EachResultIsARowOfItsCountAndItsFigure) {
    const auto grid = Grid();
    const int first = CellOf(ResultLabelName(kResultRows - 1)).row;
    for (std::size_t row = 0; row < kResultRows; ++row) {
        const std::size_t correct = kResultRows - 1 - row;
        const NarrowCell figure = CellOf(ResultLabelName(correct));
        EXPECT_EQ(figure, (NarrowCell{first + static_cast<int>(row), 2, 1}));
        EXPECT_EQ(ControlNamed(grid.at({figure.row, 1})).text, std::to_string(correct));
    }
}

TEST(NarrowLayout, SumMeanHelpAndCreditsFollowEachAWholeRow) {
    const int last = CellOf(ResultLabelName(0)).row;
    int row = last;
    for (const std::string_view name : {kSumLabelName, kMeanLabelName, kMemoName,
                                        std::string_view("Label39"), std::string_view("Label40")}) {
        EXPECT_EQ(CellOf(name), (NarrowCell{++row, 1, 2})) << name;
    }
}

TEST(NarrowLayout, GridLinesAreNotShownAndEverythingElseIs) {
    for (const Control& control : Controls()) {
        EXPECT_EQ(NarrowCellOf(control).has_value(), control.kind != Kind::Shape) << control.name;
    }
}

}  // namespace
}  // namespace kvintra::form
