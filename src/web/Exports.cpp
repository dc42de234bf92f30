// What the page's script calls: start the window, and hand it the page's events as the
// controller's calls. Controls are named by their place in the description (as bound at
// start); texts are in the module's memory, put there by the page through malloc.

#include <cstdlib>
#include <memory>
#include <string>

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

KVINTRA_EXPORT(kvintra_start) void KvintraStart() {
    window = std::make_unique<kvintra::web::TForm1>();
}

// `key`: 1 Enter, 2 Tab, 0 any other. Returns 1 when the page must prevent the key's
// default action.
KVINTRA_EXPORT(kvintra_key_down)
int KvintraKeyDown(int control, int key, int shift, int ctrl, int alt) {
    const form::Key pressed = key == 1   ? form::Key::Enter
                              : key == 2 ? form::Key::Tab
                                         : form::Key::Other;
    const bool consumed =
        window->Controller().KeyDown(IdAt(control), pressed, {shift != 0, ctrl != 0, alt != 0});
    // Enter's default is a click on a button: only the controller decides about that.
    return consumed || pressed == form::Key::Enter ? 1 : 0;
}

// `cause`: 1 a mouse press on the control, 2 a tap on it, 0 the keyboard or the program.
KVINTRA_EXPORT(kvintra_focus_arrived) void KvintraFocusArrived(int control, int cause) {
    window->Controller().FocusArrived(IdAt(control), cause == 1   ? form::FocusCause::Pointer
                                                     : cause == 2 ? form::FocusCause::Touch
                                                                  : form::FocusCause::Keyboard);
}

KVINTRA_EXPORT(kvintra_click) void KvintraClick() {
    window->Controller().Button1Click();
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

KVINTRA_EXPORT(kvintra_activated) void KvintraActivated() {
    window->Controller().Activated();
}

KVINTRA_EXPORT(kvintra_deactivated) void KvintraDeactivated() {
    window->Controller().Deactivated();
}

KVINTRA_EXPORT(kvintra_message_closed) void KvintraMessageClosed() {
    window->MessageClosed();
}
