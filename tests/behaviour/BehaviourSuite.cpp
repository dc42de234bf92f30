#include "BehaviourSuite.h"

#include <algorithm>
#include <stdexcept>
#include <variant>

#include "calc/RunCalculation.h"
#include "form/FieldPaste.h"
#include "form/Form1Layout.h"

namespace kvintra::behaviour {
namespace {

using form::Modifiers;

const std::string kButton(form::kButtonName);

std::string Edit(std::size_t row) {
    return form::EditName(row);
}

Step Press(Action action, Modifiers held = {}) {
    return {action, {}, {}, held};
}
Step Typed(std::string text) {
    return {Action::Type, {}, std::move(text), {}};
}
Step TextSet(std::string field, std::string text) {
    return {Action::SetText, std::move(field), std::move(text), {}};
}
Step Clicked(std::string control) {
    return {Action::Click, std::move(control), {}, {}};
}
Step Tapped(std::string control) {
    return {Action::Tap, std::move(control), {}, {}};
}
Step FocusedOn(std::string control) {
    return {Action::FocusOn, std::move(control), {}, {}};
}
Step NewSeparator(std::string separator) {
    return {Action::Separator, {}, std::move(separator), {}};
}
Step Invoked(std::string control) {
    return {Action::Invoke, std::move(control), {}, {}};
}
Step FromClipboard(std::string text) {
    return {Action::ClipboardPaste, {}, std::move(text), {}};
}
std::vector<Step> Repeated(const Step& step, std::size_t times) {
    return std::vector<Step>(times, step);
}

// The prefix for a case's name: Modifiers{true, true, false} gives "Shift+Ctrl+", and no modifier
// gives an empty string, so that name begins with a plain "Enter".
std::string Describe(Modifiers held) {
    std::string name;
    if (held.shift) name += "Shift+";
    if (held.control) name += "Ctrl+";
    if (held.alt) name += "Alt+";
    return name;
}

const Modifiers kShift{true, false, false};
const Modifiers kCtrl{false, true, false};
const Modifiers kAlt{false, false, true};

// A case that ends with the focus on `focus`, the table as `table` says and `messages`
// messages seen; what else it checks is set on the result.
Case Expect(std::string name, std::vector<Step> steps, std::string focus,
            Table table = Table::Empty, int messages = 0) {
    Case c;
    c.name = std::move(name);
    c.steps = std::move(steps);
    c.focus = std::move(focus);
    c.table = table;
    c.messages = messages;
    // A calculated or unchanged table is taken to follow one successful calculation, an empty one
    // none. A case with another count must set it after this call, as the second click does with
    // 2.
    c.announced = table == Table::Empty ? 0 : 1;
    return c;
}

std::vector<Case> Build() {
    std::vector<Case> all;

    Case start = Expect("at start the first field has the focus and the defaults", {}, Edit(0));
    start.selection = Selection::Whole;
    for (std::size_t row = 0; row < kMatchCount; ++row) {
        start.texts.emplace_back(Edit(row), form::ControlOf(form::IdOf(Edit(row))).text);
    }
    all.push_back(start);

    Case typed =
        Expect("the first keystroke replaces the first field's text", {Typed("60")}, Edit(0));
    typed.texts = {{Edit(0), "60"}};
    all.push_back(typed);

    // Enter in a field moves on whatever the modifiers, selecting the next field's text and
    // drawing the focus cue; from the last field it reaches the button without calculating.
    for (const Modifiers held : {Modifiers{}, kShift, kCtrl, kAlt}) {
        const std::string enter = Describe(held) + "Enter";
        Case one =
            Expect(enter + " in a field moves to the next", {Press(Action::Enter, held)}, Edit(1));
        one.selection = Selection::Whole;
        one.focusCue = true;
        all.push_back(one);

        Case last = Expect(enter + " in the last field moves to the button",
                           Repeated(Press(Action::Enter, held), kMatchCount), kButton);
        last.focusCue = true;
        all.push_back(last);
    }
    Case fourteenth =
        Expect("Enter thirteen times reaches the last field",
               Repeated(Press(Action::Enter), kMatchCount - 1), Edit(kMatchCount - 1));
    fourteenth.selection = Selection::Whole;
    all.push_back(fourteenth);

    // Enter on the button clicks it only without Shift, Ctrl or Alt.
    all.push_back(Expect("Enter on the button calculates",
                         {FocusedOn(kButton), Press(Action::Enter)}, kButton, Table::Calculated));
    for (const Modifiers held : {kShift, kCtrl, kAlt, Modifiers{true, true, false}}) {
        all.push_back(Expect(Describe(held) + "Enter on the button does not calculate",
                             {FocusedOn(kButton), Press(Action::Enter, held)}, kButton));
    }

    Case coupon = Expect("a coupon typed with Enter after each value, then Enter, calculates", {},
                         kButton, Table::Calculated);
    for (std::size_t row = 0; row < kMatchCount; ++row) {
        coupon.steps.push_back(Typed(row == 2 ? "60" : row + 1 == kMatchCount ? "0" : "50"));
        coupon.steps.push_back(Press(Action::Enter));
    }
    coupon.steps.push_back(Press(Action::Enter));
    coupon.texts = {{Edit(2), "60"}};
    all.push_back(coupon);

    all.push_back(Expect("a click calculates", {Clicked(kButton)}, kButton, Table::Calculated));
    Case again = Expect("a second click with the same fields changes nothing",
                        {Clicked(kButton), Clicked(kButton)}, kButton, Table::Unchanged);
    again.announced = 2;
    all.push_back(again);

    // Bad input: one message, the table as it was, the focus back on the button.
    for (const std::string& bad : BadInputs()) {
        all.push_back(Expect(
            "bad input \"" + bad + "\" gives one message and changes nothing",
            {Clicked(kButton), TextSet(Edit(2), "90"), TextSet(Edit(6), bad), Clicked(kButton)},
            kButton, Table::Unchanged, 1));
    }
    all.push_back(Expect(
        "bad input with Enter on the button gives one message",
        {Clicked(kButton), TextSet(Edit(0), "abc"), FocusedOn(kButton), Press(Action::Enter)},
        kButton, Table::Unchanged, 1));
    all.push_back(Expect("two bad fields before any result: one message, the table stays empty",
                         {TextSet(Edit(0), "abc"), TextSet(Edit(4), "200"), Clicked(kButton)},
                         kButton, Table::Empty, 1));
    // Clicked by the program while a field has the focus: after the message the focus is on
    // the button all the same.
    all.push_back(Expect("bad input, the button invoked from a field: the focus ends on it",
                         {TextSet(Edit(2), "abc"), FocusedOn(Edit(2)), Invoked(kButton)}, kButton,
                         Table::Empty, 1));
    Case invoked = Expect("the button invoked from a field calculates",
                          {FocusedOn(Edit(2)), Invoked(kButton)}, Edit(2), Table::Calculated);
    invoked.focus.clear();  // where a toolkit's invoke leaves the focus is its own
    all.push_back(invoked);

    // Tab goes through the fields, the button and the help panel, and round again, or, from
    // a page, out of it.
    const auto& order = form::TabOrder();
    for (const std::size_t tabs :
         {std::size_t{1}, std::size_t{13}, std::size_t{14}, std::size_t{15}, order.size()}) {
        const std::string& reached = form::ControlOf(order[tabs % order.size()]).name;
        Case tab = Expect(std::to_string(tabs) + " Tab from the first field reach " + reached,
                          Repeated(Press(Action::Tab), tabs), reached);
        if (tabs == order.size()) tab.focusWhereTabLeaves = kNoFocus;
        if (form::FieldRow(form::IdOf(reached))) tab.selection = Selection::Whole;
        tab.focusCue = true;
        all.push_back(tab);
    }
    Case before = Expect("Shift+Tab from the first field goes round to the help panel",
                         {Press(Action::Tab, kShift)}, form::ControlOf(order.back()).name);
    before.focusWhereTabLeaves = kNoFocus;
    all.push_back(before);
    Case back = Expect("Shift+Tab from the button goes back to the last field",
                       {FocusedOn(kButton), Press(Action::Tab, kShift)}, Edit(kMatchCount - 1));
    back.selection = Selection::Whole;
    all.push_back(back);

    // A click into a field puts the cursor where it lands, without selecting.
    Case clickField = Expect("a click into a field selects nothing", {Clicked(Edit(4))}, Edit(4));
    clickField.selection = Selection::None;
    all.push_back(clickField);
    clickField.name = "typing after a click into a field adds to its text";
    clickField.steps.push_back(Typed("7"));
    clickField.texts = {{Edit(4), "507"}};
    all.push_back(clickField);

    // A tap selects: a finger cannot place the cursor with care, and the next figure
    // replaces the old.
    Case tapField = Expect("a tap into a field selects its text", {Tapped(Edit(4))}, Edit(4));
    tapField.selection = Selection::Whole;
    all.push_back(tapField);
    tapField.name = "typing after a tap into a field replaces its text";
    tapField.steps.push_back(Typed("7"));
    tapField.selection = Selection::Unchecked;
    tapField.texts = {{Edit(4), "7"}};
    all.push_back(tapField);
    all.push_back(
        Expect("a tap on the button calculates", {Tapped(kButton)}, kButton, Table::Calculated));

    Case menu = Expect("a field's context menu closed selects nothing",
                       {Clicked(Edit(4)), Press(Action::ContextMenu)}, Edit(4));
    menu.selection = Selection::None;
    all.push_back(menu);

    // Back from another window, the focus is where it was, a field's text selected.
    Case back3 =
        Expect("the focus returns to a field when the window is active again",
               {Press(Action::Tab), Press(Action::Tab), Press(Action::Reactivate)}, Edit(2));
    back3.selection = Selection::Whole;
    all.push_back(back3);
    Case backClicked = Expect("the focus returns to a field clicked into, its text selected",
                              {Clicked(Edit(5)), Press(Action::Reactivate)}, Edit(5));
    backClicked.selection = Selection::Whole;
    all.push_back(backClicked);
    all.push_back(Expect("the focus returns to the button when the window is active again",
                         {Clicked(kButton), Press(Action::Reactivate)}, kButton,
                         Table::Calculated));
    all.push_back(Expect(
        "after the message, the focus returns to the button",
        {TextSet(Edit(2), "abc"), FocusedOn(Edit(2)), Invoked(kButton), Press(Action::Reactivate)},
        kButton, Table::Empty, 1));

    // A paste keeps one line, and one too long is refused whole.
    const std::pair<std::string, std::string> cells[] = {
        {"40\n60", "two lines"}, {"40\r\n", "a Windows line"}, {"40", "a line"}};
    for (const auto& [cell, what] : cells) {
        Case pasted = Expect("a paste of " + what + " keeps the first line",
                             {Press(Action::Tab), FromClipboard(cell), Clicked(kButton)}, kButton,
                             Table::Calculated);
        pasted.texts = {{Edit(1), "40"}};
        all.push_back(pasted);
    }
    Case tooLong = Expect(
        "a paste past the length limit is refused whole",
        {Press(Action::Tab), FromClipboard(std::string(kFieldLengthLimit + 1, '7'))}, Edit(1));
    tooLong.texts = {{Edit(1), "50"}};
    all.push_back(tooLong);
    Case longest = Expect(
        "a paste up to the length limit is taken whole",
        {Press(Action::Tab), FromClipboard(std::string(kFieldLengthLimit - 2, '0') + "42\n")},
        Edit(1));
    longest.texts = {{Edit(1), std::string(kFieldLengthLimit - 2, '0') + "42"}};
    all.push_back(longest);

    // The limit holds for typing too.
    Case full = Expect("typing into a field at the length limit adds nothing",
                       {Press(Action::Tab),
                        FromClipboard(std::string(kFieldLengthLimit - 2, '0') + "42"), Typed("7")},
                       Edit(1));
    full.texts = {{Edit(1), std::string(kFieldLengthLimit - 2, '0') + "42"}};
    all.push_back(full);

    // Only Enter and Tab are the window's; other keys are the field's own.
    Case otherKeys = Expect("Escape and the arrows leave the focus in the field",
                            {Press(Action::Tab), Press(Action::OtherKeys)}, Edit(1));
    otherKeys.texts = {{Edit(1), "50"}};
    all.push_back(otherKeys);

    // The separator is the user's, read again when it changes; shown figures stay until
    // the next click.
    for (const std::string point : {".", ",", "\u066B"}) {
        Case separator =
            Expect("with the separator " + point + " a click shows 20" + point + "95",
                   {NewSeparator(point), Clicked(kButton)}, kButton, Table::Calculated);
        separator.texts = {{"LR7", "20" + point + "95"}, {"LMv", "Mv = 6" + point + "5"}};
        all.push_back(separator);
    }
    all.push_back(Expect("a new separator leaves the shown figures until the next click",
                         {Clicked(kButton), NewSeparator("\u066B")}, kButton, Table::Unchanged));
    return all;
}

// The captions must come in the order of ResultTexts, since RunCase compares the two place by
// place. The loop tests before it decrements, so its body sees kOutcomeCount - 1 down to 0 and
// never a wrapped unsigned value.
std::vector<std::string> Captions(Driver& driver) {
    std::vector<std::string> all;
    for (std::size_t correct = kOutcomeCount; correct-- > 0;) {
        all.push_back(driver.Text(form::ResultLabelName(correct)));
    }
    all.push_back(driver.Text(form::kSumLabelName));
    all.push_back(driver.Text(form::kMeanLabelName));
    return all;
}

void Take(Driver& driver, const Step& step) {
    switch (step.action) {
        case Action::Enter:
            return driver.Enter(step.held);
        case Action::Tab:
            return driver.Tab(step.held);
        case Action::Type:
            return driver.Type(step.text);
        case Action::SetText:
            return driver.SetText(step.control, step.text);
        case Action::Click:
            return driver.Click(step.control);
        case Action::FocusOn:
            return driver.FocusOn(step.control);
        case Action::Separator:
            return driver.ChangeSeparator(step.text);
        case Action::OtherKeys:
            return driver.PressOtherKeys();
        case Action::Invoke:
            return driver.Invoke(step.control);
        case Action::ContextMenu:
            return driver.OpenAndCloseContextMenu();
        case Action::Reactivate:
            return driver.Reactivate();
        case Action::ClipboardPaste:
            return driver.PasteFromClipboard(step.text);
        case Action::Tap:
            return driver.Tap(step.control);
    }
}

// A text as a failure shows it: a long one by its start and its length.
std::string Shown(const std::string& text) {
    // The size is in bytes, not characters: a text of 40 is shown whole, one of 41 as its first 20
    // and "(41 bytes)".
    if (text.size() <= 40) return "\"" + text + "\"";
    return "\"" + text.substr(0, 20) + "…\" (" + std::to_string(text.size()) + " bytes)";
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += (all.empty() ? "" : " | ") + text;
    return all;
}

}  // namespace

// Built on the first call and kept, so references to a case stay good. Build reads kButton, so
// this file's constants must be initialised before that call.
const std::vector<Case>& Cases() {
    static const std::vector<Case> all = Build();
    return all;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// A run of other characters becomes one underscore, so the cases for the separators "." and ","
// would both be called with_the_separator_a_click_shows_20_95; the index in front keeps them
// apart. It also means that `name` is never empty when back() is called. An index past the table
// throws from at().
std::string TestName(std::size_t index) {
    std::string name = std::to_string(index) + "_";
    for (const char c : Cases().at(index).name) {
        // ASCII ranges, so the locale plays no part and the bytes of a character such as U+066B
        // are not plain.
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain) {
            name += c;
        } else if (name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

// Two of these look right on the screen: "50 " ends in a space, and "5O" in the capital letter O,
// not a zero.
const std::vector<std::string>& BadInputs() {
    static const std::vector<std::string> all = {"abc", "200", "-1", "", "50 ", "50,5", "5O"};
    return all;
}

// Reached when a driver that does not override it is given a tap. Throwing keeps that from passing
// for a tap that had no effect.
void Driver::Tap(std::string_view) {
    throw std::logic_error("a tap on a front end without a touch screen");
}

std::string CannotRun(Driver& driver, const Case& c) {
    const bool taps = std::any_of(c.steps.begin(), c.steps.end(),
                                  [](const Step& step) { return step.action == Action::Tap; });
    return taps && !driver.Taps() ? "no touch screen" : "";
}

std::vector<std::string> RunCase(Driver& driver, const Case& c) {
    // Read here for a case without steps, then again before each step, so after the loop it holds
    // the table just before the last one. Table::Unchanged compares with that alone, not with the
    // table at the start.
    std::vector<std::string> before = Captions(driver);
    for (const Step& step : c.steps) {
        before = Captions(driver);
        Take(driver, step);
    }

    std::vector<std::string> failures;
    // Notes a failure and goes on, so one run lists everything that did not hold.
    const auto expect = [&failures](bool holds, const std::string& what) {
        if (!holds) failures.push_back(what);
    };
    const std::string focus = driver.FocusName();
    // Both choices are members of the case, so the reference binds to one of them, not to a
    // temporary. If the one chosen is empty, the focus is not checked.
    const std::string& expectedFocus = driver.TabLeavesTheWindow() && !c.focusWhereTabLeaves.empty()
                                           ? c.focusWhereTabLeaves
                                           : c.focus;
    if (!expectedFocus.empty()) {
        expect(focus == expectedFocus, "focus on " + focus + ", expected " + expectedFocus);
    }
    const auto focused = form::FindControl(focus);
    // A selection is checked only while a field has the focus. Where Tab has left the window, the
    // Whole asked for after a full round of Tabs is passed over.
    if (c.selection != Selection::Unchecked && focused && form::FieldRow(*focused)) {
        const std::string selected = driver.SelectedText(focus);
        const std::string expected = c.selection == Selection::Whole ? driver.Text(focus) : "";
        expect(selected == expected,
               "selected \"" + selected + "\" in " + focus + ", expected \"" + expected + "\"");
        // In an empty field the start and the end are one place, so the caret would prove nothing.
        if (c.selection == Selection::Whole && !expected.empty()) {
            expect(driver.CaretAtStart(focus), "the caret is not at the start of " + focus);
        }
    }

    const std::vector<std::string> shown = Captions(driver);
    std::vector<std::string> expected;
    switch (c.table) {
        case Table::Empty:
            expected.assign(shown.size(), "");
            break;
        case Table::Unchanged:
            expected = before;
            break;
        // The expected figures are worked out from the fields and the separator as they are after
        // all the steps. A Calculated case must therefore change neither after its last
        // calculation. The check is that the window shows what RunCalculation returns, not that
        // the arithmetic is right.
        case Table::Calculated: {
            FieldTexts fields;
            for (std::size_t row = 0; row < kMatchCount; ++row) {
                fields[row] = driver.Text(Edit(row));
            }
            const auto outcome = RunCalculation(fields, driver.DecimalSeparator());
            if (const auto* texts = std::get_if<ResultTexts>(&outcome)) {
                expected.assign(texts->begin(), texts->end());
            } else {
                // `expected` stays empty here while `shown` has at least the sum and the mean, so
                // the comparison below fails too and adds the captions seen.
                failures.push_back("the fields as they read do not calculate");
            }
            break;
        }
    }
    expect(shown == expected, "table shows " + Joined(shown) + ", expected " + Joined(expected));

    const int messages = driver.MessagesShown();
    expect(messages == c.messages,
           std::to_string(messages) + " messages, expected " + std::to_string(c.messages));
    if (messages > 0) {
        const std::string text = driver.LastMessage();
        expect(text == kRejectionMessage, "the message read \"" + text + "\"");
        if (const std::optional<int> buttons = driver.LastMessageButtons()) {
            expect(*buttons == 1,
                   "the message had " + std::to_string(*buttons) + " buttons, not one");
        }
    }
    const int announced = driver.Announcements();
    expect(announced == c.announced, "figures announced " + std::to_string(announced) +
                                         " times, expected " + std::to_string(c.announced));
    if (c.focusCue) expect(driver.FocusCueShown(), "no focus cue");
    for (const auto& [control, text] : c.texts) {
        const std::string actual = driver.Text(control);
        expect(actual == text, control + " reads " + Shown(actual) + ", expected " + Shown(text));
    }
    return failures;
}

}  // namespace kvintra::behaviour
