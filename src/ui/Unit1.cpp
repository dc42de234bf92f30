#include "ui/Unit1.h"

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
#include <climits>
#include <string>

#include "form/Form1Layout.h"
#include "form/Form1Rules.h"
#include "ui/FormEdge.h"
#include "ui/FrameMargins.h"
#include "ui/WindowFonts.h"

namespace {

namespace form = kvintra::form;
using kvintra::ToQString;

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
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
void FitWidthToText(QLabel* label) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed > label->width()) label->resize(needed, label->height());
}

QLabel* MakeLabel(QWidget* parent, const form::Control& design) {
    auto* label = new QLabel(ToQString(design.text), parent);
    label->setObjectName(ToQString(design.name));
    label->setGeometry(kvintra::ToQRect(design.rect));
    const Qt::Alignment horizontal =
        design.align == form::Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    if (design.credit) label->setFont(kvintra::CreditFont());
    SitOnTheDesignBaseline(label);
    if (design.growsToText) FitWidthToText(label);
    return label;
}

QWidget* MakeShape(QWidget* parent, const form::Control& design) {
    auto* shape = new QWidget(parent);
    shape->setObjectName(ToQString(design.name));
    shape->setGeometry(kvintra::ToQRect(design.rect));
    QPalette black = shape->palette();
    black.setColor(QPalette::Window, kvintra::ToQColor(form::kBlack));
    shape->setPalette(black);
    shape->setAutoFillBackground(true);
    return shape;
}

// A result's accessible name says which figure it is; its description carries the figure, so
// a screen reader hears both.
void SetCaption(QLabel* label, const std::string& text) {
    const QString caption = QString::fromStdString(text);
    label->setText(caption);
    label->setAccessibleDescription(caption);
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    kvintra::RegisterWindowFonts();
    setObjectName(ToQString(form::kFormName));
    setWindowTitle(ToQString(form::kTitle));
    setFixedSize(form::kClientWidth, form::kClientHeight);

    setFont(kvintra::WindowFont());

    QPalette colours = palette();
    colours.setColor(QPalette::Window, kvintra::ToQColor(form::kCream));
    colours.setColor(QPalette::WindowText, kvintra::ToQColor(form::kBlack));
    setPalette(colours);
    setAutoFillBackground(true);

    BuildControls();
    ReadDecimalSeparator();
}

void TForm1::BuildControls() {
    std::size_t nextEdit = 0;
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
                made = Edit[nextEdit++] = MakeEdit(design);
                break;
            case form::Kind::Button:
                made = Button1 = MakeButton(design);
                break;
            case form::Kind::Memo:
                made = Memo1 = MakeMemo(design);
                break;
        }
        if (!design.accessibleName.empty()) {
            made->setAccessibleName(ToQString(design.accessibleName));
        }
        if (auto* label = qobject_cast<QLabel*>(made)) captionLabels_[design.name] = label;
    }

    QWidget* previous = nullptr;
    for (const std::string& name : form::TabOrder()) {
        QWidget* next = findChild<QWidget*>(ToQString(name));
        if (previous) setTabOrder(previous, next);
        previous = next;
    }
}

QLineEdit* TForm1::MakeEdit(const form::Control& design) {
    auto* edit = new QLineEdit(ToQString(design.text), this);
    edit->setObjectName(ToQString(design.name));
    edit->setGeometry(kvintra::ToQRect(design.rect));
    edit->setMaxLength(INT_MAX);  // a field takes text of any length
    edit->installEventFilter(this);
    return edit;
}

QPushButton* TForm1::MakeButton(const form::Control& design) {
    auto* button = new QPushButton(ToQString(design.text), this);
    button->setObjectName(ToQString(design.name));
    button->setGeometry(kvintra::ToQRect(design.rect));
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, &TForm1::Button1Click);
    return button;
}

QTextEdit* TForm1::MakeMemo(const form::Control& design) {
    auto* memo = new QTextEdit(this);
    memo->setObjectName(ToQString(design.name));
    memo->setGeometry(kvintra::ToQRect(design.rect));
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setTabChangesFocus(true);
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
                    : kvintra::ExpectedFrameMargins(*this);
    const QSize framed = size().grownBy(margins);
    const QRect area = where->availableGeometry();
    // The client area's place, so that the framed window is centred to the pixel.
    setGeometry(QRect({area.x() + (area.width() - framed.width()) / 2 + margins.left(),
                       area.y() + (area.height() - framed.height()) / 2 + margins.top()},
                      size()));
}

void TForm1::Button1Click() {
    kvintra::FieldTexts texts;
    for (std::size_t i = 0; i < Edit.size(); ++i) texts[i] = Edit[i]->text().toStdString();

    const form::ClickOutcome outcome = form::Button1Click(texts, decimalSeparator_.toStdString());
    if (outcome.message) {
        QMessageBox box(QMessageBox::Warning, ToQString(form::kTitle),
                        QString::fromStdString(*outcome.message), QMessageBox::Ok, this);
        box.exec();
        return;
    }
    for (const form::Caption& caption : outcome.captions) {
        SetCaption(captionLabels_.find(caption.name)->second, caption.text);
    }
}

void TForm1::EditKeyDown(std::size_t field) {
    // A keyboard move like Tab: the style then draws the focus cue on the control it reaches.
    setAttribute(Qt::WA_KeyboardFocusChange);
    const form::FocusTarget target = form::AfterEnterInField(field);
    QWidget* next = target.button ? static_cast<QWidget*>(Button1) : Edit[target.field];
    next->setFocus(Qt::TabFocusReason);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // A field reached from the keyboard, or first focused at start-up, has its text
        // selected, so that typing replaces it; a click still puts the cursor where it lands.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason) {
            edit->selectAll();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!IsEnter(key)) return false;

    if (watched == Button1) {
        const Qt::KeyboardModifiers held = key->modifiers();
        if (!form::EnterClicksButton({held.testFlag(Qt::ShiftModifier),
                                      held.testFlag(Qt::ControlModifier),
                                      held.testFlag(Qt::AltModifier)})) {
            return false;
        }
        Button1->click();
        return true;
    }
    for (std::size_t i = 0; i < Edit.size(); ++i) {
        if (watched == Edit[i]) {
            // Any modifier moves on; the field still sees the key.
            EditKeyDown(i);
            return false;
        }
    }
    return false;
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    QWidget::changeEvent(event);
}

void TForm1::ReadDecimalSeparator() {
    decimalSeparator_ = locale().decimalPoint();
}
