#include "form/Form1Layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kvintra::form {
namespace {

std::vector<std::string> NamesOf(const std::vector<ControlId>& ids) {
    std::vector<std::string> names;
    for (const ControlId id : ids) names.push_back(ControlOf(id).name);
    return names;
}

TEST(Form1Layout, EveryDesignerNameOnceAndNoOther) {
    std::set<std::string> expected = {"Button1", "Memo1", "Label20", "LMv", "Label39", "Label40"};
    for (int i = 1; i <= 14; ++i) expected.insert("Edit" + std::to_string(i));
    for (int j = 0; j <= 14; ++j) expected.insert("LR" + std::to_string(j));
    for (int i = 1; i <= 13; ++i) expected.insert("Shape" + std::to_string(i));
    for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                  19, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}) {
        expected.insert("Label" + std::to_string(n));
    }
    std::set<std::string> names;
    for (const Control& c : Controls()) EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_EQ(names, expected);
}

TEST(Form1Layout, PlacesAndTextsOfTheDesign) {
    struct Case {
        const char* name;
        Rect rect;
        const char* text;
        Kind kind;
    };
    const Case cases[] = {
        {"Edit1", {109, 65, 35, 21}, "50", Kind::Edit},
        {"Edit13", {109, 305, 35, 21}, "50", Kind::Edit},
        {"Edit14", {109, 325, 35, 21}, "0", Kind::Edit},
        {"Label1", {40, 67, 38, 13}, "Match 1", Kind::Label},
        {"Label21", {40, 207, 38, 13}, "Match 8", Kind::Label},
        {"Label26", {40, 227, 38, 13}, "Match 9", Kind::Label},
        {"Label27", {40, 247, 44, 13}, "Match 10", Kind::Label},
        {"Label31", {40, 327, 44, 13}, "Match 14", Kind::Label},
        {"Label9", {212, 67, 15, 13}, "14", Kind::Label},
        {"Label16", {212, 207, 15, 13}, "7", Kind::Label},
        {"Label32", {212, 227, 15, 13}, "6", Kind::Label},
        {"Label38", {212, 347, 15, 13}, "0", Kind::Label},
        {"LR14", {248, 67, 50, 13}, "", Kind::Label},
        {"LR0", {248, 347, 50, 13}, "", Kind::Label},
        {"Label20", {245, 368, 50, 13}, "", Kind::Label},
        {"LMv", {231, 392, 67, 13}, "", Kind::Label},
        {"Label22", {100, 29, 55, 13}, "Sannolikhet", Kind::Label},
        {"Label23", {117, 42, 19, 13}, "[%]", Kind::Label},
        {"Label8", {208, 29, 25, 13}, "Antal", Kind::Label},
        {"Label18", {212, 42, 18, 13}, "rätt", Kind::Label},
        {"Label17", {255, 29, 55, 13}, "Sannolikhet", Kind::Label},
        {"Label19", {272, 42, 19, 13}, "[%]", Kind::Label},
        {"Label39", {410, 362, 117, 13}, "Ett program från Brivena", Kind::Label},
        {"Button1", {90, 362, 72, 28}, "Beräkna", Kind::Button},
        {"Shape1", {199, 25, 124, 1}, "", Kind::Shape},
        {"Shape5", {242, 25, 1, 361}, "", Kind::Shape},
        {"Shape13", {32, 59, 130, 1}, "", Kind::Shape},
        {"Memo1", {366, 27, 227, 329}, nullptr, Kind::Memo},
    };
    for (const Case& c : cases) {
        const Control& control = ControlNamed(c.name);
        EXPECT_EQ(control.rect, c.rect) << c.name;
        EXPECT_EQ(control.kind, c.kind) << c.name;
        if (c.text) {
            EXPECT_EQ(control.text, c.text) << c.name;
        }
    }
}

TEST(Form1Layout, ResultsAreRightAlignedAndFixedAndOnlyCreditsUseTheCreditFont) {
    for (const Control& c : Controls()) {
        const bool result =
            c.name.starts_with("LR") || c.name == kSumLabelName || c.name == kMeanLabelName;
        if (result) {
            EXPECT_EQ(c.align, Align::Right) << c.name;
            EXPECT_FALSE(c.growsToText) << c.name;
            EXPECT_FALSE(c.accessibleName.empty()) << c.name;
        }
        EXPECT_EQ(c.credit, c.name == "Label39" || c.name == "Label40") << c.name;
        EXPECT_LE(c.rect.left + c.rect.width, kClientWidth) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, kClientHeight) << c.name;
    }
    EXPECT_EQ(ControlNamed("LR13").accessibleName, "13 rätt");
    EXPECT_EQ(ControlNamed("Edit3").accessibleName, "Match 3, sannolikhet i procent");
}

