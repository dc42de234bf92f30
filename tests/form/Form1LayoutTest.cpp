/*
 * Holds the window's description against literals written out here, so changing a control's place,
 * text or name without changing its twin here fails a test. Controls() is read as one ordered
 * list: ids, tab order and output labels are turned back into names, and positions are checked as
 * well as contents. The label tests pin how far a text may widen before it meets a grid line, and
 * the help tests tie the panel's single text to its separate lines. No test leaves anything behind
 * for another.
 */
#include "form/Form1Layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace kvintra::form {
namespace {

// Keeps the order of the ids, and any repeats, so comparing the result with a list of names checks
// the sequence and not just membership.
std::vector<std::string> NamesOf(const std::vector<ControlId>& ids) {
    std::vector<std::string> names;
    for (const ControlId id : ids) names.push_back(ControlOf(id).name);
    return names;
}

TEST(Form1Layout, EveryDesignerNameOnceAndNoOther) {
    std::set<std::string> expected = {"Button1", "Memo1", "Label20", "LMv", "Label39", "Label40"};
    for (int i = 1; i <= 14; ++i) expected.insert("Edit" + std::to_string(i));
    // Starts at 0, unlike the fields, because no correct match is an outcome too: 14 matches give
    // 15 result labels, LR0 to LR14.
    for (int j = 0; j <= 14; ++j) expected.insert("LR" + std::to_string(j));
    for (int i = 1; i <= 13; ++i) expected.insert("Shape" + std::to_string(i));
    // Label24 and Label25 do not exist, so the numbers are listed rather than counted. These 35
    // bring the expected total to 6 + 14 + 15 + 13 + 35 = 83 names.
    for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                  19, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}) {
        expected.insert("Label" + std::to_string(n));
    }
    std::set<std::string> names;
    // insert reports false for a name already seen. Comparing the sets alone would let a duplicate
    // through, since a set swallows it.
    for (const Control& c : Controls()) EXPECT_TRUE(names.insert(c.name).second) << c.name;
    EXPECT_EQ(names, expected);
}

