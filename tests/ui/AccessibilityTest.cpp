// What a screen reader finds: walking the window's accessible tree reaches every field with
// its match and unit and its current text, every result with its row and its current figure,
// the sum, the mean, the button and the help panel.

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "FormProbe.h"
#include "ui/Unit1.h"

namespace {

// What a screen reader would get from one object: fields carry their text in value, results carry
// their figure in description, because a result's name is taken up by its row.
struct Node {
    QAccessible::Role role;
    QString value;
    QString description;
};

// Every accessible object below `root` by name.
void Collect(QAccessibleInterface* root, QMultiMap<QString, Node>& found) {
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* child = root->child(i);
        // An interface may report a child it cannot supply; following a null one would crash.
        if (!child) continue;
        // The map keeps equal names side by side, which lets the tests prove with count() that a
        // name occurs once. The root itself is not entered.
        found.insert(child->text(QAccessible::Name),
                     {child->role(), child->text(QAccessible::Value),
                      child->text(QAccessible::Description)});
        Collect(child, found);
    }
}

QMultiMap<QString, Node> Tree(kvintra::qt::TForm1& form) {
    QMultiMap<QString, Node> found;
    Collect(QAccessible::queryAccessibleInterface(&form), found);
    return found;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void everyFieldAndResultIsNamedWithItsText() {
        kvintra::qt::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        FormProbe probe(form);
        probe.Find<QLineEdit>("Edit3")->setText("60");
        QTest::mouseClick(probe.Find<QPushButton>("Button1"), Qt::LeftButton);

        // Nodes hold copies of the texts, so the tree is read only after the click has filled in
        // the results.
        const auto tree = Tree(form);
        for (int i = 1; i <= 14; ++i) {
            const QString name = QStringLiteral("Match %1, sannolikhet i procent").arg(i);
            QCOMPARE(tree.count(name), 1);
            QCOMPARE(tree.value(name).role, QAccessible::EditableText);
            QCOMPARE(tree.value(name).value, probe.Find<QLineEdit>(FormProbe::Edit(i))->text());
        }
        for (int j = 0; j <= 14; ++j) {
            const QString name = QStringLiteral("%1 rätt").arg(j);
            QCOMPARE(tree.count(name), 1);
            QCOMPARE(tree.value(name).role, QAccessible::StaticText);
            QCOMPARE(tree.value(name).description, probe.Text(FormProbe::LR(j)));
        }
        // Twelve fields at 50, Edit3 at 60 and Edit14 at 0 give 13 correct with 0.5^12 × 0.6 =
        // 0.0146 %, shown as 0,01. The mean is 12 × 0.5 + 0.6 = 6.6.
        QCOMPARE(tree.value("13 rätt").description, "0,01");
        QCOMPARE(tree.value("Summa i procent").description, "100");
        QCOMPARE(tree.value("Medelvärde, antal rätt").description, "Mv = 6,6");
        QCOMPARE(tree.value("Beräkna").role, QAccessible::Button);
        QCOMPARE(tree.count("Hjälp"), 1);
        QVERIFY(tree.value("Hjälp").value.startsWith("Med programmet"));
    }

    // Reads the tree without clicking the button: until then a result has its row name and an
    // empty description.
    void resultsAreDescribedOnlyOnceCalculated() {
        kvintra::qt::TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto tree = Tree(form);
        QCOMPARE(tree.value("7 rätt").description, QString());
        QCOMPARE(tree.value("Summa i procent").description, QString());
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
