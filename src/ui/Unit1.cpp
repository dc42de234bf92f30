#include "ui/Unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <string>

#include "form/FieldPaste.h"
#include "form/Form1Layout.h"
#include "ui/FrameMargins.h"
#include "ui/QtConversions.h"
#include "ui/WindowFonts.h"

namespace kvintra::qt {
namespace {

// The keys the controller acts on, as it names them; Tab is Qt's own.
form::Key KeyOf(const QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return form::Key::Enter;
        default:
            return form::Key::Other;
    }
}

form::Modifiers ModifiersOf(const QKeyEvent* key) {
    const Qt::KeyboardModifiers held = key->modifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier),
            held.testFlag(Qt::AltModifier)};
}

form::FocusCause CauseOf(Qt::FocusReason reason) {
    switch (reason) {
        case Qt::MouseFocusReason:
            return form::FocusCause::Pointer;
        case Qt::PopupFocusReason:
            return form::FocusCause::PopupClosed;
        case Qt::ActiveWindowFocusReason:
            return form::FocusCause::Window;
        default:
            return form::FocusCause::Keyboard;
    }
}

// The layout's text boxes are 13 pixels high with the baseline 11 pixels down, as the
// design's Tahoma has it. A face with shorter line metrics (the Tahoma of fonts-wine is 11
// pixels: ascent 9, descent 2) would sit 2 pixels high in its box; the label's top margin
// brings its baseline down to where the design has it.
void SitOnTheDesignBaseline(QLabel* label) {
    const int shortBy = form::kBaseline - label->fontMetrics().ascent();
    label->setContentsMargins(0, shortBy > 0 ? shortBy : 0, 0, 0);
}

// See form::Control::growsToText.
void FitWidthToText(QLabel* label, const form::Control& design) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    label->setGeometry(kvintra::qt::ToQRect(form::GrownToText(design, needed)));
}

QLabel* MakeLabel(QWidget* parent, const form::Control& design) {
    auto* label = new QLabel(ToQString(design.text), parent);
    label->setObjectName(ToQString(design.name));
    label->setGeometry(kvintra::qt::ToQRect(design.rect));
    const Qt::Alignment horizontal =
        design.align == form::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    if (design.credit) label->setFont(kvintra::qt::CreditFont());
    SitOnTheDesignBaseline(label);
    if (design.growsToText) FitWidthToText(label, design);
    return label;
}

QWidget* MakeShape(QWidget* parent, const form::Control& design) {
    auto* shape = new QWidget(parent);
    shape->setObjectName(ToQString(design.name));
    shape->setGeometry(kvintra::qt::ToQRect(design.rect));
    QPalette black = shape->palette();
    black.setColor(QPalette::Window, kvintra::qt::ToQColor(form::kBlack));
    shape->setPalette(black);
    shape->setAutoFillBackground(true);
    return shape;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      controller_(*this, DecimalSeparator()) {
    kvintra::qt::RegisterWindowFonts();
    setObjectName(ToQString(form::kFormName));
    setWindowTitle(ToQString(form::kTitle));
    setFixedSize(form::kClientWidth, form::kClientHeight);

    setFont(kvintra::qt::WindowFont());

    QPalette colours = palette();
    colours.setColor(QPalette::Window, kvintra::qt::ToQColor(form::kCream));
    colours.setColor(QPalette::WindowText, kvintra::qt::ToQColor(form::kBlack));
    setPalette(colours);
    setAutoFillBackground(true);

    BuildControls();
    controller_.Start();
}

void TForm1::BuildControls() {
    for (const form::Control& design : form::Controls()) {
        QWidget* made = nullptr;
        switch (design.kind) {
            case form::Kind::Label:
                made = MakeLabel(this, design);
                break;
            case form::Kind::Shape:
                made = MakeShape(this, design);
                break;
            case form::Kind::Edit:
                made = MakeEdit(design);
                break;
            case form::Kind::Button:
                made = MakeButton(design);
                break;
            case form::Kind::Memo:
                made = MakeMemo(design);
                break;
        }
        if (!design.accessibleName.empty()) {
            made->setAccessibleName(ToQString(design.accessibleName));
        }
        controls_.push_back(made);
    }
    // Qt's Tab follows the description's tab order, round at the window's ends.
    const auto& order = form::TabOrder();
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(Widget(order[i - 1]), Widget(order[i]));
    }
}

QWidget* TForm1::Widget(form::ControlId id) const {
    return controls_.at(id.Index());
}

std::optional<form::ControlId> TForm1::IdOf(const QObject* control) const {
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    if (found == controls_.end()) return std::nullopt;
    return form::ControlId(static_cast<std::size_t>(found - controls_.begin()));
}

QLineEdit* TForm1::MakeEdit(const form::Control& design) {
    auto* edit = new QLineEdit(ToQString(design.text), this);
    edit->setObjectName(ToQString(design.name));
    edit->setGeometry(kvintra::qt::ToQRect(design.rect));
    // Typing stops at the limit; a paste is the controller's to take or refuse.
    edit->setMaxLength(static_cast<int>(kFieldLengthLimit));
    // Every paste goes through Paste: by key, from the context menu, by the middle button.
    // A drop would not, and a field has no use for one.
    edit->setAcceptDrops(false);
    edit->installEventFilter(this);
    return edit;
}

