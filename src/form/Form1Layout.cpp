#include "form/Form1Layout.h"

#include <algorithm>
#include <cstdlib>

namespace kvintra::form {
namespace {

constexpr int kRowPitch = 20;

int RowOffset(std::size_t row) {
    return kRowPitch * static_cast<int>(row);
}

std::string Numbered(std::string_view stem, std::size_t number) {
    return std::string(stem) + std::to_string(number);
}

Control Label(std::string name, Rect rect, std::string text, Role role) {
    Control label;
    label.name = std::move(name);
    label.rect = rect;
    label.text = std::move(text);
    label.growsToText = true;
    label.role = role;
    return label;
}

Control RightLabel(std::string name, Rect rect, std::string text, Role role,
                   std::string accessible = {}) {
    Control label;
    label.name = std::move(name);
    label.rect = rect;
    label.text = std::move(text);
    label.align = Align::Right;
    label.accessibleName = std::move(accessible);
    label.role = role;
    return label;
}

Control Shape(std::string name, Rect rect) {
    Control shape;
    shape.name = std::move(name);
    shape.kind = Kind::Shape;
    shape.rect = rect;
    return shape;
}

std::vector<Control> Build() {
    std::vector<Control> all;

    // Input table, row r = match r + 1. Matches 1–7 are Label1–7, match 8 is Label21 and
    // matches 9–14 are Label26–31.
    constexpr std::array<int, kMatches> matchLabels = {1,  2,  3,  4,  5,  6,  7,
                                                       21, 26, 27, 28, 29, 30, 31};
    for (std::size_t row = 0; row < kMatches; ++row) {
        const int width = row < 9 ? 38 : 44;
        const int line = static_cast<int>(row);
        all.push_back(Label(Numbered("Label", static_cast<std::size_t>(matchLabels[row])),
                            {40, 67 + RowOffset(row), width, kTextHeight},
                            Numbered("Match ", row + 1), {Part::Inputs, line, 1}));
        Control edit;
        edit.name = EditName(row);
        edit.kind = Kind::Edit;
        edit.rect = {109, 65 + RowOffset(row), 35, 21};
        // A thirteen-match coupon is the common case: the fourteenth match starts at 0 %.
        edit.text = row + 1 < kMatches ? "50" : "0";
        edit.accessibleName = Numbered("Match ", row + 1) + ", sannolikhet i procent";
        edit.role = {Part::Inputs, line, 2};
        all.push_back(std::move(edit));
    }

    // Result table, row r = 14 - r correct picks. 14 … 7 correct are Label9–16, 6 … 0
    // correct are Label32–38.
    for (std::size_t row = 0; row < kResultRows; ++row) {
        const std::size_t correct = kResultRows - 1 - row;
        const std::size_t number = row < 8 ? 9 + row : 32 + row - 8;
        const int line = static_cast<int>(row);
        all.push_back(RightLabel(Numbered("Label", number),
                                 {212, 67 + RowOffset(row), 15, kTextHeight},
                                 std::to_string(correct), {Part::Results, line, 1}));
        all.push_back(RightLabel(ResultLabelName(correct),
                                 {248, 67 + RowOffset(row), 50, kTextHeight}, {},
                                 {Part::Results, line, 2}, std::to_string(correct) + " rätt"));
    }

    all.push_back(Label("Label22", {100, 29, 55, 13}, "Sannolikhet", {Part::InputHeaders, 0, 2}));
    all.push_back(Label("Label23", {117, 42, 19, 13}, "[%]", {Part::InputHeaders, 1, 2}));
    all.push_back(Label("Label8", {208, 29, 25, 13}, "Antal", {Part::ResultHeaders, 0, 1}));
    all.push_back(Label("Label18", {212, 42, 18, 13}, "rätt", {Part::ResultHeaders, 1, 1}));
    all.push_back(Label("Label17", {255, 29, 55, 13}, "Sannolikhet", {Part::ResultHeaders, 0, 2}));
    all.push_back(Label("Label19", {272, 42, 19, 13}, "[%]", {Part::ResultHeaders, 1, 2}));
    all.push_back(RightLabel(std::string(kSumLabelName), {245, 368, 50, 13}, {},
                             {Part::Totals, 0, 1}, "Summa i procent"));
    all.push_back(RightLabel(std::string(kMeanLabelName), {231, 392, 67, 13}, {},
                             {Part::Totals, 1, 1}, "Medelvärde, antal rätt"));

    all.push_back(Shape("Shape1", {199, 25, 124, 1}));
    all.push_back(Shape("Shape2", {199, 59, 124, 1}));
    all.push_back(Shape("Shape3", {199, 363, 124, 1}));
    all.push_back(Shape("Shape4", {199, 26, 1, 338}));
    all.push_back(Shape("Shape5", {242, 25, 1, 361}));
    all.push_back(Shape("Shape6", {322, 26, 1, 360}));
    all.push_back(Shape("Shape7", {242, 385, 81, 1}));
    all.push_back(Shape("Shape8", {32, 59, 1, 291}));
    all.push_back(Shape("Shape9", {161, 25, 1, 325}));
    all.push_back(Shape("Shape10", {90, 25, 72, 1}));
    all.push_back(Shape("Shape11", {32, 349, 130, 1}));
    all.push_back(Shape("Shape12", {90, 25, 1, 325}));
    all.push_back(Shape("Shape13", {32, 59, 130, 1}));

    Control button;
    button.name = std::string(kButtonName);
    button.kind = Kind::Button;
    button.rect = {90, 362, 72, 28};
    button.text = "Beräkna";
    button.role = {Part::Button, 0, 2};
    all.push_back(std::move(button));

    Control memo;
    memo.name = std::string(kMemoName);
    memo.kind = Kind::Memo;
    memo.rect = {366, 27, 227, 329};
    for (const std::string_view line : HelpTextLines()) {
        if (!memo.text.empty()) memo.text += '\n';
        memo.text += line;
    }
    memo.accessibleName = "Hjälp";
    memo.role = {Part::Help, 0, 1};
    all.push_back(std::move(memo));

    Control maker =
        Label("Label39", {410, 362, 117, 13}, "Ett program från " + std::string(app::kPublisher),
              {Part::Credits, 0, 1});
    maker.credit = true;
    all.push_back(std::move(maker));
    Control address = Label("Label40", {428, 376, 79, 13},
                            "www." + std::string(app::kPublisherDomain), {Part::Credits, 1, 1});
    address.credit = true;
    all.push_back(std::move(address));
    return all;
}

// The ids of the controls named `nameOf(0)` … `nameOf(count - 1)`.
std::vector<ControlId> IdsOf(std::size_t count, std::string (*nameOf)(std::size_t)) {
    std::vector<ControlId> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back(IdOf(nameOf(i)));
    return ids;
}

}  // namespace

std::string EditName(std::size_t row) {
    return Numbered("Edit", row + 1);
}

ControlId FieldId(std::size_t row) {
    static const std::vector<ControlId> ids = IdsOf(kMatches, EditName);
    return ids.at(row);
}

std::optional<std::size_t> FieldRow(ControlId id) {
    for (std::size_t row = 0; row < kMatches; ++row) {
        if (id == FieldId(row)) return row;
    }
    return std::nullopt;
}

std::string ResultLabelName(std::size_t correct) {
    return Numbered("LR", correct);
}

ControlId ResultLabelId(std::size_t correct) {
    static const std::vector<ControlId> ids = IdsOf(kResultRows, ResultLabelName);
    return ids.at(correct);
}

ControlId MeanLabelId() {
    static const ControlId id = IdOf(kMeanLabelName);
    return id;
}

ControlId ButtonId() {
    static const ControlId id = IdOf(kButtonName);
    return id;
}

const std::vector<ControlId>& OutputLabels() {
    static const std::vector<ControlId> labels = [] {
        std::vector<ControlId> ids;
        for (std::size_t correct = kResultRows; correct-- > 0;) {
            ids.push_back(ResultLabelId(correct));
        }
        ids.push_back(IdOf(kSumLabelName));
        ids.push_back(MeanLabelId());
        return ids;
    }();
    return labels;
}

const std::vector<Control>& Controls() {
    static const std::vector<Control> all = Build();
    return all;
}

std::optional<ControlId> FindControl(std::string_view name) {
    const auto& all = Controls();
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

const Control& ControlNamed(std::string_view name) {
    return ControlOf(IdOf(name));
}

Rect TextCell(const Control& label) {
    const Rect& own = label.rect;
    int leftmost = 0;
    int rightmost = kClientWidth;
    for (const Control& line : Controls()) {
        const Rect& r = line.rect;
        const bool vertical = line.kind == Kind::Shape && r.width == 1;
        if (!vertical || r.top >= own.top + own.height || r.top + r.height <= own.top) {
            continue;
        }
        if (r.left < own.left) {
            leftmost = std::max(leftmost, r.left + 2);
        } else {
            rightmost = std::min(rightmost, r.left - 1);
        }
    }
    return {leftmost, own.top, rightmost - leftmost, own.height};
}

Rect GrownToText(const Control& label, int textWidth) {
    Rect grown = label.rect;
    if (textWidth <= grown.width) return grown;
    grown.width = textWidth;
    const Rect cell = TextCell(label);
    const int rightmost = cell.left + cell.width;
    if (grown.left + grown.width > rightmost) {
        grown.left = std::max(cell.left, rightmost - grown.width);
    }
    return grown;
}

const std::vector<ControlId>& TabOrder() {
    static const std::vector<ControlId> order = [] {
        std::vector<ControlId> ids;
        for (std::size_t row = 0; row < kMatches; ++row) ids.push_back(FieldId(row));
        ids.push_back(ButtonId());
        ids.push_back(IdOf(kMemoName));
        return ids;
    }();
    return order;
}

}  // namespace kvintra::form
