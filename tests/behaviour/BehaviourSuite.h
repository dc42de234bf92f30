#pragma once
// The window's behaviour as one table of cases, run unchanged against every front end: the
// controller with a recording fake view, the Qt window offscreen, the Win32 window under
// Wine. Each case starts from a new window, takes a few steps as a user would (keys, clicks,
// a paste, a change of the decimal separator) and says what must then hold: where the focus
// is, what is selected, what the table shows, how many messages came up. A front end
// supplies a small Driver; RunCase does the rest and lists what did not hold.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/Form1Rules.h"

namespace kvintra::behaviour {

// What a driver names as the focus when no control of the window has it.
inline const std::string kNoFocus = "(none)";
// How far from a field's right end a click on it lands: where a user clicks to add to its
// text (and a page's driver too, which takes it on its command line).
inline constexpr int kClickInsetFromRight = 4;

enum class Action {
    Enter,      // Enter on the focused control, with `held`
    Tab,        // Tab on the focused control, with `held` (Shift: backwards)
    Type,       // `text` typed into the focused control, key by key
    SetText,    // field `control` given the text `text` by the program: no paste rule
    Click,      // a pointer click on `control` (on a field: near its right end)
    FocusOn,    // the focus put on `control` by the program
    Separator,  // the user's decimal separator changed to `text`, and the change announced
    OtherKeys,  // Escape, then the down arrow, on the focused control
    // The button clicked by the program (an accessibility tool's invoke), the focus left
    // where it is
    Invoke,
    ContextMenu,     // the focused control's context menu opened, then closed with Escape
    Reactivate,      // another window activated, then this one again
    ClipboardPaste,  // `text` put on the clipboard and pasted into the focused control
    Tap,             // a finger's tap on `control` (on a field: near its right end)
};

struct Step {
    Action action;
    std::string control;
    std::string text;
    form::Modifiers held;
};

// Of the focused field. Whole: all its text, the caret at its start.
enum class Selection { Unchecked, Whole, None };

enum class Table {
    Empty,       // nothing shown yet
    Calculated,  // the figures of the fields as they now read, with the current separator
    Unchanged,   // as before the last step
};

struct Case {
    std::string name;
    std::vector<Step> steps;
    // Then:
    std::string focus;
    // Where the focus is instead when Tab at either end leaves the window (a page); kNoFocus:
    // outside it. Empty: as `focus`.
    std::string focusWhereTabLeaves;
    Selection selection = Selection::Unchecked;
    Table table = Table::Empty;
    int messages = 0;
    int announced = 0;      // how often the user was told that figures are shown
    bool focusCue = false;  // checked only when true
    std::vector<std::pair<std::string, std::string>> texts;  // controls that must read so
};

// What a front end's test supplies: the user's hands and eyes on one window.
class Driver {
public:
    virtual ~Driver() = default;
    virtual void Enter(form::Modifiers held) = 0;
    virtual void Tab(form::Modifiers held) = 0;
    virtual void Type(std::string_view text) = 0;
    virtual void SetText(std::string_view field, std::string_view text) = 0;
    virtual void Click(std::string_view control) = 0;
    virtual void FocusOn(std::string_view control) = 0;
    virtual void ChangeSeparator(std::string_view separator) = 0;
    virtual void PressOtherKeys() = 0;
    virtual void Invoke(std::string_view control) = 0;
    virtual void OpenAndCloseContextMenu() = 0;
    virtual void Reactivate() = 0;
    virtual void PasteFromClipboard(std::string_view text) = 0;

    virtual std::string FocusName() = 0;
    virtual std::string Text(std::string_view control) = 0;  // a field's text or a caption
    virtual std::string SelectedText(std::string_view field) = 0;
    // Whether the field's caret (the moving end of its selection) is at its start.
    virtual bool CaretAtStart(std::string_view field) = 0;
    virtual int MessagesShown() = 0;  // since the window opened
    virtual std::string LastMessage() = 0;
    // The buttons of the last message's box, as the toolkit drew it; none where no box is
    // drawn (the fake view), whose message has no buttons to count.
    virtual std::optional<int> LastMessageButtons() = 0;
    virtual int Announcements() = 0;  // since the window opened
    virtual bool FocusCueShown() = 0;
    // The user's separator, as the driver set it or found it: the one the next click uses.
    virtual std::string DecimalSeparator() = 0;
    // Whether Tab past the last control leaves the window, as from a page.
    virtual bool TabLeavesTheWindow() { return false; }
    // A touch screen's tap, where the front end can be given one.
    virtual bool Taps() { return false; }
    virtual void Tap(std::string_view control);
};

const std::vector<Case>& Cases();
// How a test framework prints a case: by its name.
void PrintTo(const Case& c, std::ostream* out);
// A name for case `index` that test frameworks take: letters, digits and underscores.
std::string TestName(std::size_t index);

// Texts that no field accepts, each of a different kind.
const std::vector<std::string>& BadInputs();

// Why `driver` cannot take the case's steps (a tap where it has no touch screen); empty
// when it can.
std::string CannotRun(Driver& driver, const Case& c);

// Runs the case on a new window behind `driver`; returns what did not hold, empty if all did.
std::vector<std::string> RunCase(Driver& driver, const Case& c);

}  // namespace kvintra::behaviour
