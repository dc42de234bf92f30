// The Qt window's own side: every control built as the shared description says, with its
// fonts, colours, icon and help text; the system's decimal separator; fields of any length.
// What the window does with keys and clicks is the shared behaviour table (BehaviourTest).

#include <QFontDatabase>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include "FormProbe.h"
#include "QuietOffscreen.h"
#include "form/FieldPaste.h"
#include "form/Form1Layout.h"
#include "ui/AppIcon.h"
#include "ui/QtConversions.h"
#include "ui/Unit1.h"
#include "ui/WindowFonts.h"

namespace {

// How many pixels differ, compared premultiplied: what a fully transparent pixel holds
// otherwise does not matter.
int DifferentPixels(const QImage& a, const QImage& b) {
    // Unequal sizes give -1, which no comparison with 0 accepts. This also keeps the loop, bounded
    // by the first image alone, from reading outside the second. An image that failed to load has
    // size 0 by 0 and so gives -1 against a real one.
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

// The shared help text as a list of QStrings, one entry per line, so that it compares directly
// with the memo's text split at its line breaks.
QStringList HelpLines() {
    QStringList lines;
    for (const std::string_view line : kvintra::form::HelpTextLines()) {
        lines << kvintra::qt::ToQString(line);
    }
    return lines;
}

}  // namespace

class Form1Test : public QObject {
    Q_OBJECT

private:
    // Set only between init and cleanup. Pointers from Find belong to this window's controls and
    // die with it.
    std::unique_ptr<kvintra::qt::TForm1> form;

    template <typename T = QWidget>
    T* Find(const QString& name) const {
        // The probe is a temporary holding just a reference to the form, so the returned control
        // outlives it. A wrong name ends the whole run through qFatal, so callers need no null
        // check.
        return FormProbe(*form).Find<T>(name);
    }
    QString Text(const QString& label) const { return FormProbe(*form).Text(label); }
    void Focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(w->hasFocus());
    }

private slots:
    void initTestCase() { SilenceOffscreenSizeHintWarnings(); }

    void init() {
        form = std::make_unique<kvintra::qt::TForm1>();
        form->show();
        // Controls get keyboard focus only in an active window, and activation arrives through the
        // event loop after show().
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void helpTextIsExactAndReadOnly() {
        auto* memo = Find<QTextEdit>("Memo1");
        // Split keeps empty parts, so blank lines count: 29 lines are 28 breaks, and index 3 is an
        // empty line.
        const QStringList lines = memo->toPlainText().split('\n');
        QCOMPARE(lines, HelpLines());
        // The comparison above ties the window to the shared text; these literals pin the shared
        // text itself, including the space that ends the first line.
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

    void everyControlAsTheSharedDescriptionSays() {
        namespace shared = kvintra::form;
        for (const shared::Control& design : shared::Controls()) {
            const QString name = kvintra::qt::ToQString(design.name);
            // Looked up directly, not through Find, so that a missing control fails this test with
            // its name instead of aborting the run.
            QWidget* w = form->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            QRect rect = kvintra::qt::ToQRect(design.rect);
            if (auto* label = qobject_cast<QLabel*>(w); label && design.growsToText) {
                // Measured with the label's own font, since the text's width depends on the face
                // in use on this machine.
                const int text = label->fontMetrics().horizontalAdvance(label->text());
                rect = kvintra::qt::ToQRect(shared::GrownToText(design, text));
            }
            QCOMPARE(w->pos(), rect.topLeft());
            QCOMPARE(w->height(), rect.height());
            // For a growing label the computed width is a lower bound; position and height stay
            // exact.
            if (design.growsToText) {
                QVERIFY(w->width() >= rect.width());
            } else {
                QCOMPARE(w->width(), rect.width());
            }
            if (!design.accessibleName.empty()) {
                QCOMPARE(w->accessibleName(), kvintra::qt::ToQString(design.accessibleName));
            }
            if (auto* label = qobject_cast<QLabel*>(w)) {
                QCOMPARE(label->text(), kvintra::qt::ToQString(design.text));
                // The alignment also carries vertical flags: left with vertically centred would
                // not equal AlignLeft until the mask removes the vertical part.
                QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
                         design.align == shared::Align::Right ? Qt::AlignRight : Qt::AlignLeft);
            }
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                QCOMPARE(edit->text(), kvintra::qt::ToQString(design.text));
            }
        }
    }