QPushButton* TForm1::MakeButton(const form::Control& design) {
    auto* button = new QPushButton(ToQString(design.text), this);
    button->setObjectName(ToQString(design.name));
    button->setGeometry(kvintra::qt::ToQRect(design.rect));
    button->installEventFilter(this);
    // The button takes Enter through the controller, never through Qt's default button.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &TForm1::Button1Click);
    return button;
}

QTextEdit* TForm1::MakeMemo(const form::Control& design) {
    auto* memo = new QTextEdit(this);
    memo->setObjectName(ToQString(design.name));
    memo->setGeometry(kvintra::qt::ToQRect(design.rect));
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setTabChangesFocus(true);
    memo->installEventFilter(this);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setAcceptRichText(false);
    // One line every 13 pixels, the design's text height, whatever the face's own line
    // spacing: then 25 of the 29 lines show and the rest scroll, as designed. The format is
    // set before the text goes in, so the text is laid out once.
    QTextBlockFormat pitch;
    pitch.setLineHeight(form::kTextHeight, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(memo->document());
    cursor.setBlockFormat(pitch);
    cursor.insertText(ToQString(design.text));
    // The panel's own cursor went along with the inserted text; it belongs at the top.
    memo->moveCursor(QTextCursor::Start);
    return memo;
}

void TForm1::CenterOnScreen() {
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!where) return;
    // Before the window is shown Qt knows no frame; the window manager's estimate stands in.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins margins =
        isVisible() ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                               outer.right() - inner.right(), outer.bottom() - inner.bottom())
                    : kvintra::qt::ExpectedFrameMargins(*this);
    const QSize framed = size().grownBy(margins);
    const QRect area = where->availableGeometry();
    // The client area's place, so that the framed window is centred to the pixel.
    setGeometry(QRect({area.x() + (area.width() - framed.width()) / 2 + margins.left(),
                       area.y() + (area.height() - framed.height()) / 2 + margins.top()},
                      size()));
}

void TForm1::Button1Click() {
    controller_.Button1Click();
}

std::string TForm1::FieldText(form::ControlId field) const {
    return qobject_cast<QLineEdit*>(Widget(field))->text().toStdString();
}

// A result's accessible name says which figure it is; its description carries the figure, so
// a screen reader hears both.
void TForm1::SetCaption(form::ControlId label, std::string_view text) {
    auto* shown = qobject_cast<QLabel*>(Widget(label));
    const QString caption = ToQString(text);
    shown->setText(caption);
    shown->setAccessibleDescription(caption);
}

void TForm1::SetFieldText(form::ControlId field, std::string_view text) {
    qobject_cast<QLineEdit*>(Widget(field))->setText(ToQString(text));
}

void TForm1::ShowMessage(std::string_view title, std::string_view text) {
    QMessageBox box(QMessageBox::Warning, ToQString(title), ToQString(text), QMessageBox::Ok, this);
    box.exec();
}

void TForm1::Focus(form::ControlId control) {
    Widget(control)->setFocus(Qt::OtherFocusReason);
}

void TForm1::SelectAll(form::ControlId field) {
    auto* edit = qobject_cast<QLineEdit*>(Widget(field));
    const qsizetype length = edit->text().size();
    edit->setSelection(static_cast<int>(length), -static_cast<int>(length));
}

void TForm1::ShowFocusCue() {
    // What Tab sets: the style then draws the focus frame on the control with the focus.
    setAttribute(Qt::WA_KeyboardFocusChange);
}

void TForm1::ReplaceSelection(form::ControlId field, std::u16string_view text) {
    qobject_cast<QLineEdit*>(Widget(field))
        ->insert(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}

void TForm1::RefusePaste(form::ControlId) {
    QApplication::beep();
}

// A screen reader reads out the label's name and text (its accessible description) on the
// alert; the window shows the whole block always.
void TForm1::ResultsShown(const form::ShownResults& shown) {
    QAccessibleEvent alert(Widget(shown.announced), QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// Each event a control gets, as the controller's call; a paste's goes by PasteEvent.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<form::ControlId> id = IdOf(watched);
    if (!id) return QWidget::eventFilter(watched, event);
    if (auto* field = qobject_cast<QLineEdit*>(watched); field && PasteEvent(field, event)) {
        return true;
    }
    switch (event->type()) {
        case QEvent::FocusIn:
            controller_.FocusArrived(*id, CauseOf(static_cast<QFocusEvent*>(event)->reason()));
            return false;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            return controller_.KeyDown(*id, KeyOf(key), ModifiersOf(key));
        }
        default:
            return QWidget::eventFilter(watched, event);
    }
}

void TForm1::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::LocaleChange:
            controller_.DecimalSeparatorChanged(DecimalSeparator());
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

std::string TForm1::DecimalSeparator() const {
    return locale().decimalPoint().toStdString();
}

}  // namespace kvintra::qt
