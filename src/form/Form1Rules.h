#pragma once
// The window's key rules as plain functions, for the controller: where Enter in a field
// sends the focus, and whether Enter on the button clicks it.

#include <cstddef>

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

}  // namespace kvintra::form
