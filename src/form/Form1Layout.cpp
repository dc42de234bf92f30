#include "form/Form1Layout.h"

#include <algorithm>
#include <cstdlib>

namespace kvintra::form {
namespace {

int RowOffset(std::size_t row) {
    // Row 13, the last match, lies 260 pixels down: its field ends at 65 + 260 + 21 = 346, just
    // above the line at 349. A new pitch needs new grid line coordinates, which are written out by
    // hand.
    return kRowPitch * static_cast<int>(row);
}

std::string Numbered(std::string_view stem, std::size_t number) {
    return std::string(stem) + std::to_string(number);
}

// A label with a text of its own, left-aligned, growing to its text.
struct Caption {
    std::string_view name;
    Rect rect;
    std::string_view text;
    Role role;
};

// The two tables' headers.
constexpr Caption kHeaders[] = {
    {"Label22", {100, 29, 55, kTextHeight}, "Sannolikhet", {Region::InputHeaders, 0, 2}},
    {"Label23", {117, 42, 19, kTextHeight}, "[%]", {Region::InputHeaders, 1, 2}},
    {"Label8", {208, 29, 25, kTextHeight}, "Antal", {Region::ResultHeaders, 0, 1}},
    {"Label18", {212, 42, 18, kTextHeight}, "rätt", {Region::ResultHeaders, 1, 1}},
    {"Label17", {255, 29, 55, kTextHeight}, "Sannolikhet", {Region::ResultHeaders, 0, 2}},
    {"Label19", {272, 42, 19, kTextHeight}, "[%]", {Region::ResultHeaders, 1, 2}},
};

// The grid lines, one pixel thick, that draw the two tables.
struct GridLine {
    std::string_view name;
    Rect rect;
};
constexpr GridLine kGridLines[] = {
    {"Shape1", {199, 25, 124, 1}},   // top of the result table
    {"Shape2", {199, 59, 124, 1}},   // under the result headers
    {"Shape3", {199, 363, 124, 1}},  // under the last result row
    {"Shape4", {199, 26, 1, 338}},   // the result table's left edge
    {"Shape5", {242, 25, 1, 361}},   // between counts and probabilities, past the sum
    {"Shape6", {322, 26, 1, 360}},   // the result table's right edge, past the sum
    {"Shape7", {242, 385, 81, 1}},   // under the sum
    {"Shape8", {32, 59, 1, 291}},    // the input table's left edge
    {"Shape9", {161, 25, 1, 325}},   // the input table's right edge
    {"Shape10", {90, 25, 72, 1}},    // top of the input column's header
    {"Shape11", {32, 349, 130, 1}},  // under the last input row
    {"Shape12", {90, 25, 1, 325}},   // between the match labels and the fields
    {"Shape13", {32, 59, 130, 1}},   // under the input headers
};

// Input table, row r = match r + 1: matches 1–7 are Label1–7, match 8 is Label21 and
// matches 9–14 are Label26–31.
constexpr std::array<int, kMatchCount> kMatchLabels = {1,  2,  3,  4,  5,  6,  7,
                                                       21, 26, 27, 28, 29, 30, 31};

// The controls the window's rules name, recorded as the description is built.
struct Ids {
    std::array<ControlId, kMatchCount> fields{};
    std::array<ControlId, kOutcomeCount> results{};  // by the number of correct picks
    ControlId sum, mean, button, memo;
};

struct Description {
    std::vector<Control> controls;
    Ids ids;
};

Description Build() {
    Description d;
    const auto add = [&d](Control control) {
        d.controls.push_back(std::move(control));
        // The id is the index just filled. Inserting, removing or sorting controls later would
        // make ids already handed out name other controls.
        return ControlId(d.controls.size() - 1);
    };

    for (std::size_t row = 0; row < kMatchCount; ++row) {
        const int line = static_cast<int>(row);
        // Two-digit numbers get the wider box: row 8 is "Match 9" at 38 pixels, row 9 is "Match
        // 10" at 44.
        add({.name = Numbered("Label", static_cast<std::size_t>(kMatchLabels[row])),
             .rect = {40, 67 + RowOffset(row), row < 9 ? 38 : 44, kTextHeight},
             .text = Numbered("Match ", row + 1),
             .growsToText = true,
             .role = {Region::Inputs, line, 1}});
        // Fields are 21 pixels high on a 20-pixel pitch, so neighbours share one pixel row: the
        // first covers 65 to 85 and the second starts at 85.
        d.ids.fields[row] =
            add({.name = EditName(row),
                 .kind = Kind::Edit,
                 .rect = {109, 65 + RowOffset(row), 35, 21},
                 // A thirteen-match coupon is the common case: the fourteenth starts at 0 %.
                 .text = row + 1 < kMatchCount ? "50" : "0",
                 .accessibleName = Numbered("Match ", row + 1) + ", sannolikhet i procent",
                 .role = {Region::Inputs, line, 2}});
    }

    // Result table, row r = 14 - r correct picks: 14 … 7 correct are Label9–16, 6 … 0
    // correct are Label32–38.
    for (std::size_t row = 0; row < kOutcomeCount; ++row) {
        const std::size_t correct = kOutcomeCount - 1 - row;
        const int line = static_cast<int>(row);
        // The names come in two runs: row 7 gives Label16, row 8 gives 32 + 8 - 8, so Label32, and
        // row 14 gives Label38.
        add({.name = Numbered("Label", row < 8 ? 9 + row : 32 + row - 8),
             .rect = {212, 67 + RowOffset(row), 15, kTextHeight},
             .text = std::to_string(correct),
             .align = Align::Right,
             .role = {Region::Results, line, 1}});
        // Stored by correct picks, not by row: row 0 fills results[14]. The text starts empty.
        d.ids.results[correct] = add({.name = ResultLabelName(correct),
                                      .rect = {248, 67 + RowOffset(row), 50, kTextHeight},
                                      .align = Align::Right,
                                      .accessibleName = std::to_string(correct) + " rätt",
                                      .role = {Region::Results, line, 2}});
    }

    for (const Caption& header : kHeaders) {
        add({.name = std::string(header.name),
             .rect = header.rect,
             .text = std::string(header.text),
             .growsToText = true,
             .role = header.role});
    }
    d.ids.sum = add({.name = std::string(kSumLabelName),
                     .rect = {245, 368, 50, kTextHeight},
                     .align = Align::Right,
                     .accessibleName = "Summa i procent",
                     .role = {Region::Totals, 0, 1}});
    d.ids.mean = add({.name = std::string(kMeanLabelName),
                      .rect = {231, 392, 67, kTextHeight},
                      .align = Align::Right,
                      .accessibleName = "Medelvärde, antal rätt",
                      .role = {Region::Totals, 1, 1}});

    for (const GridLine& line : kGridLines) {
        add({.name = std::string(line.name), .kind = Kind::Shape, .rect = line.rect});
    }

    d.ids.button = add({.name = std::string(kButtonName),
                        .kind = Kind::Button,
                        .rect = {90, 362, 72, 28},
                        .text = "Beräkna",
                        .role = {Region::Button, 0, 2}});

    std::string help;
    for (const std::string_view line : HelpTextLines()) {
        // The separator goes before each line but the first, so blank lines inside the text
        // survive. This needs a non-empty first help line; an empty one would lose its line break.
        if (!help.empty()) help += '\n';
        help += line;
    }
    d.ids.memo = add({.name = std::string(kMemoName),
                      .kind = Kind::Memo,
                      .rect = {366, 27, 227, 329},
                      .text = std::move(help),
                      .accessibleName = "Hjälp",
                      .role = {Region::Help, 0, 1}});

    add({.name = "Label39",
         .rect = {410, 362, 117, kTextHeight},
         .text = "Ett program från " + std::string(app::kPublisher),
         .growsToText = true,
         .credit = true,
         .role = {Region::Credits, 0, 1}});
    add({.name = "Label40",
         .rect = {428, 376, 79, kTextHeight},
         .text = "www." + std::string(app::kPublisherDomain),
         .growsToText = true,
         .credit = true,
         .role = {Region::Credits, 1, 1}});
    return d;
}

const Description& TheDescription() {
    // Initialised on the first call, and only once even with several threads. Build must not call
    // anything that leads back here, such as Controls or FieldId: re-entering the initialisation
    // is undefined behaviour.
    static const Description description = Build();
    return description;
}

const Ids& Named() {
    return TheDescription().ids;
}

}  // namespace

std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Label:
            return "label";
        case Kind::Edit:
            return "edit";
        case Kind::Button:
            return "button";
        case Kind::Memo:
            return "memo";
        case Kind::Shape:
            // Leaves the switch so that the function ends in a return on every path. A new Kind
            // without a case here would be called "shape" too.
            break;
    }
    return "shape";
}

