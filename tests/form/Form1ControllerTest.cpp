// The window's rules on a recording fake view: the behaviour table that every front end
// runs, and what the controller asks of the view, call by call.

#include "form/Form1Controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BehaviourSuite.h"
#include "calc/RunCalculation.h"
#include "form/FieldPaste.h"
#include "form/Form1Layout.h"

namespace kvintra::form {
namespace {

// A window without a toolkit: it holds texts, the focus and a selection, writes down every
// call it gets, and reports a focus it is given back to the controller from within, as every
// toolkit does.
class FakeView final : public Form1View {
public:
    FakeView() {
        for (const Control& c : Controls()) texts[c.name] = c.text;
    }

    std::string FieldText(ControlId field) const override {
        return texts.at(ControlOf(field).name);
    }
    void SetCaption(ControlId label, std::string_view text) override {
        calls.push_back("caption " + ControlOf(label).name + " " + std::string(text));
        texts[ControlOf(label).name] = text;
    }
    void SetFieldText(ControlId field, std::string_view text) override {
        calls.push_back("text " + ControlOf(field).name + " " + std::string(text));
        texts[ControlOf(field).name] = text;
        if (ControlOf(field).name == focus) selected = false;
    }
    void ShowMessage(std::string_view title, std::string_view text) override {
        calls.push_back("message " + std::string(title) + ": " + std::string(text));
        messages.emplace_back(text);
    }
    // A toolkit tells of a focus only when it moves.
    void Focus(ControlId control) override {
        calls.push_back("focus " + ControlOf(control).name);
        if (focus == ControlOf(control).name) return;
        PutFocus(ControlOf(control).name);
        controller->FocusArrived(control, FocusCause::Keyboard);
    }
    void SelectAll(ControlId field) override {
        calls.push_back("select " + ControlOf(field).name);
        if (ControlOf(field).name != focus) return;
        selected = true;
        caretAtStart = true;
    }
    void ShowFocusCue() override {
        calls.push_back("cue");
        focusCue = true;
    }
    void ReplaceSelection(ControlId field, std::u16string_view text) override {  // ASCII
        calls.push_back("replace " + ControlOf(field).name);
        std::string& shown = texts[ControlOf(field).name];
        if (selected) shown.clear();
        selected = false;
        shown.append(text.begin(), text.end());
    }
    void RefusePaste(ControlId field) override {
        calls.push_back("refuse " + ControlOf(field).name);
    }
    void ResultsShown(const ShownResults& shown) override {
        calls.push_back("results shown: " + ControlOf(shown.announced).name + " says \"" +
                        shown.announcement + "\", " + ControlOf(shown.first).name + " to " +
                        ControlOf(shown.last).name + " in view, coupon " + shown.coupon[0] + "…" +
                        shown.coupon[kMatchCount - 1]);
        ++announcements;
    }

    // Where the user's input puts the focus, before the toolkit tells.
    void PutFocus(std::string control) {
        focus = std::move(control);
        selected = false;
    }

    Form1Controller* controller = nullptr;
    std::map<std::string, std::string, std::less<>> texts;
    std::string focus;
    bool selected = false;
    bool caretAtStart = false;  // of a selection
    bool focusCue = false;
    int announcements = 0;
    std::vector<std::string> messages;
    std::vector<std::string> calls;
};

// The behaviour table's hands on the fake: what a toolkit would do with each input, the
// decisions left to the controller.
class FakeDriver final : public behaviour::Driver {
public:
    // Where Tab goes past the last control (Shift+Tab before the first): round, as in a
    // desktop window, or out of the window, as from a page in the browser's tab order.
    enum class TabEnds { GoRound, LeaveTheWindow };

    // The view is told of its controller before the controller starts.
    explicit FakeDriver(TabEnds ends = TabEnds::GoRound)
        : controller((view.controller = &controller, view), separator_), ends_(ends) {
        controller.Start();
    }

