#include "form/Form1Controller.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "calc/RunCalculation.h"
#include "form/FieldPaste.h"
#include "form/Form1Layout.h"

namespace kvintra::form {
namespace {

// The control after (or, backwards, before) `from` in the tab order; none past either end.
std::optional<ControlId> NextInTabOrder(ControlId from, bool backwards) {
    const auto& order = TabOrder();
    const auto found = std::find(order.begin(), order.end(), from);
    if (found == order.end() || found == (backwards ? order.begin() : order.end() - 1)) {
        return std::nullopt;
    }
    return backwards ? *(found - 1) : *(found + 1);
}

// The result block's top: a header of its first line.
ControlId FirstResultHeader() {
    const auto& all = Controls();
    const auto header = std::find_if(all.begin(), all.end(), [](const Control& c) {
        return c.role.region == Region::ResultHeaders && c.role.line == 0;
    });
    return ControlId(static_cast<std::size_t>(header - all.begin()));
}

}  // namespace

Form1Controller::Form1Controller(Form1View& view, std::string decimalSeparator)
    : view_(view), decimalSeparator_(std::move(decimalSeparator)) {}

void Form1Controller::Start() {
    FocusAndSelect(FieldId(0));
}

// A field's text is selected once: by FocusArrived where the focus arrives from within
// Focus (as a toolkit reports it), else here (the control had the focus already, the window
// is not yet shown, or the focus waits for the message to close and is selected again then).
void Form1Controller::FocusAndSelect(ControlId control) {
    selectedOnArrival_ = false;
    view_.Focus(control);
    if (FieldRow(control) && !selectedOnArrival_) view_.SelectAll(control);
}

bool Form1Controller::KeyDown(ControlId control, Key key, Modifiers held) {
    switch (key) {
        case Key::Enter:
            if (control == ButtonId()) {
                if (!EnterClicksButton(held)) return false;
                Button1Click();
                return true;
            }
            // Whatever the modifiers: to the next field, from the last to the button.
            if (FieldRow(control)) MoveFocus(*NextInTabOrder(control, false));
            // The field still sees Enter: the key is not consumed.
            return false;
        case Key::Tab:
            if (held.control || held.alt) return false;
            if (const auto next = NextInTabOrder(control, held.shift)) {
                MoveFocus(*next);
                return true;
            }
            return false;
        case Key::Other:
            return false;
    }
    return false;
}

void Form1Controller::MoveFocus(ControlId control) {
    view_.ShowFocusCue();
    FocusAndSelect(control);
}

void Form1Controller::FocusArrived(ControlId control, FocusCause cause) {
    // A field reached any way but by the mouse has its text selected, so that typing
    // replaces it (a tap too: a finger cannot place the cursor with care); a click puts the
    // cursor where it lands.
    if (!FieldRow(control)) return;
    if (cause == FocusCause::Pointer || cause == FocusCause::PopupClosed) return;
    view_.SelectAll(control);
    selectedOnArrival_ = true;
}

void Form1Controller::Paste(ControlId field, std::u16string_view pasted, std::size_t keptLength) {
    if (!FieldRow(field)) return;
    if (const auto part = PastedPart(pasted, keptLength)) {
        view_.ReplaceSelection(field, *part);
    } else {
        view_.RefusePaste(field);
    }
}

void Form1Controller::OpenCoupon(const FieldTexts& texts) {
    for (std::size_t row = 0; row < kMatchCount; ++row)
        view_.SetFieldText(FieldId(row), texts[row]);
    if (Calculate()) FocusAndSelect(FieldId(0));
}

void Form1Controller::Button1Click() {
    Calculate();
}

bool Form1Controller::Calculate() {
    FieldTexts texts;
    for (std::size_t row = 0; row < kMatchCount; ++row) texts[row] = view_.FieldText(FieldId(row));
    const CalculationOutcome outcome = RunCalculation(texts, decimalSeparator_);
    if (const auto* rejection = std::get_if<Rejection>(&outcome)) {
        view_.ShowMessage(kTitle, rejection->message);
        view_.Focus(ButtonId());
        return false;
    }
    // In output order, each text on its label.
    const auto& shown = std::get<ResultTexts>(outcome);
    const auto& labels = OutputLabels();
    for (std::size_t i = 0; i < shown.size(); ++i) view_.SetCaption(labels[i], shown[i]);
    // A screen reader reads the mean with its name; the block, from its headers down to the
    // mean, is what must be in view.
    const ControlId mean = MeanLabelId();
    view_.ResultsShown({mean, ControlOf(mean).accessibleName + ": " + shown[kMeanText],
                        FirstResultHeader(), mean, texts});
    return true;
}

void Form1Controller::DecimalSeparatorChanged(std::string separator) {
    decimalSeparator_ = std::move(separator);
}

}  // namespace kvintra::form
