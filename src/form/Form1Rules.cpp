#include "form/Form1Rules.h"

#include <utility>
#include <variant>

#include "calc/RunCalculation.h"
#include "form/Form1Layout.h"

namespace kvintra::form {

FocusTarget AfterEnterInField(std::size_t field) {
    if (field + 1 < kMatches) return {false, field + 1};
    return {true, 0};
}

bool EnterClicksButton(Modifiers held) {
    return !held.shift && !held.control && !held.alt;
}

ClickOutcome Button1Click(const FieldTexts& texts, std::string_view decimalSeparator) {
    CalculationOutcome outcome = RunCalculation(texts, decimalSeparator);
    ClickOutcome click;
    if (auto* rejection = std::get_if<Rejection>(&outcome)) {
        click.message = std::move(rejection->message);
        return click;
    }
    auto& shown = std::get<ResultTexts>(outcome);
    // Output order: from 14 correct down to 0, then the sum and the mean.
    for (std::size_t correct = kOutcomeCount; correct-- > 0;) {
        click.captions.push_back({ResultLabelName(correct), std::move(shown[RowText(correct)])});
    }
    click.captions.push_back({std::string(kSumLabelName), std::move(shown[kSumText])});
    click.captions.push_back({std::string(kMeanLabelName), std::move(shown[kMeanText])});
    return click;
}

}  // namespace kvintra::form