    void Enter(Modifiers held) override { KeyDown(Key::Enter, held); }
    // A page's Tab goes through the controller, and the one it leaves to the browser takes
    // the focus out of the window; a desktop toolkit's is its own: to the next control in
    // the tab order, round at the ends (Ctrl+Tab and Alt+Tab are not the window's), the
    // focus cue shown from then on.
    void Tab(Modifiers held) override {
        if (ends_ == TabEnds::LeaveTheWindow) {
            if (!KeyDown(Key::Tab, held)) view.PutFocus(behaviour::kNoFocus);
            return;
        }
        const auto focused = FindControl(view.focus);
        if (!focused || held.control || held.alt) return;
        const auto& order = TabOrder();
        const auto at = static_cast<std::size_t>(std::find(order.begin(), order.end(), *focused) -
                                                 order.begin());
        view.focusCue = true;
        const std::size_t next = held.shift ? at + order.size() - 1 : at + 1;
        Arrive(ControlOf(order[next % order.size()]).name, FocusCause::Keyboard);
    }
    // Key by key, up to the field's length limit, as every toolkit is told.
    void Type(std::string_view text) override {
        if (!FocusedField()) return;
        std::string& field = view.texts[view.focus];
        if (view.selected) field.clear();
        view.selected = false;
        for (const char c : text) {
            if (field.size() < kFieldLengthLimit) field += c;
        }
    }
    void SetText(std::string_view field, std::string_view text) override {
        view.texts[std::string(field)] = text;
    }
    void Click(std::string_view control) override {
        Arrive(control, FocusCause::Pointer);
        if (control == kButtonName) controller.Button1Click();
    }
    void Tap(std::string_view control) override {
        Arrive(control, FocusCause::Touch);
        if (control == kButtonName) controller.Button1Click();
    }
    bool Taps() override { return true; }
    void FocusOn(std::string_view control) override { Arrive(control, FocusCause::Keyboard); }
    void ChangeSeparator(std::string_view separator) override {
        separator_ = separator;
        controller.DecimalSeparatorChanged(separator_);
    }
    void PressOtherKeys() override {
        KeyDown(Key::Other, {});
        KeyDown(Key::Other, {});
    }
    void Invoke(std::string_view) override { controller.Button1Click(); }
    void OpenAndCloseContextMenu() override {
        controller.FocusArrived(IdOf(view.focus), FocusCause::PopupClosed);
    }
    // The toolkit gives the focus back to the control that had it and tells.
    void Reactivate() override {
        const std::string had = view.focus;
        view.PutFocus(behaviour::kNoFocus);
        if (FindControl(had)) Arrive(had, FocusCause::Window);
    }
    void PasteFromClipboard(std::string_view text) override {  // ASCII in the table
        if (!FocusedField()) return;
        const std::u16string pasted(text.begin(), text.end());
        const std::size_t kept = view.selected ? 0 : view.texts[view.focus].size();
        controller.Paste(IdOf(view.focus), pasted, kept);
    }

    std::string FocusName() override { return view.focus; }
    std::string Text(std::string_view control) override { return view.texts[std::string(control)]; }
    std::string SelectedText(std::string_view field) override {
        return view.selected && field == view.focus ? view.texts[std::string(field)] : "";
    }
    bool CaretAtStart(std::string_view field) override {
        return field == view.focus && (!view.selected || view.caretAtStart);
    }
    int MessagesShown() override { return static_cast<int>(view.messages.size()); }
    std::string LastMessage() override { return view.messages.back(); }
    std::optional<int> LastMessageButtons() override { return std::nullopt; }  // no box drawn
    int Announcements() override { return view.announcements; }
    bool FocusCueShown() override { return view.focusCue; }
    std::string DecimalSeparator() override { return separator_; }  // the user's, as set
    bool TabLeavesTheWindow() override { return ends_ == TabEnds::LeaveTheWindow; }

private:
    std::string separator_ = ",";  // the user's (before the controller, which starts with it)

public:
    FakeView view;
    Form1Controller controller;

private:
    // The focus put on a control by the user, and told as the toolkit tells it.
    void Arrive(std::string_view control, FocusCause cause) {
        view.PutFocus(std::string(control));
        controller.FocusArrived(IdOf(control), cause);
    }
    // A key goes to the control with the focus; with none (the focus out of the window),
    // nowhere.
    bool KeyDown(Key key, Modifiers held) {
        const auto focused = FindControl(view.focus);
        return focused && controller.KeyDown(*focused, key, held);
    }
    bool FocusedField() const {
        const auto focused = FindControl(view.focus);
        return focused && FieldRow(*focused);
    }