// The window as designed, written out here once more by hand: every control but the help
// panel, with its kind, place, initial text and alignment.
struct Designed {
    const char* name;
    Kind kind;
    Rect rect;
    const char* text;
    Align align;
};
// The rows are looked up by name, so their order here carries no meaning; the order of fields,
// button and help panel is checked in the tab order test.
const Designed kDesign[] = {
    {"Label1", Kind::Label, {40, 67, 38, 13}, "Match 1", Align::Left},
    {"Edit1", Kind::Edit, {109, 65, 35, 21}, "50", Align::Left},
    {"Label2", Kind::Label, {40, 87, 38, 13}, "Match 2", Align::Left},
    {"Edit2", Kind::Edit, {109, 85, 35, 21}, "50", Align::Left},
    {"Label3", Kind::Label, {40, 107, 38, 13}, "Match 3", Align::Left},
    {"Edit3", Kind::Edit, {109, 105, 35, 21}, "50", Align::Left},
    {"Label4", Kind::Label, {40, 127, 38, 13}, "Match 4", Align::Left},
    {"Edit4", Kind::Edit, {109, 125, 35, 21}, "50", Align::Left},
    {"Label5", Kind::Label, {40, 147, 38, 13}, "Match 5", Align::Left},
    {"Edit5", Kind::Edit, {109, 145, 35, 21}, "50", Align::Left},
    {"Label6", Kind::Label, {40, 167, 38, 13}, "Match 6", Align::Left},
    {"Edit6", Kind::Edit, {109, 165, 35, 21}, "50", Align::Left},
    {"Label7", Kind::Label, {40, 187, 38, 13}, "Match 7", Align::Left},
    {"Edit7", Kind::Edit, {109, 185, 35, 21}, "50", Align::Left},
    {"Label21", Kind::Label, {40, 207, 38, 13}, "Match 8", Align::Left},
    {"Edit8", Kind::Edit, {109, 205, 35, 21}, "50", Align::Left},
    {"Label26", Kind::Label, {40, 227, 38, 13}, "Match 9", Align::Left},
    {"Edit9", Kind::Edit, {109, 225, 35, 21}, "50", Align::Left},
    {"Label27", Kind::Label, {40, 247, 44, 13}, "Match 10", Align::Left},
    {"Edit10", Kind::Edit, {109, 245, 35, 21}, "50", Align::Left},
    {"Label28", Kind::Label, {40, 267, 44, 13}, "Match 11", Align::Left},
    {"Edit11", Kind::Edit, {109, 265, 35, 21}, "50", Align::Left},
    {"Label29", Kind::Label, {40, 287, 44, 13}, "Match 12", Align::Left},
    {"Edit12", Kind::Edit, {109, 285, 35, 21}, "50", Align::Left},
    {"Label30", Kind::Label, {40, 307, 44, 13}, "Match 13", Align::Left},
    {"Edit13", Kind::Edit, {109, 305, 35, 21}, "50", Align::Left},
    {"Label31", Kind::Label, {40, 327, 44, 13}, "Match 14", Align::Left},
    {"Edit14", Kind::Edit, {109, 325, 35, 21}, "0", Align::Left},
    {"Label9", Kind::Label, {212, 67, 15, 13}, "14", Align::Right},
    {"LR14", Kind::Label, {248, 67, 50, 13}, "", Align::Right},
    {"Label10", Kind::Label, {212, 87, 15, 13}, "13", Align::Right},
    {"LR13", Kind::Label, {248, 87, 50, 13}, "", Align::Right},
    {"Label11", Kind::Label, {212, 107, 15, 13}, "12", Align::Right},
    {"LR12", Kind::Label, {248, 107, 50, 13}, "", Align::Right},
    {"Label12", Kind::Label, {212, 127, 15, 13}, "11", Align::Right},
    {"LR11", Kind::Label, {248, 127, 50, 13}, "", Align::Right},
    {"Label13", Kind::Label, {212, 147, 15, 13}, "10", Align::Right},
    {"LR10", Kind::Label, {248, 147, 50, 13}, "", Align::Right},
    {"Label14", Kind::Label, {212, 167, 15, 13}, "9", Align::Right},
    {"LR9", Kind::Label, {248, 167, 50, 13}, "", Align::Right},
    {"Label15", Kind::Label, {212, 187, 15, 13}, "8", Align::Right},
    {"LR8", Kind::Label, {248, 187, 50, 13}, "", Align::Right},
    {"Label16", Kind::Label, {212, 207, 15, 13}, "7", Align::Right},
    {"LR7", Kind::Label, {248, 207, 50, 13}, "", Align::Right},
    {"Label32", Kind::Label, {212, 227, 15, 13}, "6", Align::Right},
    {"LR6", Kind::Label, {248, 227, 50, 13}, "", Align::Right},
    {"Label33", Kind::Label, {212, 247, 15, 13}, "5", Align::Right},
    {"LR5", Kind::Label, {248, 247, 50, 13}, "", Align::Right},
    {"Label34", Kind::Label, {212, 267, 15, 13}, "4", Align::Right},
    {"LR4", Kind::Label, {248, 267, 50, 13}, "", Align::Right},
    {"Label35", Kind::Label, {212, 287, 15, 13}, "3", Align::Right},
    {"LR3", Kind::Label, {248, 287, 50, 13}, "", Align::Right},
    {"Label36", Kind::Label, {212, 307, 15, 13}, "2", Align::Right},
    {"LR2", Kind::Label, {248, 307, 50, 13}, "", Align::Right},
    {"Label37", Kind::Label, {212, 327, 15, 13}, "1", Align::Right},
    {"LR1", Kind::Label, {248, 327, 50, 13}, "", Align::Right},
    {"Label38", Kind::Label, {212, 347, 15, 13}, "0", Align::Right},
    {"LR0", Kind::Label, {248, 347, 50, 13}, "", Align::Right},
    {"Label22", Kind::Label, {100, 29, 55, 13}, "Sannolikhet", Align::Left},
    {"Label23", Kind::Label, {117, 42, 19, 13}, "[%]", Align::Left},
    {"Label8", Kind::Label, {208, 29, 25, 13}, "Antal", Align::Left},
    {"Label18", Kind::Label, {212, 42, 18, 13}, "rätt", Align::Left},
    {"Label17", Kind::Label, {255, 29, 55, 13}, "Sannolikhet", Align::Left},
    {"Label19", Kind::Label, {272, 42, 19, 13}, "[%]", Align::Left},
    {"Label20", Kind::Label, {245, 368, 50, 13}, "", Align::Right},
    {"LMv", Kind::Label, {231, 392, 67, 13}, "", Align::Right},
    {"Shape1", Kind::Shape, {199, 25, 124, 1}, "", Align::Left},
    {"Shape2", Kind::Shape, {199, 59, 124, 1}, "", Align::Left},
    {"Shape3", Kind::Shape, {199, 363, 124, 1}, "", Align::Left},
    {"Shape4", Kind::Shape, {199, 26, 1, 338}, "", Align::Left},
    {"Shape5", Kind::Shape, {242, 25, 1, 361}, "", Align::Left},
    {"Shape6", Kind::Shape, {322, 26, 1, 360}, "", Align::Left},
    {"Shape7", Kind::Shape, {242, 385, 81, 1}, "", Align::Left},
    {"Shape8", Kind::Shape, {32, 59, 1, 291}, "", Align::Left},
    {"Shape9", Kind::Shape, {161, 25, 1, 325}, "", Align::Left},
    {"Shape10", Kind::Shape, {90, 25, 72, 1}, "", Align::Left},
    {"Shape11", Kind::Shape, {32, 349, 130, 1}, "", Align::Left},
    {"Shape12", Kind::Shape, {90, 25, 1, 325}, "", Align::Left},
    {"Shape13", Kind::Shape, {32, 59, 130, 1}, "", Align::Left},
    {"Button1", Kind::Button, {90, 362, 72, 28}, "Beräkna", Align::Left},
    {"Label39", Kind::Label, {410, 362, 117, 13}, "Ett program från Brivena", Align::Left},
    {"Label40", Kind::Label, {428, 376, 79, 13}, "www.brivena.se", Align::Left},
};

