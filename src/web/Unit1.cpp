#include "web/Unit1.h"

#include <string>
#include <utility>

#include "form/CouponAddress.h"
#include "form/Form1Layout.h"
#include "web/Page.h"
#include "web/PageParts.h"

namespace kvintra::web {

namespace {

// What the page knows a control by: its place in the description.
int PageIndex(form::ControlId id) {
    return static_cast<int>(id.Index());
}

std::string Text(form::ControlId control) {
    const int index = PageIndex(control);
    std::string text(64, '\0');
    const std::size_t length = page_text(index, text.data(), text.size());
    if (length > text.size()) {
        text.resize(length);
        page_text(index, text.data(), text.size());
    }
    text.resize(length);
    return text;
}

}  // namespace

TForm1::TForm1(std::string_view fragment, std::string decimalSeparator)
    : controller_(*this, std::move(decimalSeparator)) {
    const auto& all = form::Controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        page_bind(static_cast<int>(i), all[i].name.data(), all[i].name.size());
    }
    for (const PagePart& part : kPageParts) {
        page_bind_part(part.name.data(), part.name.size(), part.id.data(), part.id.size());
    }
    controller_.Start();
    if (const auto coupon = form::CouponOfFragment(fragment)) controller_.OpenCoupon(*coupon);
}

void TForm1::MessageClosed() {
    messageOpen_ = false;
    if (!pendingFocus_) return;
    page_focus(PageIndex(*pendingFocus_));
    pendingFocus_.reset();
}

std::string TForm1::FieldText(form::ControlId field) const {
    return Text(field);
}

void TForm1::SetCaption(form::ControlId label, std::string_view text) {
    page_set_text(PageIndex(label), text.data(), text.size());
}

void TForm1::SetFieldText(form::ControlId field, std::string_view text) {
    page_set_text(PageIndex(field), text.data(), text.size());
}

// The dialog is modal but does not block: the page goes on, and the focus the controller
// gives next waits until the dialog is closed.
void TForm1::ShowMessage(std::string_view title, std::string_view text) {
    messageOpen_ = true;
    page_show_message(title.data(), title.size(), text.data(), text.size());
}

void TForm1::Focus(form::ControlId control) {
    if (messageOpen_) {
        pendingFocus_ = control;
        return;
    }
    page_focus(PageIndex(control));
}

void TForm1::SelectAll(form::ControlId field) {
    page_select_all(PageIndex(field));
}

void TForm1::ShowFocusCue() {
    page_show_focus_cue();
}

void TForm1::ReplaceSelection(form::ControlId field, std::u16string_view text) {
    page_insert(PageIndex(field), text.data(), text.size());
}

void TForm1::RefusePaste(form::ControlId field) {
    page_refuse(PageIndex(field));
}

// The page's live region says the announcement; the block is brought into view where it is
// not whole (a phone); the coupon goes into the page's address.
void TForm1::ResultsShown(const form::ShownResults& shown) {
    const std::string fragment = form::CouponFragment(shown.coupon);
    page_results_shown(PageIndex(shown.first), PageIndex(shown.last), shown.announcement.data(),
                       shown.announcement.size(), fragment.data(), fragment.size());
}

}  // namespace kvintra::web
