#pragma once
// Kvintra's one window on Linux: fourteen fields for the match percentages, the "Beräkna"
// button, the table of probabilities for 14 … 0 correct picks with its sum and mean, a help
// panel and the credits, built with Qt Widgets from the window's plain description
// (form/Form1Layout.h). It is a view only: its key, focus and click events go to the
// window's controller (form/Form1Controller.h), which decides, and it carries out what the
// controller asks of it (form/Form1View.h).

#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/Form1Controller.h"
#include "form/Form1Layout.h"
#include "form/Form1View.h"

class QLineEdit;
class QTextEdit;
class QPushButton;

namespace kvintra::qt {

class TForm1 : public QWidget, private form::Form1View {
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
    // Form1View
    std::string FieldText(form::ControlId field) const override;
    void SetCaption(form::ControlId label, std::string_view text) override;
    void SetFieldText(form::ControlId field, std::string_view text) override;
    void ShowMessage(std::string_view title, std::string_view text) override;
    void Focus(form::ControlId control) override;
    void SelectAll(form::ControlId field) override;
    void ShowFocusCue() override;
    void ReplaceSelection(form::ControlId field, std::u16string_view text) override;
    void RefusePaste(form::ControlId field) override;
    void ResultsShown(const form::ShownResults& shown) override;

    // FieldPasting.cpp: an event that pastes into a field, handed to the controller; true
    // when the event was one.
    bool PasteEvent(QLineEdit* field, QEvent* event);
    void Paste(QLineEdit* field, const QString& pasted);
    void ShowFieldMenu(QLineEdit* field, const QPoint& at);
    void BuildControls();
    QLineEdit* MakeEdit(const form::Control& design);
    QPushButton* MakeButton(const form::Control& design);
    QTextEdit* MakeMemo(const form::Control& design);
    QWidget* Widget(form::ControlId id) const;
    std::optional<form::ControlId> IdOf(const QObject* control) const;  // none: not a control
    std::string DecimalSeparator() const;

    std::vector<QWidget*> controls_;  // every control, in the description's order
    form::Form1Controller controller_;
};

}  // namespace kvintra::qt
