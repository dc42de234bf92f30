// Writes Kvintra's window as HTML, from the window's description, for the site's index.html
// (the build runs it under Node; with --cream, the window's colour for the other files): every
// control in its order, which is the tab order's too, each element's id its designer name, its
// designed place and its cell of the flowing layout in custom properties for the style sheet; the
// message box and the live region. The page then shows the window at its first paint, and the
// module only attaches to it.

#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "form/FieldPaste.h"
#include "form/Form1Layout.h"
#include "form/Form1NarrowLayout.h"

namespace {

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

std::string Face(kvintra::form::Font font) {
    return "'" + std::string(font.face) + "', sans-serif";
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
    switch (design.kind) {
        case Kind::Edit:
            return "edit";
        case Kind::Button:
            return "button";
        case Kind::Memo:
            return "memo";
        case Kind::Shape:
            return "shape";
        case Kind::Label:
            break;
    }
    if (design.credit) return "label credit";
    return design.align == kvintra::form::Align::Right ? "label right" : "label";
}

std::string Element(const Control& design) {
    const auto cell = kvintra::form::NarrowCellOf(design);
    std::string style = "--left:" + Pixels(design.rect.left) + ";--top:" + Pixels(design.rect.top) +
                        ";--width:" + Pixels(design.rect.width) +
                        ";--height:" + Pixels(design.rect.height);
    if (cell) {
        style += ";--row:" + std::to_string(cell->row) +
                 ";--column:" + std::to_string(cell->column) +
                 ";--span:" + std::to_string(cell->span);
    }
    std::string className = ClassOf(design);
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
                         std::to_string(kvintra::form::kFieldLengthLimit) + "\"";
            break;
        case Kind::Button:
            attributes = " type=\"button\"";
            content = Escaped(design.text);
            break;
        case Kind::Memo:
            // Read-only and scrollable, reached by Tab: a labelled region of lines. A line
            // ending in a space goes on in the next (the flowing layout).
            attributes = " role=\"region\" tabindex=\"0\"";
            for (const std::string_view line : kvintra::form::HelpTextLines()) {
                content += line.ends_with(' ') ? "<div class=\"continues\">" : "<div>";
                content += Escaped(line) + "</div>";
            }
            break;
        case Kind::Shape:
            attributes = " aria-hidden=\"true\"";
            break;
        case Kind::Label:
            content = Escaped(design.text);
            if (named) {
                // A figure with its name (the flowing layout shows the name beside it).
                attributes = " role=\"status\" aria-live=\"off\" data-name=\"" +
                             Escaped(design.accessibleName) + "\"";
                if (cell && cell->span == 2) className += " with-name";  // a row of its own
            }
            break;
    }
    if (named) attributes += " aria-label=\"" + Escaped(design.accessibleName) + "\"";
    const std::string tag = TagOf(design.kind);
    std::string html = "<" + tag + " id=\"" + design.name + "\" class=\"" + className +
                       "\" style=\"" + style + "\"" + attributes + ">";
    if (design.kind != Kind::Edit) html += content + "</" + tag + ">";
    return html;
}

}  // namespace

int main(int argc, char** argv) {
    namespace form = kvintra::form;
    // The window's colour alone, as the page's other files want it (#rrggbb).
    if (argc > 1 && std::string_view(argv[1]) == "--cream") {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02x%02x%02x", form::kCream.red, form::kCream.green,
                      form::kCream.blue);
        std::cout << hex;
        return 0;
    }
    std::cout << "<div id=\"" << form::kFormName
              << "\" style=\"--width:" << Pixels(form::kClientWidth)
              << ";--height:" << Pixels(form::kClientHeight) << ";--cream:" << Colour(form::kCream)
              << ";--ink:" << Colour(form::kBlack) << ";--face:" << Face(form::kWindowFont)
              << ";--credit-face:" << Face(form::kCreditFont)
              << ";--text-size:" << Pixels(form::kWindowFont.pixelHeight)
              << ";--line:" << Pixels(form::kTextHeight) << "\">\n";
    for (const Control& design : form::Controls()) std::cout << Element(design) << "\n";
    // Tells a screen reader, once per calculation, that the results changed.
    std::cout << "<div id=\"Announcement\" class=\"announcement\" aria-live=\"polite\"></div>\n";
    // The message: a modal dialog with the title, the text and one OK button.
    std::cout << "<dialog id=\"Message\" aria-labelledby=\"MessageTitle\" "
                 "aria-describedby=\"MessageText\"><h2 id=\"MessageTitle\"></h2>"
                 "<p id=\"MessageText\"></p><button id=\"MessageOK\" type=\"button\" "
                 "autofocus>OK</button></dialog>\n</div>\n";
    return 0;
}
