// The window as a user first meets it: the first keystroke replaces the first field's text,
// the focus is visible wherever Enter moves it, the credits are in their own face, and every
// line of text keeps the design's 13-pixel height.

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextEdit>
#include <QtTest>

#include "FormProbe.h"
#include "QuietOffscreen.h"
#include "ui/Unit1.h"
#include "ui/WindowFonts.h"

namespace {

bool IsInk(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The rows of an image that hold ink, and the first row of each run of such rows.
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

QList<int> RunStarts(const QList<int>& rows) {
    QList<int> starts;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i == 0 || rows[i] != rows[i - 1] + 1) starts << rows[i];
    }
    return starts;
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
        const QList<int> starts = RunStarts(InkRows(memo->viewport()->grab().toImage()));
        QVERIFY2(starts.size() >= 10, qPrintable(QString::number(starts.size())));
        // The first three lines have capitals on the same rows: their ink starts 13 apart.
        QCOMPARE(starts[1] - starts[0], 13);
        QCOMPARE(starts[2] - starts[1], 13);
        // 29 lines of 13 pixels do not fit in the panel: its scroll bar has something to do.
        QScrollBar* bar = memo->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        QCOMPARE(memo->toPlainText().split('\n').size(), 29);
    }
};

QTEST_MAIN(FirstUseTest)
#include "FirstUseTest.moc"