std::string EditName(std::size_t row) {
    return Numbered("Edit", row + 1);
}

ControlId FieldId(std::size_t row) {
    // at() throws std::out_of_range for a row past the last match instead of reading beyond the
    // array.
    return Named().fields.at(row);
}

std::optional<std::size_t> FieldRow(ControlId id) {
    const auto& fields = Named().fields;
    const auto found = std::find(fields.begin(), fields.end(), id);
    if (found == fields.end()) return std::nullopt;
    return static_cast<std::size_t>(found - fields.begin());
}

std::string ResultLabelName(std::size_t correct) {
    return Numbered("LR", correct);
}

ControlId ResultLabelId(std::size_t correct) {
    return Named().results.at(correct);
}

ControlId MeanLabelId() {
    return Named().mean;
}

ControlId ButtonId() {
    return Named().button;
}

ControlId MemoId() {
    return Named().memo;
}

const std::vector<ControlId>& OutputLabels() {
    static const std::vector<ControlId> labels = [] {
        std::vector<ControlId> ids;
        // The decrement sits in the test because the counter is unsigned: the body sees 14 down to
        // 0, and the loop ends when the test finds 0. A condition of correct >= 0 would always
        // hold.
        for (std::size_t correct = kOutcomeCount; correct-- > 0;) {
            ids.push_back(ResultLabelId(correct));
        }
        ids.push_back(Named().sum);
        ids.push_back(MeanLabelId());
        return ids;
    }();
    return labels;
}

