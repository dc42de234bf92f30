// The window under misuse: huge pasted texts, and a seeded "monkey" that types anything,
// presses Enter with any modifiers, tabs about and clicks the button. After every click the
// captions must be what the calculation gives for the fields at that moment, or, after a
// rejected click, what they were; a click shows at most one message and nothing else does.

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <random>
#include <variant>

#include "FormProbe.h"
#include "ModalCloser.h"
#include "QuietOffscreen.h"
#include "calc/ParsePercentText.h"
#include "calc/RunCalculation.h"
#include "form/FieldPaste.h"
#include "ui/Unit1.h"

namespace {

QStringList ExpectedCaptions(const kvintra::ResultTexts& texts) {
    QStringList captions;
    for (const std::string& text : texts) captions << QString::fromStdString(text);
    return captions;
}

// Types text as key presses; characters beyond ASCII come as text-only key events, the way an
// input method delivers them.
void Type(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(target, static_cast<char>(c.unicode()));
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }
}

}  // namespace

class MisuseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SilenceOffscreenSizeHintWarnings(); }

    // A paste past the field's limit is refused whole; a field filled to its limit by other
    // means still gives the one message.
    void aMegabytePasteIsRefusedAndAFullFieldGivesTheOneMessage() {
        kvintra::qt::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        FormProbe probe(form);
        auto* button = probe.Find<QPushButton>("Button1");
        QTest::mouseClick(button, Qt::LeftButton);
        const QStringList before = probe.Captions();

        auto* edit = probe.Find<QLineEdit>("Edit1");
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QApplication::clipboard()->setText(QString(1'000'000, '5'));
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("50"));

        edit->setText(QString(static_cast<qsizetype>(kvintra::kFieldLengthLimit), '5'));
        const ModalCloser seen;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(seen.count(), 1);
        QCOMPARE(seen.text(), "Felaktig inmatning");
        QCOMPARE(probe.Captions(), before);

        // Leading zeros to the limit before a valid number are still that number.
        edit->setText(QString(static_cast<qsizetype>(kvintra::kFieldLengthLimit) - 2, '0') + "50");
        const ModalCloser none;
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(none.count(), 0);
        QCOMPARE(probe.Captions(), before);
    }

    // A copied spreadsheet cell is its text and a line break; a field holds one line, so it
    // keeps the text before the break, as a single-line field on Windows does. A NUL ends
    // the text there too: what is shown, read aloud and calculated is one and the same.
    void aPastedLineEndsAtItsBreak_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("cell") << QStringLiteral("50\n") << QStringLiteral("50");
        QTest::newRow("Windows cell") << QStringLiteral("50\r\n") << QStringLiteral("50");
        QTest::newRow("two lines") << QStringLiteral("40\n60") << QStringLiteral("40");
        QTest::newRow("NUL") << QString::fromUtf16(u"5\u00000", 3) << QStringLiteral("5");
    }
    void aPastedLineEndsAtItsBreak() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        kvintra::qt::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        FormProbe probe(form);
        auto* edit = probe.Find<QLineEdit>("Edit1");
        QTRY_VERIFY(edit->hasFocus());
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), kept);

        const ModalCloser none;
        QTest::mouseClick(probe.Find<QPushButton>("Button1"), Qt::LeftButton);
        QCOMPARE(none.count(), 0);
        QVERIFY(!probe.Text("LR7").isEmpty());
    }

    void monkey_data() {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2026") << 2026u;
        QTest::newRow("seed 777") << 777u;
    }
    void monkey() {
        QFETCH(unsigned, seed);
        kvintra::qt::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        FormProbe probe(form);
        auto* button = probe.Find<QPushButton>("Button1");
        const std::string point = form.locale().decimalPoint().toStdString();

        std::mt19937 random(seed);
        auto pick = [&random](int n) {
            return static_cast<int>(random() % static_cast<unsigned>(n));
        };
        const QStringList alphabet = {"0", "1", "5", "9", "00", "100", " ", "-", "+",  "$",  "x",
                                      "X", "a", "F", "ö", "٥",  ",",   ".", "e", "\t", "50", "7"};
        const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                   Qt::ControlModifier, Qt::AltModifier,
                                                   Qt::KeypadModifier};

        QStringList shown = probe.Captions();
        int clickCount = 0;
        int accepted = 0;
        for (int step = 0; step < 2000; ++step) {
            const kvintra::CalculationOutcome expected =
                kvintra::RunCalculation(probe.Fields(), point);
            bool clicks = false;  // whether this step clicks "Beräkna", as a user expects
            const ModalCloser closer;
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);

            switch (pick(11)) {
                case 0:
                case 1: {  // type a few characters into whatever has the focus
                    // On the button, a space is a click: one character there per step.
                    const int pieces = focus == button ? 1 : pick(4) + 1;
                    QString text;
                    for (int n = pieces; n > 0; --n) {
                        text += alphabet[pick(static_cast<int>(alphabet.size()))];
                    }
                    if (focus == button) text.truncate(1);
                    clicks = focus == button && text == " ";
                    Type(focus, text);
                    break;
                }
                case 2: {  // Enter, with any modifier
                    const Qt::KeyboardModifiers held = modifiers[pick(5)];
                    clicks =
                        focus == button && (held == Qt::NoModifier || held == Qt::KeypadModifier);
                    QTest::keyClick(focus, pick(2) ? Qt::Key_Return : Qt::Key_Enter, held);
                    break;
                }
                case 3:
                    QTest::keyClick(focus, pick(3) ? Qt::Key_Tab : Qt::Key_Backtab);
                    break;
                case 4:
                    QTest::keyClick(focus, Qt::Key_Backspace);
                    break;
                case 5:
                    clicks = true;
                    QTest::mouseClick(button, Qt::LeftButton);
                    break;
                case 6:
                case 7: {  // replace a field with a valid percentage, as a user would
                    auto* edit = probe.Find<QLineEdit>(FormProbe::Edit(pick(14) + 1));
                    QTest::mouseClick(edit, Qt::LeftButton);
                    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(edit, QString::number(pick(101)));
                    break;
                }
                case 8:  // Escape and arrows do nothing harmful
                    QTest::keyClick(focus, pick(2) ? Qt::Key_Escape : Qt::Key_Up);
                    break;
                case 9:
                case 10:  // the user mends every field the calculation would reject
                    for (int i = 1; i <= 14; ++i) {
                        auto* edit = probe.Find<QLineEdit>(FormProbe::Edit(i));
                        const auto value = kvintra::ParsePercentText(edit->text().toStdString());
                        if (!value || *value < 0 || *value > 100) {
                            edit->setText(QString::number(pick(101)));
                        }
                    }
                    break;
            }

            if (clicks) {
                ++clickCount;
                if (const auto* texts = std::get_if<kvintra::ResultTexts>(&expected)) {
                    ++accepted;
                    QCOMPARE(closer.count(), 0);
                    shown = ExpectedCaptions(*texts);
                } else {
                    QCOMPARE(closer.count(), 1);
                    // A window manager hands the focus back after the message box; the
                    // offscreen platform has none, so do its part.
                    form.activateWindow();
                    QTRY_VERIFY(QApplication::focusWidget() != nullptr);
                }
            } else {
                QCOMPARE(closer.count(), 0);
            }
            QCOMPARE(probe.Captions(), shown);
        }
        qInfo("seed %u: %d clicks, %d accepted", seed, clickCount, accepted);
        QVERIFY(clickCount > 100);
        QVERIFY(accepted > 50);
        QVERIFY(clickCount - accepted > 50);
    }
};

QTEST_MAIN(MisuseTest)
#include "MisuseTest.moc"