    void fontsAndColours() {
        const QFont font = Find("Label1")->font();
        // pixelSize() is -1 for a font sized in points, so this also proves that the size was set
        // in pixels.
        QCOMPARE(font.pixelSize(), 11);
        QCOMPARE(font.family(), "Tahoma");
        QCOMPARE(Find("Edit3")->font().pixelSize(), 11);
        // family() returns the name asked for, not the face found, so the expected name follows
        // what is installed: without "MS Sans Serif" the credit labels must ask for "Tahoma".
        const bool creditFaceInstalled = QFontDatabase::families().contains("MS Sans Serif");
        QCOMPARE(Find("Label39")->font().family(),
                 creditFaceInstalled ? "MS Sans Serif" : "Tahoma");
        QCOMPARE(Find("Label40")->font(), Find("Label39")->font());
        QCOMPARE(Find("Label39")->font().pixelSize(), 11);
        // The faces actually drawn: the bundled ones where they are installed.
        if (QFile::exists(kvintra::qt::kBundledTahoma))
            QCOMPARE(QFontInfo(font).family(), "Tahoma");
        if (QFile::exists(kvintra::qt::kBundledMsSansSerif)) {
            QCOMPARE(QFontInfo(Find("Label39")->font()).family(), "MS Sans Serif");
        }
        QCOMPARE(form->palette().color(QPalette::Window), QColor(255, 251, 240));
        QVERIFY(form->autoFillBackground());
        QCOMPARE(Find("Shape4")->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(Find<QLabel>("LR3")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void windowIsFixedSizeWithoutMaximise() {
        QCOMPARE(form->windowTitle(), kvintra::qt::ToQString(kvintra::form::kTitle));
        QCOMPARE(form->size(), QSize(627, 414));
        QCOMPARE(form->minimumSize(), QSize(627, 414));
        QCOMPARE(form->maximumSize(), QSize(627, 414));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes clamp a resize from code too: 800 by 600 comes out as
        // 627 by 414.
        form->resize(800, 600);
        QCOMPARE(form->size(), QSize(627, 414));
    }

    void iconIsA32BitImageOf32By32() {
        const QIcon icon = kvintra::qt::AppIcon();
        // QIcon scales a larger image down when the size asked for is absent, so the exact size
        // must be listed before the pixels are compared.
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
        const QImage image = icon.pixmap(QSize(32, 32)).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.depth(), 32);

        // The same image as the installed PNG and as the one image of the Windows icon.
        const QImage png(QStringLiteral(KVINTRA_RESOURCES_DIR "/kvintra-32.png"));
        QCOMPARE(DifferentPixels(image, png), 0);
        QImageReader ico(QStringLiteral(KVINTRA_RESOURCES_DIR "/kvintra.ico"));
        // read() returns the first image, so the count shows there is no other left uncompared. By
        // now the PNG is known to have loaded, as it matched the icon.
        QCOMPARE(ico.imageCount(), 1);
        QCOMPARE(DifferentPixels(ico.read(), png), 0);
    }

    // A click shows its figures with the separator of the user's locale.
    void showsTheSystemsDecimalSeparator() {
        const QString point = qEnvironmentVariable("EXPECTED_DECIMAL_POINT", ",");
        for (int n = 1; n <= 14; ++n)
            Find<QLineEdit>(QStringLiteral("Edit%1").arg(n))->setText(n == 1 ? "55" : "50");
        form->Button1Click();
        QCOMPARE(Find<QLabel>("LMv")->text(), "Mv = 7" + point + "05");
    }

    // As long as a field takes: leading zeros and a valid 42. Typing stops there.
    void fieldsHoldTextUpToTheLengthLimit() {
        auto* edit = Find<QLineEdit>("Edit2");
        const auto limit = static_cast<qsizetype>(kvintra::kFieldLengthLimit);
        // The two digits take the last two places, so the text is exactly as long as the limit;
        // one character more would be cut by the field.
        const QString longest = QString(limit - 2, '0') + "42";
        edit->setText(longest);
        QCOMPARE(edit->text(), longest);
        edit->setFocus();
        // Moves the caret to the end without selecting. A typed 7 would replace selected text, and
        // then fit even in a full field.
        edit->end(false);
        QTest::keyClick(edit, Qt::Key_7);
        QCOMPARE(edit->text(), longest);
        QTest::mouseClick(Find("Button1"), Qt::LeftButton);
        QCOMPARE(Text("Label20"), "100");
    }
};

// Creates the QApplication that must exist before any widget, then runs the slots above.
QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