const std::vector<Control>& Controls() {
    return TheDescription().controls;
}

std::optional<ControlId> FindControl(std::string_view name) {
    const auto& all = Controls();
    // A linear scan for the exact name; the first match wins, so a second control with the same
    // name could not be found.
    const auto found =
        std::find_if(all.begin(), all.end(), [name](const Control& c) { return c.name == name; });
    if (found == all.end()) return std::nullopt;
    return ControlId(static_cast<std::size_t>(found - all.begin()));
}

ControlId IdOf(std::string_view name) {
    const auto id = FindControl(name);
    if (!id) std::abort();
    return *id;
}

const Control& ControlOf(ControlId id) {
    return Controls().at(id.Index());
}

Rect TextCell(const Control& label) {
    const Rect& own = label.rect;
    int leftmost = 0;
    int rightmost = kClientWidth;
    for (const Control& line : Controls()) {
        const Rect& r = line.rect;
        const bool vertical = line.kind == Kind::Shape && r.width == 1;
        // The ranges are half-open, so a line ending exactly where the label's rows begin does not
        // count. For the sum, in rows 368 to 380, Shape4 ends at 363 and is skipped, while Shape5
        // reaches 385 and counts.
        if (!vertical || r.top >= own.top + own.height || r.top + r.height <= own.top) {
            continue;
        }
        if (r.left < own.left) {
            // One pixel for the line and one left free. For Label9 at 212 the line at 199 gives
            // 201; lines farther left also come here, but max keeps the nearest.
            leftmost = std::max(leftmost, r.left + 2);
        } else {
            // An exclusive end: for Label9 the line at 242 gives 241, so the last usable pixel is
            // 240 and 241 stays free.
            rightmost = std::min(rightmost, r.left - 1);
        }
    }
    return {leftmost, own.top, rightmost - leftmost, own.height};
}

Rect GrownToText(const Control& label, int textWidth) {
    Rect grown = label.rect;
    // A box never shrinks: shorter text keeps the designed place and width.
    if (textWidth <= grown.width) return grown;
    grown.width = textWidth;
    const Rect cell = TextCell(label);
    const int rightmost = cell.left + cell.width;
    // Label22 stands at 100 in a cell from 92 to 160. Text 60 wide ends at 160 and stays; 64 wide
    // would end at 164, so the label moves left to 96. At 70 wide, max stops it at 92 and it runs
    // over on the right, the cell being only 68 wide.
    if (grown.left + grown.width > rightmost) {
        grown.left = std::max(cell.left, rightmost - grown.width);
    }
    return grown;
}

const std::vector<ControlId>& TabOrder() {
    // Built from the recorded ids, so it follows the rows whatever order the controls were created
    // in.
    static const std::vector<ControlId> order = [] {
        std::vector<ControlId> ids;
        for (std::size_t row = 0; row < kMatchCount; ++row) ids.push_back(FieldId(row));
        ids.push_back(ButtonId());
        ids.push_back(MemoId());
        return ids;
    }();
    return order;
}

}  // namespace kvintra::form
