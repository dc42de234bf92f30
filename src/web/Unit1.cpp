#include "web/Unit1.h"

#include <string>
#include <utility>

#include "form/FieldPaste.h"
#include "form/Form1Layout.h"
#include "form/Form1NarrowLayout.h"

namespace kvintra::web {
namespace {

using emscripten::val;

std::string Pixels(int value) {
    return std::to_string(value) + "px";
}

std::string Colour(form::Rgb rgb) {
    return "rgb(" + std::to_string(rgb.red) + ", " + std::to_string(rgb.green) + ", " +
           std::to_string(rgb.blue) + ")";
}

std::string Face(form::Font font) {
    return '"' + std::string(font.face) + "\", sans-serif";
}

void SetProperty(val& element, const char* name, const std::string& value) {
    element["style"].call<void>("setProperty", std::string(name), value);
}

void SetAttribute(val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

const char* TagOf(form::Kind kind) {
    switch (kind) {
        case form::Kind::Edit:
            return "input";
        case form::Kind::Button:
            return "button";
        case form::Kind::Label:
            return "span";
        case form::Kind::Memo:
        case form::Kind::Shape:
            break;
    }
    return "div";
}

const char* ClassOf(const form::Control& design) {
    switch (design.kind) {
        case form::Kind::Edit:
            return "edit";
        case form::Kind::Button:
            return "button";
        case form::Kind::Memo:
            return "memo";
        case form::Kind::Shape:
            return "shape";
        case form::Kind::Label:
            break;
    }
    if (design.credit) return "label credit";
    return design.align == form::Align::Right ? "label right" : "label";
}

}  // namespace

TForm1::TForm1(val host, std::string decimalSeparator)
    : document_(val::global("document")),
      form_(Create("div", std::string(form::kFormName))),
      message_(val::null()),
      controller_(*this, std::move(decimalSeparator), form::TabAtTheEnds::LeavesTheWindow) {
    SetProperty(form_, "--width", Pixels(form::kClientWidth));
    SetProperty(form_, "--height", Pixels(form::kClientHeight));
    SetProperty(form_, "--cream", Colour(form::kCream));
    SetProperty(form_, "--ink", Colour(form::kBlack));
    SetProperty(form_, "--face", Face(form::kWindowFont));
    SetProperty(form_, "--credit-face", Face(form::kCreditFont));
    SetProperty(form_, "--text-size", Pixels(form::kWindowFont.pixelHeight));
    SetProperty(form_, "--line", Pixels(form::kTextHeight));
    BuildControls();
    BuildMessage();
    host.call<void>("appendChild", form_);
    document_.set("title", std::string(form::kTitle));
    controller_.Start();
}

// Every control from the description, in its order (which is the tab order's too). Its
// designed place goes into custom properties for the wide layout's style sheet, and its
// cell of the narrow arrangement into others for the narrow one.
void TForm1::BuildControls() {
    for (const form::Control& design : form::Controls()) {
        val element = Create(TagOf(design.kind), design.name);
        element.set("className", std::string(ClassOf(design)));
        SetProperty(element, "--left", Pixels(design.rect.left));
        SetProperty(element, "--top", Pixels(design.rect.top));
        SetProperty(element, "--width", Pixels(design.rect.width));
        SetProperty(element, "--height", Pixels(design.rect.height));
        const auto cell = form::NarrowCellOf(design);
        if (cell) {
            SetProperty(element, "--row", std::to_string(cell->row));
            SetProperty(element, "--column", std::to_string(cell->column));
            SetProperty(element, "--span", std::to_string(cell->span));
        }
        switch (design.kind) {
            case form::Kind::Edit: {
                element.set("type", std::string("text"));
                element.set("value", design.text);
                // A keyboard for whole numbers, while the field still takes any text.
                SetAttribute(element, "inputmode", "numeric");
                // Enter moves on, from the last field to the button: it never calculates.
                SetAttribute(element, "enterkeyhint", "next");
                SetAttribute(element, "autocomplete", "off");
                // Typing stops at the limit; a paste past it is refused in Paste.
                SetAttribute(element, "maxlength", std::to_string(form::kFieldLengthLimit));
                SetAttribute(element, "spellcheck", "false");
                break;
            }
            case form::Kind::Button:
                element.set("type", std::string("button"));
                element.set("textContent", design.text);
                break;
            case form::Kind::Memo:
                // Read-only and scrollable, reached by Tab: a labelled region of lines.
                SetAttribute(element, "role", "region");
                element.set("tabIndex", 0);
                for (const std::string_view line : form::HelpTextLines()) {
                    val row = Create("div");
                    row.set("textContent", std::string(line));
                    // A line ending in a space goes on in the next (the flowing layout).
                    if (line.ends_with(' ')) row.set("className", std::string("continues"));
                    element.call<void>("appendChild", row);
                }
                break;
            case form::Kind::Shape:
                SetAttribute(element, "aria-hidden", "true");
                break;
            case form::Kind::Label:
                element.set("textContent", design.text);
                break;
        }
        if (!design.accessibleName.empty()) {
            SetAttribute(element, "aria-label", design.accessibleName);
            if (design.kind == form::Kind::Label) {
                // A figure with its name (the narrow layout shows the name beside it).
                SetAttribute(element, "role", "status");
                SetAttribute(element, "aria-live", "off");
                SetAttribute(element, "data-name", design.accessibleName);
                if (cell && cell->span == 2) {  // a row of its own: it shows its name
                    element["classList"].call<void>("add", std::string("with-name"));
                }
            }
        }
        form_.call<void>("appendChild", element);
    }
    // Tells a screen reader, once per calculation, that the results changed.
    val announcement = Create("div", "Announcement");
    announcement.set("className", std::string("announcement"));
    SetAttribute(announcement, "aria-live", "polite");
    form_.call<void>("appendChild", announcement);
}

// The message: a modal dialog with the title, the text and one OK button.
void TForm1::BuildMessage() {
    message_ = Create("dialog", "Message");
    SetAttribute(message_, "aria-labelledby", "MessageTitle");
    SetAttribute(message_, "aria-describedby", "MessageText");
    val title = Create("h2", "MessageTitle");
    val text = Create("p", "MessageText");
    val ok = Create("button", "MessageOK");
    ok.set("type", std::string("button"));
    ok.set("textContent", std::string("OK"));
    ok.set("autofocus", true);
    message_.call<void>("appendChild", title);
    message_.call<void>("appendChild", text);
    message_.call<void>("appendChild", ok);
    form_.call<void>("appendChild", message_);
}

val TForm1::Create(const char* tag, const std::string& id) const {
    val element = document_.call<val>("createElement", std::string(tag));
    if (!id.empty()) element.set("id", id);
    return element;
}

val TForm1::Element(std::string_view name) const {
    return document_.call<val>("getElementById", std::string(name));
}

void TForm1::FitLabelsToText() {
    for (const form::Control& design : form::Controls()) {
        if (!design.growsToText) continue;
        val element = Element(design.name);
        const form::Rect place = form::GrownToText(design, element["scrollWidth"].as<int>());
        SetProperty(element, "--left", Pixels(place.left));
        SetProperty(element, "--width", Pixels(place.width));
    }
}

void TForm1::Paste(std::string_view field, std::u16string_view pasted) {
    val element = Element(field);
    const int start = element["selectionStart"].as<int>();
    const int end = element["selectionEnd"].as<int>();
    const auto kept =
        static_cast<std::size_t>(element["value"]["length"].as<int>() - (end - start));
    const auto part = form::PastedPart(pasted, kept);
    if (!part) {
        // The field flashes (style.css); the page's script ends the flash.
        element["classList"].call<void>("add", std::string("refused"));
        return;
    }
    element.call<void>("setRangeText", std::u16string(*part), start, end, std::string("end"));
}

void TForm1::MessageClosed() {
    if (pendingFocus_.empty()) return;
    Element(pendingFocus_).call<void>("focus");
    pendingFocus_.clear();
}

std::string TForm1::FieldText(std::size_t row) const {
    return Element(form::EditName(row))["value"].as<std::string>();
}

void TForm1::SetCaption(std::string_view label, std::string_view text) {
    Element(label).set("textContent", std::string(text));
}

// A screen reader reads the mean with its name from the live region; on a narrow screen the
// results are brought into view (the page's script, which knows the layout and the user's
// motion preference).
void TForm1::ResultsShown() {
    const form::Control& mean = form::ControlNamed(form::kMeanLabelName);
    Element("Announcement")
        .set("textContent",
             mean.accessibleName + ": " + Element(mean.name)["textContent"].as<std::string>());
    val bubbling = val::object();
    bubbling.set("bubbles", true);
    val event = val::global("Event").new_(std::string("kvintra-results"), bubbling);
    Element(form::ResultLabelName(form::kResultRows - 1)).call<void>("dispatchEvent", event);
}

// The dialog is modal but does not block: the page goes on, and the focus the controller
// gives next waits until the dialog is closed.
void TForm1::ShowMessage(std::string_view title, std::string_view text) {
    Element("MessageTitle").set("textContent", std::string(title));
    Element("MessageText").set("textContent", std::string(text));
    message_.call<void>("showModal");
}

void TForm1::Focus(std::string_view control) {
    if (message_["open"].as<bool>()) {
        pendingFocus_ = std::string(control);
        return;
    }
    Element(control).call<void>("focus");
}

// From the end back to the start, so that a field too narrow for its text shows its start.
void TForm1::SelectAll(std::string_view field) {
    val element = Element(field);
    const int length = element["value"]["length"].as<int>();
    element.call<void>("setSelectionRange", 0, length, std::string("backward"));
}

void TForm1::ShowFocusCue() {
    form_["classList"].call<void>("add", std::string("focus-cue"));
}

}  // namespace kvintra::web
