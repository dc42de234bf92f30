#pragma once
// What the window's rules need of a window, and nothing more. Each front end implements it
// with its toolkit's calls; Form1Controller makes every decision and only calls these.
// Controls are named by their ids in the description.
//
// A view reports what its toolkit reports, as its toolkit does: a focus the controller gives
// with Focus() arrives back (Form1Controller::FocusArrived) from within that call, as Qt's
// FocusIn, Win32's WM_SETFOCUS and a page's focusin do, or, while the message is open, once
// it has closed.

#include <cstddef>
#include <string>
#include <string_view>

#include "calc/ReadPercentages.h"
#include "form/ControlId.h"

namespace kvintra::form {

// What a view does once a calculation's figures are all shown.
struct ShownResults {
    ControlId announced;       // the control whose text a screen reader reads out
    std::string announcement;  // what it reads, where the view says it itself (a live region)
    ControlId first, last;     // the block, from its top to its bottom, to bring into view
    FieldTexts coupon;         // the texts the figures are for (a page keeps them in its address)
};

class Form1View {
public:
    // The text the field holds now, in UTF-8.
    virtual std::string FieldText(ControlId field) const = 0;
    virtual void SetCaption(ControlId label, std::string_view text) = 0;
    // Puts `text` (UTF-8) in the field, in place of its text.
    virtual void SetFieldText(ControlId field, std::string_view text) = 0;
    // A modal message box with the title, the text and one OK button. It may return once the
    // user has closed it (a desktop's box runs its own loop) or at once (a page cannot wait);
    // until it closes the window takes no input.
    virtual void ShowMessage(std::string_view title, std::string_view text) = 0;
    // Moves the keyboard focus to the control; asked while the message is open, once it has
    // closed.
    virtual void Focus(ControlId control) = 0;
    // Selects the field's whole text from its end back to its start: typing replaces it, and
    // the caret, with the field's view, is at the start, so that a field too narrow for its
    // text shows its first characters.
    virtual void SelectAll(ControlId field) = 0;
    // Draws the keyboard focus cue (the dotted frame) from now on, as after Tab.
    virtual void ShowFocusCue() = 0;
    // Puts `text` (UTF-16) in place of the field's selection, or at its caret, the caret
    // after it.
    virtual void ReplaceSelection(ControlId field, std::u16string_view text) = 0;
    // A paste refused: the platform's sign of a key that does nothing (a beep, a flash).
    virtual void RefusePaste(ControlId field) = 0;
    // A calculation's figures are all shown: tell the user, in whatever way the platform
    // offers (a screen reader's announcement; on a small screen, the results in view).
    virtual void ResultsShown(const ShownResults& shown) = 0;

protected:
    ~Form1View() = default;
};

}  // namespace kvintra::form
