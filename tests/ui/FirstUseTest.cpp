// The window as a user first meets it: the first keystroke replaces the first field's text,
// the focus is visible wherever Enter moves it, the credits are in their own face, and every
// line of text keeps the design's 13-pixel height.

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>

#include "FormProbe.h"
#include "QuietOffscreen.h"
#include "ui/Unit1.h"
#include "ui/WindowFonts.h"

namespace {

bool IsInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The rows of an image that hold ink.
QList<int> InkRows(const QImage& image) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsInk(image.pixel(x, y))) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

}  // namespace

class FirstUseTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        return FormProbe(*form).Find<T>(name);
    }

private slots:
    void initTestCase() { SilenceOffscreenSizeHintWarnings(); }

    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void theFirstKeystrokeReplacesTheFirstField() {
        auto* edit = Find<QLineEdit>("Edit1");
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), "50");
        QTest::keyClicks(QApplication::focusWidget(), "60");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(edit->text(), "60");
        // Enter moved on, and the next field's text is selected too.
        QCOMPARE(QApplication::focusWidget(), Find("Edit2"));
        QCOMPARE(Find<QLineEdit>("Edit2")->selectedText(), "50");
    }

    void aClickPlacesTheCursorWithoutSelecting() {
        Find("Button1")->setFocus(Qt::TabFocusReason);
        auto* edit = Find<QLineEdit>("Edit5");
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QVERIFY(!edit->hasSelectedText());
        QTest::keyClicks(edit, "1");
        QCOMPARE(edit->text(), "501");
    }

    void theFocusIsDrawnWhereEnterMovesIt() {
        Find("Edit14")->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), Find("Edit14"));
        QTest::keyClick(Find("Edit14"), Qt::Key_Return);
        auto* button = Find<QPushButton>("Button1");
        QCOMPARE(QApplication::focusWidget(), button);
        // The style draws a button's focus frame only for a focus that came from the keyboard.
        QStyleOption option;
        option.initFrom(button);
        QVERIFY(option.state & QStyle::State_HasFocus);
        QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
    }

    void theCreditsAreInTheirOwnFaceAndFit() {
        if (!QFile::exists(kvintra::kBundledMsSansSerif)) QSKIP("fonts-wine is not installed");
        for (const char* name : {"Label39", "Label40"}) {
            auto* label = Find<QLabel>(name);
            QCOMPARE(QFontInfo(label->font()).family(), "MS Sans Serif");
            QCOMPARE(label->font().pixelSize(), 11);
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
        }
        QCOMPARE(Find("Label39")->width(), 117);  // 114 pixels of text: no widening
    }

    void labelTextSitsOnTheDesignBaseline_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("match label") << "Label1";
        QTest::newRow("count label") << "Label9";
        QTest::newRow("header") << "Label8";
        QTest::newRow("credit") << "Label40";
    }
    void labelTextSitsOnTheDesignBaseline() {
        // In a 13-pixel box the baseline is 11 pixels down, so text without descenders
        // ("Match 1", "14", "Antal", "www.brivena.se") has its lowest ink on row 10.
        QFETCH(QString, name);
        auto* label = Find<QLabel>(name);
        QCOMPARE(label->height(), 13);
        const QList<int> rows = InkRows(label->grab().toImage());
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.last(), 10);
    }

    void helpLinesAre13PixelsApartAndScroll() {
        auto* memo = Find<QTextEdit>("Memo1");
        QTextDocument* help = memo->document();
        QCOMPARE(help->blockCount(), 29);
        // Where each line stands, and that every row of ink on screen lies within a line.
        QList<int> tops;
        for (QTextBlock line = help->begin(); line.isValid(); line = line.next()) {
            QTextCursor at(line);
            tops << memo->cursorRect(at).top();
        }
        for (qsizetype i = 1; i < tops.size(); ++i) QCOMPARE(tops[i] - tops[i - 1], 13);
        const QList<int> ink = InkRows(memo->viewport()->grab().toImage());
        QVERIFY(ink.size() > 100);
        for (const int row : ink) {
            const bool inALine = std::any_of(
                tops.begin(), tops.end(), [row](int top) { return row >= top && row < top + 13; });
            QVERIFY2(inALine, qPrintable(QStringLiteral("ink on row %1").arg(row)));
        }
        // The last lines are below the panel's edge: 29 lines of 13 pixels do not fit, and
        // the scroll bar brings them into view.
        QVERIFY(tops.last() + 13 > memo->viewport()->height());
        QScrollBar* bar = memo->verticalScrollBar();
        QCOMPARE(bar->value(), 0);  // the first line at the top
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QTextCursor last(help->lastBlock());
        QVERIFY(memo->cursorRect(last).bottom() < memo->viewport()->height());
    }
};

QTEST_MAIN(FirstUseTest)
#include "FirstUseTest.moc"
