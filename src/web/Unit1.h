#pragma once
// Kvintra's window in the browser: a thin view over the shared controller. It builds the
// page's controls from the window's description (each element's id is its designer name),
// and carries out the controller's calls on the DOM through emscripten::val. The page's
// script (kvintra.js) listens for the DOM's events and hands them to the controller
// through the bindings in Bindings.cpp.

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "form/Form1Controller.h"
#include "form/Form1View.h"

namespace kvintra::web {

class TForm1 final : public form::Form1View {
public:
    // Builds the window inside `host` (an element of the page), with the decimal separator
    // of the user's first language.
    TForm1(emscripten::val host, std::string decimalSeparator);

    form::Form1Controller& Controller() { return controller_; }

    // Once the page's fonts are loaded: the labels that grow to their text take their width.
    void FitLabelsToText();
    // A paste into a field: taken as far as it goes, or refused visibly.
    void Paste(std::string_view field, std::u16string_view pasted);
    // The message has been closed: the focus the controller asked for meanwhile is given.
    void MessageClosed();

    // form::Form1View
    std::string FieldText(std::size_t row) const override;
    void SetCaption(std::string_view label, std::string_view text) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void Focus(std::string_view control) override;
    void SelectAll(std::string_view field) override;
    void ShowFocusCue() override;
    void ResultsShown() override;

private:
    void BuildControls();
    void BuildMessage();
    // A new element of the page, with this id unless none is given.
    emscripten::val Create(const char* tag, const std::string& id = {}) const;
    emscripten::val Element(std::string_view name) const;

    emscripten::val document_;
    emscripten::val form_;
    emscripten::val message_;
    std::string pendingFocus_;  // asked for while the message is open
    form::Form1Controller controller_;
};

}  // namespace kvintra::web
