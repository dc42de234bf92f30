#pragma once
// Everything Kvintra's window does that no toolkit does, written once for every front end:
// the start-up focus, Enter, what a click on "Beräkna" shows and announces, the decimal
// separator the next click uses, what a paste puts in a field, and when a field's text is
// selected or the focus cue shown. A front end turns its toolkit's events into these calls
// and carries out the Form1View calls that come back; it decides nothing itself.
//
// Tab and Shift+Tab (in the tab order of Form1Layout.h), where Tab goes at the window's ends,
// and the focus's return when the window is active again are each toolkit's own: a view sets
// its toolkit's tab order from the description and reports the focus as it arrives. Only a
// page hands Tab to KeyDown: WebKit selects a field's text from its start to its end when
// its own Tab arrives, after the page has been told, which loses the designed selection.
//
// Every field holds at most kFieldLengthLimit characters (calc/Types.h), typed or
// pasted: a view gives its toolkit that limit for typing, and hands every paste to Paste.

#include <string>
#include <string_view>

#include "form/Form1Rules.h"
#include "form/Form1View.h"

namespace kvintra::form {

// How the focus reached a control, as far as the toolkit can tell.
enum class FocusCause {
    Keyboard,     // Tab, Enter, or the program moving it
    Pointer,      // a click into the control with a mouse
    Touch,        // a tap into the control on a touch screen
    PopupClosed,  // back from a context menu opened in the control
    Window,       // the window became active: at start-up, or back from another window
};

// The keys the window acts on; every other key is the control's or the toolkit's own.
enum class Key { Enter, Tab, Other };

class Form1Controller {
public:
    Form1Controller(Form1View& view, std::string decimalSeparator);

    // The window is built: the first field has the focus, with its text selected.
    void Start();

    // A key pressed in `control`; true when the window used it up and the control must not
    // see it. Tab (a page's) goes to the next control in the tab order, Shift+Tab to the one
    // before; at either end, and with Ctrl or Alt, it is the browser's. Enter in a field moves the
    // focus on and is not used up: a field's own Enter does nothing. Where a toolkit's Enter does
    // something of its own (a page's Enter presses the button it is on, or sends a form), the view
    // keeps that default from every Enter: only this decides whether Enter clicks the button.
    bool KeyDown(ControlId control, Key key, Modifiers held);

    void FocusArrived(ControlId control, FocusCause cause);

    // A paste of `pasted` (UTF-16, as the clipboard has it) into `field`, whose own text
    // keeps `keptLength` characters (all but its selection): its first line goes in place
    // of the selection, or the whole paste is refused when the field would pass its limit.
    void Paste(ControlId field, std::u16string_view pasted, std::size_t keptLength);

    // A coupon opened (from a page's address): its texts in the fields and calculated, as if
    // typed and "Beräkna" pressed; then the focus and selection as at start-up, or, after the
    // message, on the button.
    void OpenCoupon(const FieldTexts& texts);

    // "Beräkna": the fourteen texts through the calculation, then either the captions in
    // output order or the message, after which the focus is on the button.
    void Button1Click();

    // The user's decimal separator changed; the next click uses the new one, and the figures
    // already shown stay as they are.
    void DecimalSeparatorChanged(std::string separator);

private:
    void MoveFocus(ControlId control);
    void FocusAndSelect(ControlId control);
    bool Calculate();  // false when the message was shown

    Form1View& view_;
    std::string decimalSeparator_;
    bool selectedOnArrival_ = false;  // FocusArrived selected the field's text
};

}  // namespace kvintra::form
