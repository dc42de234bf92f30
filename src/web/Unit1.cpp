#include "web/Unit1.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "form/FieldPaste.h"
#include "form/Form1Layout.h"
#include "web/Page.h"

namespace kvintra::web {

int IndexOf(std::string_view name) {
    const auto& all = form::Controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].name == name) return static_cast<int>(i);
    }
    std::abort();  // a name not in the description: a programming error
}

namespace {

std::string Text(int index) {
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

TForm1::TForm1() : controller_(*this, ".", form::TabAtTheEnds::LeavesTheWindow) {
    const auto& all = form::Controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        page_bind(static_cast<int>(i), all[i].name.data(), all[i].name.size());
    }
    controller_.Start();
}

void TForm1::FitLabelsToText() {
    const auto& all = form::Controls();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!all[i].growsToText) continue;
        const auto index = static_cast<int>(i);
        const form::Rect place = form::GrownToText(all[i], page_scroll_width(index));
        page_set_place(index, place.left, place.width);
    }
}

void TForm1::Paste(int field, std::u16string_view pasted) {
    int start = 0, end = 0, length = 0;
    page_selection(field, &start, &end, &length);
    const auto part = form::PastedPart(pasted, static_cast<std::size_t>(length - (end - start)));
    if (!part) {
        page_refuse(field);
        return;
    }
    page_insert(field, part->data(), part->size());
}

void TForm1::MessageClosed() {
    messageOpen_ = false;
    if (pendingFocus_.empty()) return;
    page_focus(IndexOf(pendingFocus_));
    pendingFocus_.clear();
}

std::string TForm1::FieldText(std::size_t row) const {
    return Text(IndexOf(form::EditName(row)));
}

void TForm1::SetCaption(std::string_view label, std::string_view text) {
    page_set_text(IndexOf(label), text.data(), text.size());
}

// The dialog is modal but does not block: the page goes on, and the focus the controller
// gives next waits until the dialog is closed.
void TForm1::ShowMessage(std::string_view title, std::string_view text) {
    messageOpen_ = true;
    page_show_message(title.data(), title.size(), text.data(), text.size());
}

void TForm1::Focus(std::string_view control) {
    if (messageOpen_) {
        pendingFocus_ = std::string(control);
        return;
    }
    page_focus(IndexOf(control));
}

void TForm1::SelectAll(std::string_view field) {
    page_select_all(IndexOf(field));
}

void TForm1::ShowFocusCue() {
    page_show_focus_cue();
}

// A screen reader reads the mean with its name from the live region; the first figure is
// brought into view where it is not (a phone).
void TForm1::ResultsShown() {
    const form::Control& mean = form::ControlNamed(form::kMeanLabelName);
    const std::string told = mean.accessibleName + ": " + Text(IndexOf(mean.name));
    page_results_shown(IndexOf(form::ResultLabelName(form::kResultRows - 1)), told.data(),
                       told.size());
}

}  // namespace kvintra::web
