// Writes Kvintra's window from the window's description, for the site (the build runs it
// under Node, once, and reads each part from its file): as HTML for index.html, every
// control in its order, which is the tab order's too, each element's id its designer name,
// with the message box and the live region; the rules that place them, for the style sheet:
// each control's designed place, the cell a growing label may take, and its cell of the
// flowing layout, in custom properties (a style sheet, not style attributes, so that a
// host's strict style policy leaves the layout whole); the media condition of a viewport
// too small for the designed window; the window's colour and the credits' size for the
// other files. The page then shows the window at its first paint, and the module only
// attaches to it.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/FieldPaste.h"
#include "form/Form1Layout.h"
#include "form/Form1NarrowLayout.h"
#include "web/PageParts.h"

namespace {

namespace form = kvintra::form;
using kvintra::form::Control;
using kvintra::form::Kind;

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

std::string Colour(kvintra::form::Rgb rgb) {
    return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " +
           std::to_string(rgb.blue) + ")";
}

// The face's stand-in (style.css), then any: what the text is drawn in until the faces have
// come. A browser may hide text for a while that names a face still loading, whatever its
// font-display; text that names none is drawn at once.
std::string StandIn(kvintra::form::Font font) {
    return "'" + std::string(font.face) + " fallback', sans-serif";
}
// The face, then its stand-in, once the page has the faces (kvintra.js marks it so).
std::string Face(kvintra::form::Font font) {
    return "'" + std::string(font.face) + "', " + StandIn(font);
}

const char* TagOf(Kind kind) {
    switch (kind) {
        case Kind::Edit:
            return "input";
        case Kind::Button:
            return "button";
        case Kind::Label:
            return "span";
        case Kind::Memo:
        case Kind::Shape:
            break;
    }
    return "div";
}

std::string ClassOf(const Control& design) {
    std::string name(kvintra::form::KindName(design.kind));
    if (design.kind != Kind::Label) return name;
    if (design.credit) return name + " credit";
    return design.align == kvintra::form::Align::Right ? name + " right" : name;
}

// A label with a name of its own shows an output: a status, read when it changes.
bool ShowsOutput(const Control& design) {
    return design.kind == Kind::Label && !design.accessibleName.empty();
}

// A custom property and its value.
using Declaration = std::pair<std::string, std::string>;

// The control's custom properties for the style sheet.
std::vector<Declaration> PlaceOf(const Control& design) {
    std::vector<Declaration> place = {{"left", Pixels(design.rect.left)},
                                      {"top", Pixels(design.rect.top)},
                                      {"width", Pixels(design.rect.width)},
                                      {"height", Pixels(design.rect.height)}};
    if (design.growsToText) {
        // Its text from its designed left, moved left as far as needed to stay in its cell.
        const kvintra::form::Rect cell = kvintra::form::TextCell(design);
        place.insert(place.end(), {{"cell-left", Pixels(cell.left)},
                                   {"cell-width", Pixels(cell.width)},
                                   {"indent", Pixels(design.rect.left - cell.left)}});
    }
    if (const auto cell = kvintra::form::NarrowCellOf(design)) {
        // Its grid lines; an end only where the cell is not one row or column (the style
        // sheet's default), and none for the direction a grid line lies in (it spans none).
        const bool across = design.kind == Kind::Shape && cell->row == cell->rowEnd;
        const bool down = design.kind == Kind::Shape && !across;
        place.emplace_back("row", std::to_string(cell->row));
        if (cell->rowEnd != cell->row + 1 && !across) {
            place.emplace_back("row-end", std::to_string(cell->rowEnd));
        }
        place.emplace_back("column", std::to_string(cell->column));
        if (cell->columnEnd != cell->column + 1 && !down) {
            place.emplace_back("column-end", std::to_string(cell->columnEnd));
        }
    }
    return place;
}

std::string Rule(const std::string& selector, const std::vector<Declaration>& declarations) {
    std::string rule = selector + " {\n";
    for (const auto& [name, value] : declarations) rule += "  --" + name + ": " + value + ";\n";
    return rule + "}\n";
}

// The class of the narrow arrangement's part.
const char* PartClass(form::NarrowPart part) {
    switch (part) {
        case form::NarrowPart::Inputs:
            return "inputs";
        case form::NarrowPart::Results:
            return "results";
        case form::NarrowPart::Below:
            break;
    }
    return "below";
}

// The value the control's place gives the property, if it gives it one.
const std::string* ValueOf(const std::vector<Declaration>& place, const std::string& name) {
    for (const Declaration& declaration : place) {
        if (declaration.first == name) return &declaration.second;
    }
    return nullptr;
}

// The most frequent of the counted values, if any was counted.
template <typename Value>
std::optional<std::pair<Value, std::size_t>> MostFrequent(
    const std::map<Value, std::size_t>& counts) {
    const auto most =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (most == counts.end()) return std::nullopt;
    return *most;
}

// The values that the places have in common: each property that every place gives, with
// its most frequent value where two or more give it.
std::vector<Declaration> Shared(const std::vector<std::vector<Declaration>>& places) {
    std::vector<Declaration> shared;
    for (const Declaration& first : places.front()) {
        std::map<std::string, std::size_t> counts;
        for (const auto& place : places) {
            const std::string* value = ValueOf(place, first.first);
            if (value == nullptr) {
                counts.clear();
                break;
            }
            ++counts[*value];
        }
        const auto most = MostFrequent(counts);
        if (most && most->second > 1) shared.emplace_back(first.first, most->first);
    }
    return shared;
}

// The control's kind, as the style sheet selects it. A label that shows an output (a status)
// and one that names or counts stand in columns of their own: they are two kinds.
std::string KindSelector(const Control& design) {
    const std::string kind = "." + std::string(form::KindName(design.kind));
    if (design.kind != Kind::Label) return kind;
    return kind + (ShowsOutput(design) ? "[role=status]" : ":not([role])");
}

// A designed top as its row's in the narrow arrangement: the tables' rows are one apart there
// and kRowPitch apart in the designed window, so a table's tops are their rows' at an offset
// that is the same for a column's controls.
std::string RowTop(int offset) {
    return "calc(var(--row) * " + Pixels(form::kRowPitch) + (offset < 0 ? " - " : " + ") +
           Pixels(std::abs(offset)) + ")";
}

// Where three or more of the places have their tops at one offset from their rows: the top
// that says so, shared, and those places without tops of their own.
std::optional<Declaration> SharedRowTop(std::vector<std::vector<Declaration>>& places,
                                        const std::vector<int>& offsets) {
    if (offsets.size() != places.size()) return std::nullopt;  // not a table's
    std::map<int, std::size_t> counts;
    for (const int offset : offsets) ++counts[offset];
    const auto most = MostFrequent(counts);
    if (!most || most->second < 3) return std::nullopt;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (offsets[i] != most->first) continue;
        std::erase_if(places[i], [](const Declaration& d) { return d.first == "top"; });
    }
    return Declaration{"top", RowTop(most->first)};
}

