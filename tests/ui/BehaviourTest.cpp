// The window's behaviour table (shared by every front end) on the Qt window, offscreen.

#include <QtTest>
#include <memory>
#include <string>

#include "BehaviourSuite.h"
#include "QtDriver.h"
#include "QuietOffscreen.h"
#include "ui/Unit1.h"

class BehaviourTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SilenceOffscreenSizeHintWarnings(); }

    // Makes one row per case and passes only its index; holds() fetches the case itself, so a
    // failing case is reported under its own name.
    void holds_data() {
        QTest::addColumn<int>("index");
        const auto& cases = kvintra::behaviour::Cases();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            QTest::newRow(kvintra::behaviour::TestName(i).c_str()) << static_cast<int>(i);
        }
    }
    void holds() {
        QFETCH(int, index);
        // A fresh window for each row, so no case sees what an earlier one typed.
        kvintra::qt::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Focus can arrive later than show(), so this waits for it before the driver takes over.
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        QtDriver driver(form);
        const auto& c = kvintra::behaviour::Cases()[static_cast<std::size_t>(index)];
        if (const std::string why = kvintra::behaviour::CannotRun(driver, c); !why.empty()) {
            QSKIP(why.c_str());
        }
        QStringList failures;
        // Gathers all failures of the case first, because QVERIFY2 leaves the function as soon as
        // it fails.
        for (const std::string& failure : kvintra::behaviour::RunCase(driver, c)) {
            failures << QString::fromStdString(failure);
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join("\n")));
    }
};

QTEST_MAIN(BehaviourTest)
#include "BehaviourTest.moc"
