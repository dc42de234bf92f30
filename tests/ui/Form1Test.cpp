// The window as a user meets it: what it shows at start, where everything stands, how Enter
// moves through the fields, and what a click on "Beräkna" does with good and bad input.

#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include "FormProbe.h"
#include "ModalCloser.h"
#include "QuietOffscreen.h"
#include "form/Form1Layout.h"
#include "ui/AppIcon.h"
#include "ui/FormEdge.h"
#include "ui/Unit1.h"
#include "ui/WindowFonts.h"

namespace {

const QStringList kDefaultResults = {"0",    "0,01",  "0,16",  "0,95",  "3,49",
                                     "8,73", "15,71", "20,95", "20,95", "15,71",
                                     "8,73", "3,49",  "0,95",  "0,16",  "0,01"};  // 14 … 0 correct

QString Edit(int i) {
    return FormProbe::Edit(i);
}
QString LR(int j) {
    return FormProbe::LR(j);
}

// How many pixels differ, compared premultiplied: what a fully transparent pixel holds
// otherwise does not matter.
int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int different = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            if (x.pixel(column, row) != y.pixel(column, row)) ++different;
        }
    }
    return different;
}

QStringList HelpLines() {
    QStringList lines;
    for (const std::string_view line : kvintra::form::HelpTextLines()) {
        lines << kvintra::ToQString(line);
    }
    return lines;
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        return FormProbe(*form).Find<T>(name);
    }
    QString Text(const QString& label) const { return FormProbe(*form).Text(label); }
    QStringList Captions() const { return FormProbe(*form).Captions(); }
    static QString Localised(QString text) {
        return text.replace(',', qEnvironmentVariable("EXPECTED_DECIMAL_POINT", ","));
    }
    void Focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->hasFocus());
    }