TEST(Form1Layout, EachMatchLabelJustBeforeItsFieldAndFocusTakersInTabOrder) {
    const auto& all = Controls();
    std::vector<std::string> focusTakers;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].kind == Kind::Edit) {
            ASSERT_GT(i, 0u);
            const std::string number = all[i].name.substr(4);
            EXPECT_EQ(all[i - 1].text, "Match " + number) << all[i].name;
        }
        if (all[i].kind == Kind::Edit || all[i].kind == Kind::Button || all[i].kind == Kind::Memo) {
            focusTakers.push_back(all[i].name);
        }
    }
    const std::vector<std::string> order = NamesOf(TabOrder());
    EXPECT_EQ(focusTakers, order);
    ASSERT_EQ(order.size(), 16u);
    EXPECT_EQ(order.front(), "Edit1");
    EXPECT_EQ(order[13], "Edit14");
    EXPECT_EQ(order[14], "Button1");
    EXPECT_EQ(order[15], "Memo1");
}

// An id names the control at its place in the description, whichever way it was found.
TEST(Form1Layout, IdsNameTheirControls) {
    for (std::size_t i = 0; i < Controls().size(); ++i) {
        const std::string& name = Controls()[i].name;
        EXPECT_EQ(IdOf(name).Index(), i) << name;
        EXPECT_EQ(&ControlOf(IdOf(name)), &Controls()[i]) << name;
    }
    EXPECT_FALSE(FindControl("Edit15"));
    EXPECT_FALSE(FindControl(""));
    for (std::size_t row = 0; row < kMatches; ++row) {
        EXPECT_EQ(ControlOf(FieldId(row)).name, "Edit" + std::to_string(row + 1));
        EXPECT_EQ(FieldRow(FieldId(row)), row);
    }
    for (const std::string_view other : {"Label1", "Button1", "LR0", "Memo1"}) {
        EXPECT_FALSE(FieldRow(IdOf(other))) << other;
    }
    EXPECT_EQ(ControlOf(ButtonId()).name, "Button1");
    EXPECT_EQ(ControlOf(MeanLabelId()).name, "LMv");
    const std::vector<std::string> output = NamesOf(OutputLabels());
    ASSERT_EQ(output.size(), kResultRows + 2);
    EXPECT_EQ(output.front(), "LR14");
    EXPECT_EQ(output[14], "LR0");
    EXPECT_EQ(output[15], "Label20");
    EXPECT_EQ(output[16], "LMv");
}

TEST(Form1Layout, AGrownLabelStaysInItsCell) {
    // "Sannolikhet" over the fields: its cell runs between the grid lines at 90 and 161.
    const Control& header = ControlNamed("Label22");
    ASSERT_EQ(header.rect, (Rect{100, 29, 55, 13}));
    struct Case {
        int textWidth;
        Rect expected;
    };
    for (const Case& c : {
             Case{50, {100, 29, 55, 13}},  // fits: as designed
             Case{60, {100, 29, 60, 13}},  // to the right, a pixel short of the line
             Case{63, {97, 29, 63, 13}},   // then to the left
             Case{80, {92, 29, 80, 13}},   // wider than the cell: from its left
         }) {
        EXPECT_EQ(GrownToText(header, c.textWidth), c.expected) << c.textWidth;
    }
    // The credits have no line to their right.
    EXPECT_EQ(GrownToText(ControlNamed("Label39"), 130), (Rect{410, 362, 130, 13}));
}

TEST(Form1Layout, AGrowingLabelsCellLiesBetweenItsGridLines) {
    struct Case {
        std::string_view label;
        Rect cell;
    };
    for (const Case& c : {
             Case{"Label22", {92, 29, 68, 13}},     // between the lines at 90 and 161
             Case{"Label1", {34, 67, 55, 13}},      // a match: between 32 and 90
             Case{"Label8", {201, 29, 40, 13}},     // "Antal": between 199 and 242
             Case{"Label39", {324, 362, 303, 13}},  // the credits: from the table to the edge
         }) {
        EXPECT_EQ(TextCell(ControlNamed(c.label)), c.cell) << c.label;
    }
}

TEST(Form1Layout, AHelpLineGoesOnInTheNextUnlessItIsAHeading) {
    const auto& lines = HelpTextLines();
    std::vector<std::size_t> continuing;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (HelpLineContinues(i)) continuing.push_back(i);
    }
    // Every line ending in a space but "Exempel 1 ", whose next line is a sentence of its own.
    EXPECT_EQ(continuing, (std::vector<std::size_t>{0, 1, 6, 9, 16, 18, 24, 26, 27}));
    EXPECT_EQ(lines[4], "Exempel 1 ");
}

TEST(Form1Layout, HelpTextLineByLine) {
    const auto& lines = HelpTextLines();
    ASSERT_EQ(lines.size(), 29u);
    EXPECT_EQ(lines[0], "Med programmet kan du göra en hel del ");
    EXPECT_EQ(lines[5], "Hur många rätt blir det på enkelraden?");
    EXPECT_EQ(lines[28], "tecknen.");
    for (const std::size_t empty : {3u, 8u, 11u, 14u, 20u}) EXPECT_EQ(lines[empty], "") << empty;
    for (const std::size_t spaced : {0u, 1u, 4u, 6u, 9u, 16u, 18u, 24u, 26u, 27u}) {
        EXPECT_TRUE(lines[spaced].ends_with(' ')) << spaced;
    }
    std::string joined;
    for (const auto line : lines) joined += std::string(line) + "\n";
    joined.pop_back();
    EXPECT_EQ(ControlNamed(kMemoName).text, joined);
}

}  // namespace
}  // namespace kvintra::form