TEST(Form1Layout, EveryControlAsDesigned) {
    for (const Designed& d : kDesign) {
        const auto id = FindControl(d.name);
        // Stops the test here, since the next line would dereference an empty result; the later
        // checks let it go on and report every difference.
        ASSERT_TRUE(id) << d.name;
        const Control& control = ControlOf(*id);
        EXPECT_EQ(control.kind, d.kind) << d.name;
        EXPECT_EQ(control.rect, d.rect) << d.name;
        EXPECT_EQ(control.text, d.text) << d.name;
        EXPECT_EQ(control.align, d.align) << d.name;
    }
    // And nothing else but the help panel.
    EXPECT_EQ(Controls().size(), std::size(kDesign) + 1);
    const Control& memo = ControlOf(IdOf(kMemoName));
    EXPECT_EQ(memo.kind, Kind::Memo);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its own arguments.
    EXPECT_EQ(memo.rect, (Rect{366, 27, 227, 329}));
}

TEST(Form1Layout, ResultsAreRightAlignedAndFixedAndOnlyCreditsUseTheCreditFont) {
    for (const Control& c : Controls()) {
        // The prefix takes in LR0 to LR14. The sum and the mean have other names and must be
        // listed: LMv begins with LM, so the prefix does not reach it.
        const bool result =
            c.name.starts_with("LR") || c.name == kSumLabelName || c.name == kMeanLabelName;
        if (result) {
            EXPECT_EQ(c.align, Align::Right) << c.name;
            EXPECT_FALSE(c.growsToText) << c.name;
            // A figure alone does not tell which row it belongs to, and the text is empty at
            // first, so this name has to carry it.
            EXPECT_FALSE(c.accessibleName.empty()) << c.name;
        }
        EXPECT_EQ(c.credit, c.name == "Label39" || c.name == "Label40") << c.name;
        EXPECT_LE(c.rect.left + c.rect.width, kClientWidth) << c.name;
        EXPECT_LE(c.rect.top + c.rect.height, kClientHeight) << c.name;
    }
    EXPECT_EQ(ControlOf(IdOf("LR13")).accessibleName, "13 rätt");
    EXPECT_EQ(ControlOf(IdOf("Edit3")).accessibleName, "Match 3, sannolikhet i procent");
}

