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
#include <variant>

#include "calc/RunCalculation.h"
#include "ui/Form1Layout.h"
#include "ui/FrameMargins.h"
#include "ui/HelpText.h"
#include "ui/WindowFonts.h"

namespace {

namespace layout = kvintra::layout;

bool IsEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// The layout's text boxes are 13 pixels high with the baseline 11 pixels down, as the
// design's Tahoma has it. A face with shorter line metrics (the Tahoma of fonts-wine is 11
// pixels: ascent 9, descent 2) would sit 2 pixels high in its box; the label's top margin
// brings its baseline down to where the design has it.
void SitOnTheDesignBaseline(QLabel* label) {
    const int shortBy = layout::kTextHeight - label->fontMetrics().height();
    label->setContentsMargins(0, shortBy > 0 ? shortBy : 0, 0, 0);
}

QLabel* MakeLabel(QWidget* parent, const layout::LabelSpec& design) {
    auto* label = new QLabel(design.text, parent);
    label->setObjectName(design.name);
    label->setGeometry(design.geometry);
    label->setAlignment(design.alignment | Qt::AlignTop);
    SitOnTheDesignBaseline(label);
    return label;
}

// A result's accessible name says which figure it is; its description carries the figure, so
// a screen reader hears both.
void SetCaption(QLabel* label, const std::string& text) {
    const QString caption = QString::fromStdString(text);
    label->setText(caption);
    label->setAccessibleDescription(caption);
}

// Left-aligned labels size themselves to their text: where the font on this machine is wider
// than the one the layout was measured with, they grow to the right instead of clipping.
void FitWidthToText(QLabel* label) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed > label->width()) label->resize(needed, label->height());
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
    kvintra::RegisterWindowFonts();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(layout::kTitle);
    setFixedSize(layout::kClientSize);

    setFont(kvintra::WindowFont());

    QPalette colours = palette();
    colours.setColor(QPalette::Window, layout::kCream);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    BuildControls();
    ReadDecimalSeparator();
}

void TForm1::BuildControls() {
    for (std::size_t row = 0; row < layout::kMatches; ++row) {
        FitWidthToText(MakeLabel(this, layout::MatchLabel(row)));
        auto* edit = new QLineEdit(layout::EditInitialText(row), this);
        edit->setObjectName(layout::EditName(row));
        edit->setGeometry(layout::EditGeometry(row));
        edit->setMaxLength(INT_MAX);  // a field takes text of any length
        edit->setAccessibleName(layout::EditAccessibleName(row));
        edit->installEventFilter(this);
        Edit[row] = edit;
    }

    for (std::size_t row = 0; row < layout::kResultRows; ++row) {
        const std::size_t correct = layout::kResultRows - 1 - row;
        MakeLabel(this, layout::CountLabel(row));
        LR[correct] = MakeLabel(this, {layout::ResultLabelName(correct), QString(),
                                       layout::ResultGeometry(row), Qt::AlignRight});
        LR[correct]->setAccessibleName(layout::ResultAccessibleName(correct));
    }
    for (const auto& header : layout::Headers()) FitWidthToText(MakeLabel(this, header));
    Label20 = MakeLabel(this, layout::SumLabel());
    Label20->setAccessibleName(layout::kSumAccessibleName);
    LMv = MakeLabel(this, layout::MeanLabel());
    LMv->setAccessibleName(layout::kMeanAccessibleName);

    for (const auto& line : layout::GridLines()) {
        auto* shape = new QWidget(this);
        shape->setObjectName(line.name);
        shape->setGeometry(line.geometry);
        QPalette black = shape->palette();
        black.setColor(QPalette::Window, Qt::black);
        shape->setPalette(black);
        shape->setAutoFillBackground(true);
    }

    Button1 = new QPushButton(layout::kButtonText, this);
    Button1->setObjectName(layout::kButtonName);
    Button1->setGeometry(layout::kButtonGeometry);
    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(layout::kMemoName);
    Memo1->setGeometry(layout::kMemoGeometry);
    Memo1->setAccessibleName(layout::kMemoAccessibleName);
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setTabChangesFocus(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setAcceptRichText(false);
    // One line every 13 pixels, the design's text height, whatever the face's own line
    // spacing: then 25 of the 29 lines show and the rest scroll, as designed. The format is
    // set before the text goes in, so the text is laid out once.
    QTextBlockFormat pitch;
    pitch.setLineHeight(layout::kTextHeight, QTextBlockFormat::FixedHeight);
    QTextCursor cursor(Memo1->document());
    cursor.setBlockFormat(pitch);
    cursor.insertText(kvintra::HelpTextLines().join(QLatin1Char('\n')));
    // The panel's own cursor went along with the inserted text; it belongs at the top.
    Memo1->moveCursor(QTextCursor::Start);

    for (const auto& credit : layout::Credits()) {
        QLabel* label = MakeLabel(this, credit);
        label->setFont(kvintra::CreditFont());
        SitOnTheDesignBaseline(label);
        FitWidthToText(label);
    }

    QWidget* previous = Edit[0];
    for (std::size_t i = 1; i < Edit.size(); ++i) {
        setTabOrder(previous, Edit[i]);
        previous = Edit[i];
    }
    setTabOrder(previous, Button1);
    setTabOrder(Button1, Memo1);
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

    const auto outcome = kvintra::RunCalculation(texts, decimalSeparator_.toStdString());
    if (const auto* rejection = std::get_if<kvintra::Rejection>(&outcome)) {
        QMessageBox box(QMessageBox::Warning, layout::kTitle,
                        QString::fromStdString(rejection->message), QMessageBox::Ok, this);
        box.exec();
        return;
    }

    const auto& shown = std::get<kvintra::ResultTexts>(outcome);
    // In output order: LR14 first, down to LR0.
    for (std::size_t correct = LR.size(); correct-- > 0;) {
        SetCaption(LR[correct], shown[kvintra::RowText(correct)]);
    }
    SetCaption(Label20, shown[kvintra::kSumText]);
    SetCaption(LMv, shown[kvintra::kMeanText]);
}

void TForm1::EditKeyDown(std::size_t field) {
    // A keyboard move like Tab: the style then draws the focus cue on the control it reaches.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (field + 1 < Edit.size()) {
        Edit[field + 1]->setFocus(Qt::TabFocusReason);
    } else {
        Button1->setFocus(Qt::TabFocusReason);
    }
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
        // Enter clicks the button only without Shift, Ctrl or Alt.
        if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) {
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
