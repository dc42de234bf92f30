#pragma once
// Kvintra's window in the browser: a thin view over the shared controller. The page holds
// the window's controls, written into index.html from the description; this view carries out
// the controller's calls on them through the page's few imported functions (Page.h), and the
// page's events come in through the module's exported functions (Exports.cpp).

#include <optional>
#include <string>
#include <string_view>

#include "form/Form1Controller.h"
#include "form/Form1View.h"

namespace kvintra::web {

class TForm1 final : public form::Form1View {
public:
    // Attaches to the page's controls, and opens the coupon the page's address holds in
    // `fragment` (none: the defaults); the decimal separator is the page's, as read.
    TForm1(std::string_view fragment, std::string decimalSeparator);

    form::Form1Controller& Controller() { return controller_; }

    // The message has been closed: the focus the controller asked for meanwhile is given.
    void MessageClosed();

    // form::Form1View
    std::string FieldText(form::ControlId field) const override;
    void SetCaption(form::ControlId label, std::string_view text) override;
    void SetFieldText(form::ControlId field, std::string_view text) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void Focus(form::ControlId control) override;
    void SelectAll(form::ControlId field) override;
    void ShowFocusCue() override;
    void ReplaceSelection(form::ControlId field, std::u16string_view text) override;
    void RefusePaste(form::ControlId field) override;
    void ResultsShown(const form::ShownResults& shown) override;

private:
    bool messageOpen_ = false;
    std::optional<form::ControlId> pendingFocus_;  // asked for while the message is open
    form::Form1Controller controller_;
};

}  // namespace kvintra::web