TEST(Form1Layout, EachMatchLabelJustBeforeItsFieldAndFocusTakersInTabOrder) {
    const auto& all = Controls();
    std::vector<std::string> focusTakers;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].kind == Kind::Edit) {
            // i is unsigned, so a field in first place would make i - 1 below wrap round to a huge
            // index; the assertion stops the test before that.
            ASSERT_GT(i, 0u);
            // Drops the four letters of Edit, leaving the match number. The label is then found by
            // place and text, as its name does not follow the count: the one before Edit10 is
            // Label27.
            const std::string number = all[i].name.substr(4);
            EXPECT_EQ(all[i - 1].text, "Match " + number) << all[i].name;
        }
        if (all[i].kind == Kind::Edit || all[i].kind == Kind::Button || all[i].kind == Kind::Memo) {
            focusTakers.push_back(all[i].name);
        }
    }
    const std::vector<std::string> order = NamesOf(TabOrder());
    EXPECT_EQ(focusTakers, order);
    // 14 fields, the button and the help panel. The count must hold before the fixed positions
    // below are read.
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
        // Compares addresses, not contents: ControlOf must hand out the very element of the list,
        // not a copy of it.
        EXPECT_EQ(&ControlOf(IdOf(name)), &Controls()[i]) << name;
    }
    // Asks for the name one past the last field. FindControl answers with nothing for an unknown
    // name, so a caller has to test its result.
    EXPECT_FALSE(FindControl("Edit15"));
    EXPECT_FALSE(FindControl(""));
    for (std::size_t row = 0; row < kMatchCount; ++row) {
        // Rows count from 0 and field names from 1, so row 0 is Edit1 and row 13 is Edit14.
        // FieldId and FieldRow must undo each other.
        EXPECT_EQ(ControlOf(FieldId(row)).name, "Edit" + std::to_string(row + 1));
        EXPECT_EQ(FieldRow(FieldId(row)), row);
    }
    for (const std::string_view other : {"Label1", "Button1", "LR0", "Memo1"}) {
        EXPECT_FALSE(FieldRow(IdOf(other))) << other;
    }
    EXPECT_EQ(ControlOf(ButtonId()).name, "Button1");
    EXPECT_EQ(ControlOf(MeanLabelId()).name, "LMv");
    const std::vector<std::string> output = NamesOf(OutputLabels());
    // 15 results, the sum and the mean make 17. The results run downwards, so position i holds
    // LR(14 - i): position 0 is LR14 and position 14 is LR0.
    ASSERT_EQ(output.size(), kOutcomeCount + 2);
    EXPECT_EQ(output.front(), "LR14");
    EXPECT_EQ(output[14], "LR0");
    EXPECT_EQ(output[15], "Label20");
    EXPECT_EQ(output[16], "LMv");
}