    TabEnds ends_;
};

class Behaviour : public testing::TestWithParam<behaviour::Case> {};

TEST_P(Behaviour, HoldsOnTheFakeView) {
    SCOPED_TRACE(GetParam().name);
    FakeDriver driver;
    for (const std::string& failure : behaviour::RunCase(driver, GetParam())) {
        ADD_FAILURE() << failure;
    }
}

// The same on a fake view in a page, which Tab leaves at either end.
TEST_P(Behaviour, HoldsOnAFakePage) {
    SCOPED_TRACE(GetParam().name);
    FakeDriver driver(FakeDriver::TabEnds::LeaveTheWindow);
    for (const std::string& failure : behaviour::RunCase(driver, GetParam())) {
        ADD_FAILURE() << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Behaviour, testing::ValuesIn(behaviour::Cases()),
                         [](const auto& param) { return behaviour::TestName(param.index); });

// Call by call: what a front end has to carry out.
TEST(Form1Controller, StartFocusesAndSelectsTheFirstField) {
    FakeDriver driver;
    EXPECT_EQ(driver.view.calls, (std::vector<std::string>{"focus Edit1", "select Edit1"}));
}

TEST(Form1Controller, AClickSetsTheSeventeenCaptionsInOutputOrderThenTellsTheyAreShown) {
    FakeDriver driver;
    FieldTexts texts;
    for (std::size_t row = 0; row < kMatchCount; ++row) {
        texts[row] = driver.view.FieldText(FieldId(row));
    }
    driver.view.calls.clear();
    driver.controller.Button1Click();
    // The calculation's texts (pinned in its own tests), each on its label.
    const auto shown = std::get<ResultTexts>(RunCalculation(texts, ","));
    std::vector<std::string> expected;
    for (std::size_t correct = kOutcomeCount; correct-- > 0;) {
        expected.push_back("caption LR" + std::to_string(correct) + " " + shown[RowText(correct)]);
    }
    expected.push_back("caption Label20 " + shown[kSumText]);
    expected.push_back("caption LMv " + shown[kMeanText]);
    expected.push_back(
        "results shown: LMv says \"Medelvärde, antal rätt: Mv = 6,5\", Label8 to LMv in view, "
        "coupon 50…0");
    EXPECT_EQ(driver.view.calls, expected);
    EXPECT_EQ(driver.view.texts["LR7"], "20,95");
    EXPECT_EQ(driver.view.texts["LMv"], "Mv = 6,5");
}

// Each toolkit tells of the focus it is given from within; the text is selected once.
TEST(Form1Controller, EnterInAFieldMovesOnAndSelectsTheNextFieldOnce) {
    FakeDriver driver;
    for (std::size_t row = 0; row + 1 < kMatchCount; ++row) {
        driver.view.calls.clear();
        EXPECT_FALSE(driver.controller.KeyDown(FieldId(row), Key::Enter, {}));
        const std::string next = EditName(row + 1);
        EXPECT_EQ(driver.view.calls,
                  (std::vector<std::string>{"cue", "focus " + next, "select " + next}));
    }
    driver.view.calls.clear();
    driver.controller.KeyDown(FieldId(kMatchCount - 1), Key::Enter, {true, true, true});
    EXPECT_EQ(driver.view.calls, (std::vector<std::string>{"cue", "focus Button1"}));
}

// Back in the window, the toolkit gives the focus back and tells: the field's text is
// selected, and nothing else is asked of the view.
TEST(Form1Controller, BackInTheWindowAFieldIsSelectedOnce) {
    FakeDriver driver;
    driver.view.calls.clear();
    driver.Reactivate();
    EXPECT_EQ(driver.view.calls, (std::vector<std::string>{"select Edit1"}));
}

TEST(Form1Controller, APasteGoesInAsItsFirstLineOrIsRefusedWhole) {
    struct Paste {
        std::u16string pasted;
        std::size_t kept;
        std::string call;
        std::string text;  // Edit3's text after it, where a paste replaces its selected "50"
    };
    const std::u16string longest(kFieldLengthLimit, u'1');
    const Paste pastes[] = {
        {u"42", 0, "replace Edit3", "42"},
        {u"42\r\n17", 0, "replace Edit3", "42"},
        {std::u16string(u"4\0"
                        "2",
                        3),
         0, "replace Edit3", "4"},
        {u"\n42", 0, "replace Edit3", ""},
        {longest, 0, "replace Edit3", std::string(kFieldLengthLimit, '1')},
        {longest + u"1", 0, "refuse Edit3", "50"},
        {longest.substr(2), 2, "replace Edit3", std::string(kFieldLengthLimit - 2, '1')},
        {longest.substr(1), 2, "refuse Edit3", "50"},
        {longest.substr(1) + u"\n1", 1, "replace Edit3", std::string(kFieldLengthLimit - 1, '1')},
    };
    for (const Paste& paste : pastes) {
        FakeDriver driver;
        driver.controller.KeyDown(FieldId(1), Key::Enter, {});
        driver.view.calls.clear();
        driver.controller.Paste(FieldId(2), paste.pasted, paste.kept);
        EXPECT_EQ(driver.view.calls, (std::vector<std::string>{paste.call}))
            << paste.pasted.size() << " pasted, " << paste.kept << " kept";
        EXPECT_EQ(driver.view.texts["Edit3"], paste.text) << paste.pasted.size() << " pasted";
    }
    FakeDriver driver;
    driver.view.calls.clear();
    driver.controller.Paste(ButtonId(), u"42", 0);
    EXPECT_TRUE(driver.view.calls.empty());
}

// As typed and "Beräkna" pressed; then the focus and selection of a fresh start.
TEST(Form1Controller, AnOpenedCouponFillsTheFieldsAndCalculatesOnce) {
    FakeDriver driver;
    FieldTexts coupon;
    coupon.fill("$32");
    coupon[13] = "0";
    driver.view.calls.clear();
    driver.controller.OpenCoupon(coupon);
    EXPECT_EQ(driver.view.calls.front(), "text Edit1 $32");
    EXPECT_EQ(driver.view.calls[13], "text Edit14 0");
    EXPECT_EQ(std::count_if(driver.view.calls.begin(), driver.view.calls.end(),
                            [](const std::string& call) { return call.starts_with("results"); }),
              1);
    EXPECT_EQ(driver.view.calls.back(), "select Edit1");
    EXPECT_EQ(driver.view.texts["LMv"], "Mv = 6,5");
    EXPECT_EQ(driver.view.focus, "Edit1");
    EXPECT_TRUE(driver.view.selected);
}

TEST(Form1Controller, AnOpenedCouponThatDoesNotCalculateGivesTheOneMessage) {
    FakeDriver driver;
    FieldTexts coupon;
    coupon.fill("50");
    coupon[5] = "abc";
    driver.view.calls.clear();
    driver.controller.OpenCoupon(coupon);
    EXPECT_EQ(driver.view.texts["Edit6"], "abc");
    EXPECT_EQ(driver.view.messages, (std::vector<std::string>{"Felaktig inmatning"}));
    EXPECT_EQ(driver.view.texts["LMv"], "");
    EXPECT_EQ(driver.view.focus, "Button1");
}

TEST(Form1Controller, EveryBadInputGivesTheMessageAndNoCaption) {
    for (const std::string& bad : behaviour::BadInputs()) {
        FakeDriver driver;
        driver.view.texts["Edit7"] = bad;
        driver.view.calls.clear();
        driver.controller.Button1Click();
        EXPECT_EQ(driver.view.calls, (std::vector<std::string>{
                                         "message Kvintra: Felaktig inmatning", "focus Button1"}))
            << bad;
    }
}

TEST(Form1Controller, AClickUsesTheSeparatorItWasLastGiven) {
    FakeDriver driver;
    driver.controller.DecimalSeparatorChanged("\u066B");
    driver.controller.Button1Click();
    EXPECT_EQ(driver.view.texts["LR7"], "20\u066B95");
    EXPECT_EQ(driver.view.texts["LMv"], "Mv = 6\u066B5");
}

TEST(Form1Controller, ARejectedClickShowsTheMessageThenFocusesTheButton) {
    FakeDriver driver;
    driver.view.texts["Edit9"] = "abc";
    driver.view.calls.clear();
    driver.controller.Button1Click();
    EXPECT_EQ(driver.view.calls,
              (std::vector<std::string>{"message Kvintra: Felaktig inmatning", "focus Button1"}));
}

// (Tab as a page hands it on; the browser's own at the ends.)
TEST(Form1Controller, OnlyEnterOnTheButtonAndTabWithinTheWindowAreConsumed) {
    FakeDriver driver;
    const ControlId field = FieldId(2), button = ButtonId(), memo = IdOf(kMemoName);
    EXPECT_FALSE(driver.controller.KeyDown(field, Key::Enter, {}));
    EXPECT_FALSE(driver.controller.KeyDown(field, Key::Other, {}));
    EXPECT_FALSE(driver.controller.KeyDown(button, Key::Other, {}));
    EXPECT_FALSE(driver.controller.KeyDown(button, Key::Enter, {true, false, false}));
    EXPECT_TRUE(driver.controller.KeyDown(button, Key::Enter, {}));
    EXPECT_FALSE(driver.controller.KeyDown(memo, Key::Enter, {}));
    EXPECT_TRUE(driver.controller.KeyDown(field, Key::Tab, {}));
    EXPECT_TRUE(driver.controller.KeyDown(memo, Key::Tab, {true, false, false}));
    EXPECT_FALSE(driver.controller.KeyDown(memo, Key::Tab, {}));
    EXPECT_FALSE(driver.controller.KeyDown(FieldId(0), Key::Tab, {true, false, false}));
    EXPECT_FALSE(driver.controller.KeyDown(field, Key::Tab, {false, true, false}));
}

TEST(Form1Controller, OtherKeysAndFocusOnLabelsAskNothingOfTheView) {
    FakeDriver driver;
    driver.view.calls.clear();
    driver.controller.KeyDown(FieldId(2), Key::Other, {});
    driver.controller.FocusArrived(ButtonId(), FocusCause::Keyboard);
    driver.controller.FocusArrived(FieldId(2), FocusCause::PopupClosed);
    driver.controller.FocusArrived(IdOf("LR3"), FocusCause::Pointer);
    EXPECT_TRUE(driver.view.calls.empty());
}

}  // namespace
}  // namespace kvintra::form