// Every control's rule. The page's first paint waits for every byte of the sheet, and the
// controls of one kind in one part share most of their values (a column's left and width,
// a row's height, the tops that follow the rows): a value that two or more of them have is
// said once, for the kind in its part, and each control's own rule says only where it
// differs. A property is shared only where every control of the kind has it, so that none
// gains one it lacks (a growing label's cell, the end of a cell that spans more than one
// row).
std::string ControlPlaces() {
    struct Group {
        std::string selector;
        std::vector<const Control*> members;
        std::vector<std::vector<Declaration>> places;
        std::vector<int> rowOffsets;  // each member's designed top less its row's
    };
    std::vector<Group> groups;
    for (const Control& design : form::Controls()) {
        const auto cell = form::NarrowCellOf(design);
        const std::string selector =
            cell ? std::string(".") + PartClass(cell->part) + " > " + KindSelector(design)
                 : "#" + design.name;
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.selector == selector; });
        if (group == groups.end()) group = groups.insert(groups.end(), Group{selector, {}, {}, {}});
        group->members.push_back(&design);
        group->places.push_back(PlaceOf(design));
        if (cell) group->rowOffsets.push_back(design.rect.top - form::kRowPitch * cell->row);
    }
    std::string css;
    for (Group& group : groups) {
        const std::optional<Declaration> rowTop = SharedRowTop(group.places, group.rowOffsets);
        std::vector<Declaration> shared = Shared(group.places);
        if (rowTop) shared.insert(shared.begin(), *rowTop);
        if (!shared.empty()) css += Rule(group.selector, shared);
        for (std::size_t i = 0; i < group.members.size(); ++i) {
            std::vector<Declaration>& place = group.places[i];
            std::erase_if(place, [&](const Declaration& declaration) {
                return std::find(shared.begin(), shared.end(), declaration) != shared.end();
            });
            if (!place.empty()) css += Rule("#" + group.members[i]->name, place);
        }
    }
    return css;
}

