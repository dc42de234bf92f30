// What the page's script may call: make the window, and hand it the DOM's events as the
// controller's calls. The names of keys and of focus causes are the DOM's.

#include <emscripten/bind.h>

#include <string>

#include "web/Unit1.h"

namespace kvintra::web {
namespace {

// `key` is KeyboardEvent.key; true when the page must prevent the key's default action.
bool KeyDown(TForm1& form, const std::string& control, const std::string& key, bool shift,
             bool ctrl, bool alt) {
    const form::Key pressed = key == "Enter" ? form::Key::Enter
                              : key == "Tab" ? form::Key::Tab
                                             : form::Key::Other;
    const bool consumed = form.Controller().KeyDown(control, pressed, {shift, ctrl, alt});
    // Enter's default is a click on a button: only the controller decides about that.
    return consumed || pressed == form::Key::Enter;
}

// `cause`: "pointer" (a mouse press on the control), "touch" (a tap on it), anything else
// the keyboard or the program.
void FocusArrived(TForm1& form, const std::string& control, const std::string& cause) {
    form.Controller().FocusArrived(control, cause == "pointer" ? form::FocusCause::Pointer
                                            : cause == "touch" ? form::FocusCause::Touch
                                                               : form::FocusCause::Keyboard);
}

void Click(TForm1& form) {
    form.Controller().Button1Click();
}

void SeparatorChanged(TForm1& form, const std::string& separator) {
    form.Controller().DecimalSeparatorChanged(separator);
}

// `text` as the page holds it, UTF-16: the field rules count its characters so.
void Paste(TForm1& form, const std::string& field, const std::u16string& text) {
    form.Paste(field, text);
}

void Activated(TForm1& form) {
    form.Controller().Activated();
}

void Deactivated(TForm1& form) {
    form.Controller().Deactivated();
}

std::string DecimalSeparator(TForm1& form) {
    return form.Controller().DecimalSeparator();
}

}  // namespace

EMSCRIPTEN_BINDINGS(kvintra) {
    emscripten::class_<TForm1>("TForm1")
        .constructor<emscripten::val, std::string>()
        .function("keyDown", &KeyDown)
        .function("focusArrived", &FocusArrived)
        .function("click", &Click)
        .function("separatorChanged", &SeparatorChanged)
        .function("decimalSeparator", &DecimalSeparator)
        .function("fitLabelsToText", &TForm1::FitLabelsToText)
        .function("paste", &Paste)
        .function("activated", &Activated)
        .function("deactivated", &Deactivated)
        .function("messageClosed", &TForm1::MessageClosed);
}

}  // namespace kvintra::web
