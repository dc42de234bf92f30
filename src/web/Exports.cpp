// What the page's script calls: start the window, and hand it the page's events as the
// controller's calls (the boundary is described in Page.h).

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "calc/Types.h"
#include "form/Form1Layout.h"
#include "web/Unit1.h"

#define KVINTRA_EXPORT(name) extern "C" __attribute__((export_name(#name)))

namespace {

std::unique_ptr<kvintra::web::TForm1> window;

// The control at this place in the description; a place the page cannot have bound is a
// programming error.
kvintra::form::ControlId IdAt(int control) {
    const auto index = static_cast<std::size_t>(control);
    if (control < 0 || index >= kvintra::form::Controls().size()) std::abort();
    return kvintra::form::ControlId(index);
}

}  // namespace

namespace form = kvintra::form;

namespace {

// The DOM's names, in the controller's words (Page.h).
form::Key KeyNamed(std::string_view key) {
    if (key == "Enter") return form::Key::Enter;
    if (key == "Tab") return form::Key::Tab;
    return form::Key::Other;
}

form::FocusCause CauseOf(std::string_view pointer) {
    if (pointer == "touch") return form::FocusCause::Touch;
    if (pointer.empty()) return form::FocusCause::Keyboard;
    return form::FocusCause::Pointer;
}

}  // namespace

KVINTRA_EXPORT(kvintra_start)
void KvintraStart(const char* fragment, std::size_t length, const char* separator,
                  std::size_t separatorLength) {
    const std::string_view read(separator, separatorLength);
    window = std::make_unique<kvintra::web::TForm1>(
        std::string_view(fragment, length),
        read.empty() ? kvintra::kFallbackSeparator : std::string(read));
}

KVINTRA_EXPORT(kvintra_key_down)
int KvintraKeyDown(int control, const char* key, std::size_t length, int shift, int ctrl, int alt) {
    const form::Key pressed = KeyNamed({key, length});
    const bool consumed =
        window->Controller().KeyDown(IdAt(control), pressed, {shift != 0, ctrl != 0, alt != 0});
    // A browser's Enter presses the button it is on: only the controller decides that.
    return consumed || pressed == form::Key::Enter ? 1 : 0;
}

KVINTRA_EXPORT(kvintra_focus_arrived)
void KvintraFocusArrived(int control, const char* pointer, std::size_t length) {
    window->Controller().FocusArrived(IdAt(control), CauseOf({pointer, length}));
}

// A click on a control: the button's clicks it (by a pointer, the keyboard's Space, or a
// script); a tap into a field puts the caret where it lands after the focus has come, so
// the tap is told again.
KVINTRA_EXPORT(kvintra_click)
void KvintraClick(int control, const char* pointer, std::size_t length) {
    const form::ControlId id = IdAt(control);
    if (id == form::ButtonId()) {
        window->Controller().Button1Click();
    } else if (form::FieldRow(id) && CauseOf({pointer, length}) == form::FocusCause::Touch) {
        window->Controller().FocusArrived(id, form::FocusCause::Touch);
    }
}

KVINTRA_EXPORT(kvintra_separator_changed)
void KvintraSeparatorChanged(const char* text, std::size_t length) {
    window->Controller().DecimalSeparatorChanged(std::string(text, length));
}

// `kept`: the characters of the field's text outside its selection, in UTF-16 units.
KVINTRA_EXPORT(kvintra_paste)
void KvintraPaste(int control, const char16_t* text, std::size_t length, std::size_t kept) {
    window->Controller().Paste(IdAt(control), {text, length}, kept);
}

KVINTRA_EXPORT(kvintra_message_closed) void KvintraMessageClosed() {
    window->MessageClosed();
}