// The field a match's name names: the one beside it in its row.
const Control* FieldNamedBy(const Control& label) {
    if (label.kind != Kind::Label || label.role.region != form::Region::Inputs) return nullptr;
    return &form::ControlOf(form::FieldId(static_cast<std::size_t>(label.role.line)));
}

std::string Element(const Control& design) {
    const auto cell = kvintra::form::NarrowCellOf(design);
    const Control* namedField = FieldNamedBy(design);
    std::string className = ClassOf(design);
    if (design.growsToText) className += " grows";
    std::string attributes;
    std::string content;
    const bool named = !design.accessibleName.empty();
    switch (design.kind) {
        case Kind::Edit:
            // A keyboard for whole numbers, while the field still takes any text; Enter
            // moves on, from the last field to the button: it never calculates.
            attributes = " type=\"text\" value=\"" + Escaped(design.text) +
                         "\" inputmode=\"numeric\" enterkeyhint=\"next\" autocomplete=\"off\""
                         " spellcheck=\"false\" maxlength=\"" +
                         std::to_string(kvintra::kFieldLengthLimit) + "\"";
            break;
        case Kind::Button:
            attributes = " type=\"button\"";
            content = Escaped(design.text);
            break;
        case Kind::Memo: {
            // Read-only and scrollable, reached by Tab: a labelled region of lines. A line
            // that goes on in the next is marked so (the flowing layout's paragraphs).
            attributes = " role=\"region\" tabindex=\"0\"";
            const auto& lines = kvintra::form::HelpTextLines();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                content +=
                    kvintra::form::HelpLineContinues(i) ? "<div class=\"continues\">" : "<div>";
                content += Escaped(lines[i]) + "</div>";
            }
            break;
        }
        case Kind::Shape:
            // Across or down: the narrow arrangement sets it on a grid line either way.
            className += cell && cell->row == cell->rowEnd ? " across" : " down";
            attributes = " aria-hidden=\"true\"";
            break;
        case Kind::Label:
            content = Escaped(design.text);
            if (ShowsOutput(design)) attributes = " role=\"status\" aria-live=\"off\"";
            // A match's name is its field's label: a tap on it goes to the field.
            if (namedField) attributes = " for=\"" + namedField->name + "\"";
            break;
    }
    if (named) attributes += " aria-label=\"" + Escaped(design.accessibleName) + "\"";
    const std::string tag = namedField ? "label" : TagOf(design.kind);
    std::string html =
        "<" + tag + " id=\"" + design.name + "\" class=\"" + className + "\"" + attributes + ">";
    if (design.kind != Kind::Edit) html += content + "</" + tag + ">";
    return html;
}

// The window's colour alone, as the page's other files want it (#rrggbb).
std::string Cream() {
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", form::kCream.red, form::kCream.green,
                  form::kCream.blue);
    return hex;
}

