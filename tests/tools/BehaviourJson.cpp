// Prints the window's behaviour table as JSON, for the page's tests in the browsers, which
// take its steps and check what it expects as every other front end's tests do:
//   {"noFocus", "clickInsetFromRight", "rejectionMessage", "captions": [the seventeen
//    output labels in output order], "fields": [Edit1 … Edit14],
//    "cases": [{"name", "steps": [{"action", "control", "text", "shift", "ctrl", "alt"}],
//               "focus", "focusWhereTabLeaves", "selection", "table", "messages",
//               "announced", "focusCue", "texts": [[control, text], …]}, …]}
// Actions, selections and tables by their names in BehaviourSuite.h.

#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "BehaviourSuite.h"
#include "calc/RunCalculation.h"
#include "form/Form1Layout.h"

namespace {

using namespace kvintra;
using behaviour::Action;

std::string ActionName(Action action) {
    switch (action) {
        case Action::Enter:
            return "Enter";
        case Action::Tab:
            return "Tab";
        case Action::Type:
            return "Type";
        case Action::SetText:
            return "SetText";
        case Action::Click:
            return "Click";
        case Action::FocusOn:
            return "FocusOn";
        case Action::Separator:
            return "Separator";
        case Action::OtherKeys:
            return "OtherKeys";
        case Action::Invoke:
            return "Invoke";
        case Action::ContextMenu:
            return "ContextMenu";
        case Action::Reactivate:
            return "Reactivate";
        case Action::ClipboardPaste:
            return "ClipboardPaste";
        case Action::Tap:
            return "Tap";
    }
    return "";
}

std::string SelectionName(behaviour::Selection selection) {
    switch (selection) {
        case behaviour::Selection::Unchecked:
            return "Unchecked";
        case behaviour::Selection::Whole:
            return "Whole";
        case behaviour::Selection::None:
            return "None";
    }
    return "";
}

std::string TableName(behaviour::Table table) {
    switch (table) {
        case behaviour::Table::Empty:
            return "Empty";
        case behaviour::Table::Calculated:
            return "Calculated";
        case behaviour::Table::Unchanged:
            return "Unchanged";
    }
    return "";
}

}  // namespace

int main() {
    nlohmann::json captions = nlohmann::json::array();
    for (const form::ControlId label : form::OutputLabels()) {
        captions.push_back(form::ControlOf(label).name);
    }
    nlohmann::json fields = nlohmann::json::array();
    for (std::size_t row = 0; row < kMatchCount; ++row) fields.push_back(form::EditName(row));

    nlohmann::json cases = nlohmann::json::array();
    for (const behaviour::Case& c : behaviour::Cases()) {
        nlohmann::json steps = nlohmann::json::array();
        for (const behaviour::Step& step : c.steps) {
            steps.push_back({{"action", ActionName(step.action)},
                             {"control", step.control},
                             {"text", step.text},
                             {"shift", step.held.shift},
                             {"ctrl", step.held.control},
                             {"alt", step.held.alt}});
        }
        cases.push_back({{"name", c.name},
                         {"steps", steps},
                         {"focus", c.focus},
                         {"focusWhereTabLeaves", c.focusWhereTabLeaves},
                         {"selection", SelectionName(c.selection)},
                         {"table", TableName(c.table)},
                         {"messages", c.messages},
                         {"announced", c.announced},
                         {"focusCue", c.focusCue},
                         {"texts", c.texts}});
    }
    const nlohmann::json all = {{"noFocus", behaviour::kNoFocus},
                                {"clickInsetFromRight", behaviour::kClickInsetFromRight},
                                {"rejectionMessage", std::string(kRejectionMessage)},
                                {"captions", captions},
                                {"fields", fields},
                                {"cases", cases}};
    std::cout << all.dump(1) << '\n';
}