private slots:
    void initTestCase() { SilenceOffscreenSizeHintWarnings(); }

    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void startsWithDefaultCouponAndEmptyResults() {
        for (int i = 1; i <= 14; ++i) {
            QCOMPARE(Find<QLineEdit>(Edit(i))->text(), i < 14 ? "50" : "0");
        }
        for (int j = 0; j <= 14; ++j) QCOMPARE(Text(LR(j)), QString());
        QCOMPARE(Text("Label20"), QString());
        QCOMPARE(Text("LMv"), QString());
        QCOMPARE(form->windowTitle(), "Kvintra");
        QCOMPARE(Find<QPushButton>("Button1")->text(), "Beräkna");
    }

    void helpTextIsExactAndReadOnly() {
        auto* memo = Find<QTextEdit>("Memo1");
        const QStringList lines = memo->toPlainText().split('\n');
        QCOMPARE(lines, HelpLines());
        QCOMPARE(lines.size(), 29);
        QCOMPARE(lines[0], "Med programmet kan du göra en hel del ");
        QCOMPARE(lines[3], "");
        QCOMPARE(lines[28], "tecknen.");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        Focus(memo);
        QTest::keyClicks(memo, "skrivet");
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memo->toPlainText().split('\n'), HelpLines());
    }

    void controlsStandWhereTheLayoutSays_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::newRow("first field") << "Edit1" << QRect(109, 65, 35, 21) << "50";
        QTest::newRow("last field") << "Edit14" << QRect(109, 325, 35, 21) << "0";
        QTest::newRow("first match") << "Label1" << QRect(40, 67, 38, 13) << "Match 1";
        QTest::newRow("match 8") << "Label21" << QRect(40, 207, 38, 13) << "Match 8";
        QTest::newRow("match 9") << "Label26" << QRect(40, 227, 38, 13) << "Match 9";
        QTest::newRow("match 14") << "Label31" << QRect(40, 327, 44, 13) << "Match 14";
        QTest::newRow("count 14") << "Label9" << QRect(212, 67, 15, 13) << "14";
        QTest::newRow("count 7") << "Label16" << QRect(212, 207, 15, 13) << "7";
        QTest::newRow("count 6") << "Label32" << QRect(212, 227, 15, 13) << "6";
        QTest::newRow("count 0") << "Label38" << QRect(212, 347, 15, 13) << "0";
        QTest::newRow("result 14") << "LR14" << QRect(248, 67, 50, 13) << "";
        QTest::newRow("result 0") << "LR0" << QRect(248, 347, 50, 13) << "";
        QTest::newRow("sum") << "Label20" << QRect(245, 368, 50, 13) << "";
        QTest::newRow("mean") << "LMv" << QRect(231, 392, 67, 13) << "";
        QTest::newRow("input header") << "Label22" << QRect(100, 29, 55, 13) << "Sannolikhet";
        QTest::newRow("input unit") << "Label23" << QRect(117, 42, 19, 13) << "[%]";
        QTest::newRow("count header") << "Label8" << QRect(208, 29, 25, 13) << "Antal";
        QTest::newRow("count unit") << "Label18" << QRect(212, 42, 18, 13) << "rätt";
        QTest::newRow("result header") << "Label17" << QRect(255, 29, 55, 13) << "Sannolikhet";
        QTest::newRow("result unit") << "Label19" << QRect(272, 42, 19, 13) << "[%]";
        QTest::newRow("credit") << "Label39" << QRect(410, 362, 117, 13)
                                << "Ett program från Brivena";
        QTest::newRow("button") << "Button1" << QRect(90, 362, 72, 28) << "Beräkna";
        QTest::newRow("help") << "Memo1" << QRect(366, 27, 227, 329) << "";
        QTest::newRow("table top") << "Shape1" << QRect(199, 25, 124, 1) << "";
        QTest::newRow("column rule") << "Shape5" << QRect(242, 25, 1, 361) << "";
        QTest::newRow("under sum") << "Shape7" << QRect(242, 385, 81, 1) << "";
        QTest::newRow("input rule") << "Shape12" << QRect(90, 25, 1, 325) << "";
        QTest::newRow("under headers") << "Shape13" << QRect(32, 59, 130, 1) << "";
    }
    void controlsStandWhereTheLayoutSays() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QWidget* w = Find(name);
        QCOMPARE(w->pos(), geometry.topLeft());
        QCOMPARE(w->height(), geometry.height());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), text);
            // Right-aligned labels keep their width; left-aligned ones may grow to their text.
            if (label->alignment() & Qt::AlignRight) {
                QCOMPARE(w->width(), geometry.width());
            } else {
                QVERIFY(w->width() >= geometry.width());
                QVERIFY(label->fontMetrics().horizontalAdvance(text) <= w->width());
            }
        } else {
            QCOMPARE(w->width(), geometry.width());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(w)) QCOMPARE(edit->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), text);
    }

    void everyControlAsTheSharedDescriptionSays() {
        namespace shared = kvintra::form;
        for (const shared::Control& design : shared::Controls()) {
            const QString name = kvintra::ToQString(design.name);
            QWidget* w = form->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            const QRect rect = kvintra::ToQRect(design.rect);
            QCOMPARE(w->pos(), rect.topLeft());
            QCOMPARE(w->height(), rect.height());
            if (design.growsToText) {
                QVERIFY(w->width() >= rect.width());
            } else {
                QCOMPARE(w->width(), rect.width());
            }
            if (!design.accessibleName.empty()) {
                QCOMPARE(w->accessibleName(), kvintra::ToQString(design.accessibleName));
            }
            if (auto* label = qobject_cast<QLabel*>(w)) {
                QCOMPARE(label->text(), kvintra::ToQString(design.text));
                QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                         design.align == shared::Align::Right ? Qt::AlignRight : Qt::AlignLeft);
            }
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                QCOMPARE(edit->text(), kvintra::ToQString(design.text));
            }
        }
    }

    void everyControlHasItsDesignerName() {
        QStringList missing;
        QStringList names = {"Button1", "Memo1", "Label20", "LMv", "Label39", "Label40"};
        for (int i = 1; i <= 14; ++i) names << Edit(i);
        for (int j = 0; j <= 14; ++j) names << LR(j);
        for (int i = 1; i <= 13; ++i) names << QStringLiteral("Shape%1").arg(i);
        for (int n : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                      19, 21, 22, 23, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38}) {
            names << QStringLiteral("Label%1").arg(n);
        }
        for (const QString& name : names) {
            if (!form->findChild<QWidget*>(name)) missing << name;
        }
        QCOMPARE(missing, QStringList());
        QCOMPARE(form->objectName(), "Form1");
    }

    void fontsAndColours() {
        const QFont font = Find("Label1")->font();
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(font.family(), "Tahoma");
        QCOMPARE(Find("Edit3")->font().pixelSize(), 11);
        const bool creditFaceInstalled = QFontDatabase::families().contains("MS Sans Serif");
        QCOMPARE(Find("Label39")->font().family(),
                 creditFaceInstalled ? "MS Sans Serif" : "Tahoma");
        QCOMPARE(Find("Label40")->font(), Find("Label39")->font());
        QCOMPARE(Find("Label39")->font().pixelSize(), 11);
        // The faces actually drawn: the bundled ones where they are installed.
        if (QFile::exists(kvintra::kBundledTahoma)) QCOMPARE(QFontInfo(font).family(), "Tahoma");
        if (QFile::exists(kvintra::kBundledMsSansSerif)) {
            QCOMPARE(QFontInfo(Find("Label39")->font()).family(), "MS Sans Serif");
        }
        QCOMPARE(form->palette().color(QPalette::Window), QColor(255, 251, 240));
        QVERIFY(form->autoFillBackground());
        QCOMPARE(Find("Shape4")->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(Find<QLabel>("LR3")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void windowIsFixedSizeWithoutMaximise() {
        QCOMPARE(form->size(), QSize(627, 414));
        QCOMPARE(form->minimumSize(), QSize(627, 414));
        QCOMPARE(form->maximumSize(), QSize(627, 414));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        form->resize(800, 600);
        QCOMPARE(form->size(), QSize(627, 414));
    }

    void iconIsA32BitImageOf32By32() {
        const QIcon icon = kvintra::AppIcon();
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.depth(), 32);

        // The same image as the installed PNG and as the one image of the Windows icon.
        const QImage png(QStringLiteral(KVINTRA_RESOURCES_DIR "/kvintra-32.png"));
        QCOMPARE(DifferentPixels(image, png), 0);
        QImageReader ico(QStringLiteral(KVINTRA_RESOURCES_DIR "/kvintra.ico"));
        QCOMPARE(ico.imageCount(), 1);
        QCOMPARE(DifferentPixels(ico.read(), png), 0);
    }

    void tabOrderRunsThroughFieldsButtonAndHelp() {
        QStringList order;
        QWidget* w = Find("Edit1");
        Focus(w);
        for (int step = 0; step < 16; ++step) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QStringList expected;
        for (int i = 1; i <= 14; ++i) expected << Edit(i);
        expected << "Button1"
                 << "Memo1";
        QCOMPARE(order, expected);
        QCOMPARE(QApplication::focusWidget()->objectName(), "Edit1");  // and round again
    }

    void enterMovesToTheNextField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Shift+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier);
    }
    void enterMovesToTheNextField() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        Focus(Find("Edit1"));
        for (int i = 1; i <= 14; ++i) {
            QCOMPARE(QApplication::focusWidget()->objectName(), Edit(i));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), "Button1");
        QCOMPARE(Text("LR7"), QString());  // moving on to the button does not calculate
    }

    void otherKeysDoNotMoveOn() {
        auto* edit = Find<QLineEdit>("Edit5");
        Focus(edit);
        edit->end(false);  // the cursor after the text, as a click there leaves it
        QTest::keyClick(edit, Qt::Key_Escape);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClicks(edit, "7");
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->text(), "507");
    }

    void enterOnTheButtonCalculatesOnlyWithoutModifiers_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
        QTest::newRow("keypad Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("Shift+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("Ctrl+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("Alt+Return")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("Ctrl+Enter")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier)
            << false;
    }
    void enterOnTheButtonCalculatesOnlyWithoutModifiers() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, clicks);
        auto* button = Find<QPushButton>("Button1");
        QSignalSpy clicked(button, &QPushButton::clicked);
        Focus(button);
        QTest::keyClick(button, Qt::Key(key), modifiers);
        QCOMPARE(clicked.count(), clicks ? 1 : 0);
        QCOMPARE(Text("LR7"), clicks ? Localised("20,95") : QString());
    }

    void typingACouponWithEnterThenEnterCalculates() {
        // Fourteen values each followed by Enter, and one more Enter on the button.
        Focus(Find("Edit1"));
        for (int i = 1; i <= 14; ++i) {
            auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(edit);
            edit->selectAll();
            QTest::keyClicks(edit, i == 3 ? "60" : i == 14 ? "0" : "50");
            QTest::keyClick(edit, Qt::Key_Return);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Text("LR13"), Localised("0,01"));
        QCOMPARE(Text("LMv"), Localised("Mv = 6,6"));
    }

    void clickShowsTheDefaultCouponsFigures() {
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QStringList expected;
        for (const QString& text : kDefaultResults) expected << Localised(text);
        expected << "100" << Localised("Mv = 6,5");
        QCOMPARE(Captions(), expected);
        // A second click with the same input changes nothing.
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(Captions(), expected);
    }

    void badInputShowsOneMessageAndKeepsTheResults_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << "Edit1"
                                 << "abc";
        QTest::newRow("too large") << "Edit5"
                                   << "200";
        QTest::newRow("negative") << "Edit14"
                                  << "-1";
        QTest::newRow("empty") << "Edit7"
                               << "";
        QTest::newRow("trailing space") << "Edit2"
                                        << "50 ";
        QTest::newRow("decimal") << "Edit9"
                                 << "50,5";
    }
    void badInputShowsOneMessageAndKeepsTheResults() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        const QStringList before = Captions();
        QCOMPARE(Text("LR6"), Localised("20,95"));

        Find<QLineEdit>("Edit3")->setText("90");  // an accepted run would change the table
        Find<QLineEdit>(field)->setText(text);
        const ModalCloser seen;
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(seen.count(), 1);
        QCOMPARE(seen.text(), "Felaktig inmatning");
        QCOMPARE(seen.buttons(), 1);
        QCOMPARE(Captions(), before);
    }

    void badInputBeforeAnyResultLeavesTheTableEmpty() {
        Find<QLineEdit>("Edit1")->setText("abc");
        Find<QLineEdit>("Edit5")->setText("200");
        const ModalCloser seen;
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(seen.count(), 1);
        for (const QString& caption : Captions()) QCOMPARE(caption, QString());
    }

    void fieldsTakeTextOfAnyLength() {
        auto* edit = Find<QLineEdit>("Edit2");
        const QString longText = QString(40000, '0') + "42";
        edit->setText(longText);
        QCOMPARE(edit->text(), longText);
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(Text("Label20"), "100");
    }

    void decimalPointIsTheSystemsAndFollowsLocaleChanges() {
        const QString point = qEnvironmentVariable("EXPECTED_DECIMAL_POINT", ",");
        QCOMPARE(QLocale::system().decimalPoint(), point);
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(Text("LR7"), "20" + point + "95");

        form->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(Text("LR7"), "20" + point + "95");  // shown results stay until the next click
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(Text("LR7"), "20.95");
        QCOMPARE(Text("LMv"), "Mv = 6.5");

        form->setLocale(QLocale(QLocale::Swedish, QLocale::Sweden));
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(Text("LR7"), "20,95");

        form->setLocale(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(Text("LR7"), QString("20") + QChar(0x066B) + "95");
    }
};

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
