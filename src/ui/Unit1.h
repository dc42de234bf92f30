#pragma once
// Kvintra's one window: fourteen fields for the match percentages, the "Beräkna" button, the
// table of probabilities for 14 … 0 correct picks with its sum and mean, a help panel and the
// credits. It holds no arithmetic: a click reads the fields, hands them to RunCalculation and
// shows what comes back. Enter in a field moves on to the next, so a coupon can be typed
// without the mouse; Enter on the button calculates.

#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>

#include "calc/Types.h"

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

    std::array<QLineEdit*, kvintra::kMatchCount> Edit{};  // Edit[i - 1] is Edit<i>
    std::array<QLabel*, kvintra::kOutcomeCount> LR{};     // LR[j] shows j correct picks
    QLabel* Label20 = nullptr;
    QLabel* LMv = nullptr;
    QPushButton* Button1 = nullptr;
    QTextEdit* Memo1 = nullptr;

    QString decimalSeparator_;
};
