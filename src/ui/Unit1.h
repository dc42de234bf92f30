#pragma once
// Kvintra's one window: fourteen fields for the match percentages, the "Beräkna" button, the
// table of probabilities for 14 … 0 correct picks with its sum and mean, a help panel and the
// credits, built from the window's plain description (form/Form1Layout.h). It holds no rules
// of its own: a click reads the fields, hands them to form::Button1Click and shows what comes
// back; Enter asks form::AfterEnterInField and form::EnterClicksButton what to do.

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <map>
#include <string>

#include "calc/Types.h"
#include "form/Form1Layout.h"

class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    // Places the window in the middle of its screen's available area.
    void CenterOnScreen();

    void Button1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void EditKeyDown(std::size_t field);
    void ReadDecimalSeparator();
    QLineEdit* MakeEdit(const kvintra::form::Control& design);
    QPushButton* MakeButton(const kvintra::form::Control& design);
    QTextEdit* MakeMemo(const kvintra::form::Control& design);

    std::array<QLineEdit*, kvintra::kMatchCount> Edit{};  // Edit[i - 1] is Edit<i>
    QPushButton* Button1 = nullptr;
    QTextEdit* Memo1 = nullptr;

    std::map<std::string, QLabel*, std::less<>> captionLabels_;  // every label by its name
    QString decimalSeparator_;
};
