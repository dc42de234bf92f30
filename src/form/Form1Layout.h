#pragma once
// Kvintra's window as data, for every front end: each control's designer name, kind, place in
// client pixels at 96 dpi, text, alignment and font; the colours, the grid lines, the tab
// order and the accessible names. The Qt and the Win32 windows and the page build their
// controls from these tables, and the tests of all three read them. Plain C++: no toolkit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Types.h"
#include "form/AppIdentity.h"
#include "form/ControlId.h"

namespace kvintra::form {

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Font {
    std::string_view face;
    int pixelHeight = 0;  // the character height, as a negative LOGFONT height gives it
};

enum class Kind { Label, Edit, Button, Memo, Shape };
enum class Align { Left, Right };
// The kind's name where a text names it (the page's classes, the tests' layout data):
// "label", "edit", "button", "memo", "shape".
std::string_view KindName(Kind kind);

// Where a control stands, for arrangements other than the designed one (the flowing
// layout): a region of the window, the line within it (a header's line, a table's row from
// the top, the sum before the mean, the maker before the address) and its column (1 names,
// 2 values).
enum class Region {
    None,
    InputHeaders,
    Inputs,
    Button,
    ResultHeaders,
    Results,
    Totals,
    Help,
    Credits
};
struct Role {
    Region region = Region::None;
    int line = 0;
    int column = 1;
};

struct Control {
    std::string name{};  // the designer name: "Edit3", "LR14", "Shape5"
    Kind kind = Kind::Label;
    Rect rect{};
    std::string text{};  // caption or initial text, UTF-8
    Align align = Align::Left;
    // Left-aligned labels size themselves to their text: where a face measures wider than
    // the one the layout was made with, they grow to the right instead of clipping.
    bool growsToText = false;
    bool credit = false;           // drawn in the credit font
    std::string accessibleName{};  // what a screen reader says for it; empty: its text
    Role role{};
};

inline constexpr std::string_view kFormName = "Form1";
inline constexpr std::string_view kTitle = app::kDisplayName;
inline constexpr int kClientWidth = 627;
inline constexpr int kClientHeight = 414;
inline constexpr int kDesignDpi = 96;
inline constexpr Rgb kCream{255, 251, 240};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Font kWindowFont{"Tahoma", 11};
inline constexpr Font kCreditFont{"MS Sans Serif", 11};
// Wine's MS Sans Serif (Debian's fonts-wine) is images only, made at 13, 16 and 20 pixels:
// where a face must be drawn from them (a browser draws none at the designed 11), the
// smallest, as Windows picks the nearest.
inline constexpr int kCreditImageSize = 13;
// The window's text height: every label's box is this high, with the baseline 11 pixels
// down, and so is a line of help text.
inline constexpr int kTextHeight = 13;
inline constexpr int kBaseline = 11;
// The tables' rows, a match or a result each, are this far apart.
inline constexpr int kRowPitch = 20;

// Every control, in creation order: each match label just before its field (so that a
// screen reader on Windows names the field after it), the result table, the headers, the
// sum and mean, the grid lines, the button, the help panel and the credits. The fields,
// the button and the help panel come in their tab order.
const std::vector<Control>& Controls();

// The control with this designer name; aborts on an unknown name, which is a programming
// error.
ControlId IdOf(std::string_view name);
// The same for a name from outside the program (a script, a test): none when unknown.
std::optional<ControlId> FindControl(std::string_view name);
const Control& ControlOf(ControlId id);

// The cell a label that grows to its text may take: from the nearest vertical grid line on
// its left to the nearest on its right, in the label's rows (the window's edges where there
// is none), a pixel off the line on the right; its top and height the label's.
Rect TextCell(const Control& label);

// Where a label that grows to its text (Control::growsToText) stands when its text is
// `textWidth` pixels wide at the design's dpi: as designed when the text fits; else wider,
// to the right as far as the next grid line allows, then to the left, never onto a grid
// line while its cell has room. A pixel stays free before the line, for rounding when the
// layout is scaled.
Rect GrownToText(const Control& label, int textWidth);

// Tab order: Edit1 … Edit14, Button1, Memo1.
const std::vector<ControlId>& TabOrder();

std::string EditName(std::size_t row);  // "Edit1" … "Edit14"
ControlId FieldId(std::size_t row);     // Edit1 for row 0
// The row of the field (0 for Edit1); none for any other control.
std::optional<std::size_t> FieldRow(ControlId id);
std::string ResultLabelName(std::size_t correct);  // "LR0" … "LR14"
ControlId ResultLabelId(std::size_t correct);
// The labels of a calculation's texts, in its output order: LR14 … LR0, Label20, LMv.
const std::vector<ControlId>& OutputLabels();
inline constexpr std::string_view kSumLabelName = "Label20";
inline constexpr std::string_view kMeanLabelName = "LMv";
inline constexpr std::string_view kButtonName = "Button1";
inline constexpr std::string_view kMemoName = "Memo1";
ControlId MeanLabelId();
ControlId ButtonId();
ControlId MemoId();

// The help panel's text, one line each; several lines end in a space, as written.
const std::vector<std::string_view>& HelpTextLines();
// Whether help line `line` goes on in the next where the text flows as paragraphs: it ends
// in a space and the next line does not begin a sentence (a heading ending in a space, as
// "Exempel 1 ", stays a line of its own).
bool HelpLineContinues(std::size_t line);

}  // namespace kvintra::form