TEST(Form1Layout, AGrownLabelStaysInItsCell) {
    // "Sannolikhet" over the fields: its cell runs between the grid lines at 90 and 161.
    const Control& header = ControlOf(IdOf("Label22"));
    // The widths below are worked out from this rectangle, so if the design moves the header the
    // test stops here instead of failing on every case.
    ASSERT_EQ(header.rect, (Rect{100, 29, 55, 13}));
    struct Case {
        int textWidth;
        Rect expected;
    };
    // The cell runs from 92 to 160. Width 60 from 100 ends exactly at 160. Width 63 would end at
    // 163, so the left edge moves back to 160 - 63 = 97. Width 80 exceeds the cell's 68 pixels, so
    // it starts at 92 and runs over on the right. A text of 50 does not shrink the box below its
    // designed 55.
    for (const Case& c : {
             Case{50, {100, 29, 55, 13}},  // fits: as designed
             Case{60, {100, 29, 60, 13}},  // to the right, a pixel short of the line
             Case{63, {97, 29, 63, 13}},   // then to the left
             Case{80, {92, 29, 80, 13}},   // wider than the cell: from its left
         }) {
        EXPECT_EQ(GrownToText(header, c.textWidth), c.expected) << c.textWidth;
    }
    // The credits have no line to their right.
    EXPECT_EQ(GrownToText(ControlOf(IdOf("Label39")), 130), (Rect{410, 362, 130, 13}));
}

TEST(Form1Layout, AGrowingLabelsCellLiesBetweenItsGridLines) {
    struct Case {
        std::string_view label;
        Rect cell;
    };
    // A cell starts two pixels after the left line's position and ends one short of the right
    // line: 90 + 2 = 92, and 161 - 1 - 92 = 68. Only left and width come from the lines; top and
    // height stay the label's own. The credits start at 322 + 2 = 324, after the table's right
    // edge.
    for (const Case& c : {
             Case{"Label22", {92, 29, 68, 13}},     // between the lines at 90 and 161
             Case{"Label1", {34, 67, 55, 13}},      // a match: between 32 and 90
             Case{"Label8", {201, 29, 40, 13}},     // "Antal": between 199 and 242
             Case{"Label39", {324, 362, 303, 13}},  // the credits: from the table to the edge
         }) {
        EXPECT_EQ(TextCell(ControlOf(IdOf(c.label))), c.cell) << c.label;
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
    // Position 4 is missing from the list although the line ends in a space. Checking its text
    // makes sure the exception is the heading and not a line that has moved there.
    EXPECT_EQ(lines[4], "Exempel 1 ");
}

TEST(Form1Layout, HelpTextLineByLine) {
    // The spaces at the ends of lines are part of the compared text and mark the lines that may
    // run on, so an editor must not trim them.
    const std::vector<std::string_view> expected = {
        "Med programmet kan du göra en hel del ",
        "beräkningar om du kan uppskatta lagens ",
        "vinstchanser.",
        "",
        "Exempel 1 ",
        "Hur många rätt blir det på enkelraden?",
        "Ändra de förinställda sannolikheterna till ",
        "dina siffror och klicka på beräkna.",
        "",
        "Sannolikheterna anges i procent, heltal ",
        "0-100.",
        "",
        "Supertotokupongen kan ha 14 matcher.",
        "För stryktipset anger du 0 i match nr 14.",
        "",
        "Exempel 2",
        "Hur många vinner av de 5 största ",
        "favoriterna?",
        "Skriv in sannolikheterna för dem och 0 ",
        "för övriga matcher.",
        "",
        "Exempel 3",
        "Du har satt ett villkor i Korvalo.",
        "Hur många av dessa tipstecken går in?",
        "Skriv in sannolikheterna för matcherna ",
        "i villkoret och ange 0 för övriga matcher.",
        "Om du har en halvgardering i villkoret ",
        "räknar du ihop sannolikheterna för båda ",
        "tecknen.",
    };
    EXPECT_EQ(HelpTextLines(), expected);
    // Adds a line break after each line and takes the last one off again, so the panel's text has
    // breaks between its 29 lines and none at the end.
    std::string joined;
    for (const auto line : expected) joined += std::string(line) + "\n";
    joined.pop_back();
    EXPECT_EQ(ControlOf(IdOf(kMemoName)).text, joined);
}

}  // namespace
}  // namespace kvintra::form
