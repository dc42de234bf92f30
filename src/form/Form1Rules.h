#pragma once
// The window's key rules as plain functions, for the controller: whether Enter on the
// button clicks it.

namespace kvintra::form {

// Enter on the button clicks it only without Shift, Ctrl or Alt.
struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};
bool EnterClicksButton(Modifiers held);

}  // namespace kvintra::form
