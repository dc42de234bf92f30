#pragma once
// What the window's rules need of a window, and nothing more. Each front end implements it
// with its toolkit's calls; Form1Controller makes every decision and only calls these.
// Controls are named by their ids in the description.

#include <cstddef>
#include <string>
#include <string_view>

#include "form/ControlId.h"

namespace kvintra::form {

class Form1View {
public:
    // The text field `row` holds now (0 for Edit1), in UTF-8.
    virtual std::string FieldText(std::size_t row) const = 0;
    virtual void SetCaption(ControlId label, std::string_view text) = 0;
    // A modal message box with the title, the text and one OK button; returns once the user
    // has closed it.
    virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
    // Moves the keyboard focus to the control.
    virtual void Focus(ControlId control) = 0;
    // Selects the field's whole text, so that typing replaces it.
    virtual void SelectAll(ControlId field) = 0;
    // Draws the keyboard focus cue (the dotted frame) from now on, as after Tab.
    virtual void ShowFocusCue() = 0;
    // A calculation's figures are all shown: tell the user, in whatever way the platform
    // offers (a screen reader's announcement of the mean; on a small screen, the results
    // brought into view).
    virtual void ResultsShown() = 0;

protected:
    ~Form1View() = default;
};

}  // namespace kvintra::form