// The media condition of a viewport too small for the designed window: narrower than it with
// six pixels each side, or lower than it.
std::string TooSmall() {
    return "(max-width: " + Pixels(form::kClientWidth + 12) +
           "), (max-height: " + Pixels(form::kClientHeight - 1) + ")";
}

std::string Places() {
    std::ostringstream css;
    css << "#" << kvintra::web::PageId("window") << " {\n  --width: " << Pixels(form::kClientWidth)
        << ";\n  --height: " << Pixels(form::kClientHeight)
        << ";\n  --cream: " << Colour(form::kCream) << ";\n  --ink: " << Colour(form::kBlack)
        << ";\n  --credit-size: " << Pixels(form::kCreditImageSize)
        << ";\n  --text-size: " << Pixels(form::kWindowFont.pixelHeight)
        << ";\n  --line: " << Pixels(form::kTextHeight) << ";\n}\n";
    // The faces for the whole page (the notice that takes the window's place names them too).
    css << "html {\n  --face: " << StandIn(form::kWindowFont)
        << ";\n  --credit-face: " << StandIn(form::kCreditFont) << ";\n}\n";
    css << "html.faces {\n  --face: " << Face(form::kWindowFont)
        << ";\n  --credit-face: " << Face(form::kCreditFont) << ";\n}\n";
    css << ControlPlaces();
    return css.str();
}

std::string Window() {
    using kvintra::web::PageId;
    std::ostringstream html;
    html << "<div id=\"" << PageId("window") << "\">\n";
    // Each part of the narrow arrangement in an element of its own (the designed window
    // places the controls as if it were not there), its controls row by row: the headers
    // before the rows they head. The tab order is the same. The two tables share an element
    // too: the result table stays in view beside the input table, and only there.
    for (const form::NarrowPart part :
         {form::NarrowPart::Inputs, form::NarrowPart::Results, form::NarrowPart::Below}) {
        if (part == form::NarrowPart::Inputs) html << "<div class=\"tables\">\n";
        if (part == form::NarrowPart::Below) html << "</div>\n";
        std::vector<const Control*> members;
        for (const Control& design : form::Controls()) {
            const auto cell = form::NarrowCellOf(design);
            if (cell && cell->part == part) members.push_back(&design);
        }
        std::stable_sort(members.begin(), members.end(), [](const Control* a, const Control* b) {
            return form::NarrowCellOf(*a)->row < form::NarrowCellOf(*b)->row;
        });
        html << "<div class=\"part " << PartClass(part) << "\">\n";
        for (const Control* design : members) html << Element(*design) << "\n";
        html << "</div>\n";
    }
    // Tells a screen reader, once per calculation, that the results changed.
    html << "<div id=\"" << PageId("announcement")
         << "\" class=\"announcement\" aria-live=\"polite\"></div>\n";
    // The message: a modal dialog with the title, the text and one OK button.
    html << "<dialog id=\"" << PageId("message") << "\" aria-labelledby=\""
         << PageId("messageTitle") << "\" aria-describedby=\"" << PageId("messageText")
         << "\"><h2 id=\"" << PageId("messageTitle") << "\"></h2><p id=\"" << PageId("messageText")
         << "\"></p><button id=\"" << PageId("messageOk")
         << "\" type=\"button\" autofocus>OK</button></dialog>\n</div>\n";
    return html.str();
}

}  // namespace

// Writes each part into the folder given, a file each.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: page_window FOLDER\n";
        return 2;
    }
    const std::pair<const char*, std::string> parts[] = {
        {"window.html", Window()},
        {"places.css", Places()},
        {"cream", Cream()},
        {"too-small", TooSmall()},
        {"credit-size", std::to_string(form::kCreditImageSize)},
    };
    for (const auto& [name, text] : parts) {
        std::ofstream out(std::string(argv[1]) + "/" + name, std::ios::binary);
        out << text;
        if (!out.flush()) {
            std::cerr << "page_window: cannot write " << name << "\n";
            return 1;
        }
    }
    return 0;
}
