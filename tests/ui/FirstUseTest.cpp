// The window as a user first sees it: the credits in their own face, and every line of text
// on the design's 13-pixel height and baseline.

#include <QFontDatabase>
#include <QLabel>
#include <QScrollBar>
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
    std::unique_ptr<kvintra::qt::TForm1> form;

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        return FormProbe(*form).Find<T>(name);
    }

private slots:
    void initTestCase() { SilenceOffscreenSizeHintWarnings(); }

    void init() {
        form = std::make_unique<kvintra::qt::TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void theCreditsAreInTheirOwnFaceAndFit() {
        if (!QFile::exists(kvintra::qt::kBundledMsSansSerif)) QSKIP("fonts-wine is not installed");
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
