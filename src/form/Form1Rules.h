#pragma once
// The window's behaviour as plain functions, for every front end: where Enter in a field
// sends the focus, whether Enter on the button clicks it, and what a click does with the
// fourteen field texts. A front end turns its events into these calls and shows the result.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/ReadPercentages.h"

namespace kvintra::form {

// Enter in field `field` (0 for Edit1) moves the focus on, whatever the modifiers: to the
// next field, and from Edit14 to the button. The key is not consumed.
struct FocusTarget {
    bool button = false;
    std::size_t field = 0;  // when not the button
    friend bool operator==(const FocusTarget&, const FocusTarget&) = default;
};
FocusTarget AfterEnterInField(std::size_t field);

// Enter on the button clicks it only without Shift, Ctrl or Alt.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};
bool EnterClicksButton(Modifiers held);

// A click on "Beräkna": either the message to show in a modal box with one OK button, and
// nothing else changes; or the captions to set, in this order (LR14 … LR0, Label20, LMv).
struct Caption {
    std::string name;
    std::string text;
    friend bool operator==(const Caption&, const Caption&) = default;
};
struct ClickOutcome {
    std::optional<std::string> message;
    std::vector<Caption> captions;
};
ClickOutcome Button1Click(const FieldTexts& texts, std::string_view decimalSeparator);

}  // namespace kvintra::form
