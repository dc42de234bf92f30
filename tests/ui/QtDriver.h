#pragma once
// The shared behaviour table's hands on the Qt window: real key and mouse events through
// QTest, message boxes closed as they open and counted.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleOption>
#include <QtTest>

#include "BehaviourSuite.h"
#include "FormProbe.h"
#include "ModalCloser.h"
#include "ui/QtConversions.h"
#include "ui/Unit1.h"

class QtDriver final : public kvintra::behaviour::Driver {
public:
    explicit QtDriver(kvintra::qt::TForm1& form) : form_(form), probe_(form) {
        announcements_ = 0;
        QAccessible::installUpdateHandler(&CountAnnouncements);
        // As a screen reader's presence does (Qt's own accessibility tests do the same).
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~QtDriver() override { QAccessible::installUpdateHandler(nullptr); }

    void Enter(kvintra::form::Modifiers held) override {
        Closing([&] { QTest::keyClick(Focused(), Qt::Key_Return, ToQt(held)); });
    }
    void Tab(kvintra::form::Modifiers held) override {
        QTest::keyClick(Focused(), held.shift ? Qt::Key_Backtab : Qt::Key_Tab, ToQt(held));
    }
    void Type(std::string_view text) override {
        Closing([&] { QTest::keyClicks(Focused(), kvintra::qt::ToQString(text)); });
    }
    void SetText(std::string_view field, std::string_view text) override {
        Find<QLineEdit>(field)->setText(kvintra::qt::ToQString(text));
    }
    void Click(std::string_view control) override {
        QWidget* target = Find(control);
        // In a field, near the end of its text, where a user clicks to add to it.
        const QPoint at = qobject_cast<QLineEdit*>(target)
                              ? QPoint(target->width() - kvintra::behaviour::kClickInsetFromRight,
                                       target->height() / 2)
                              : target->rect().center();
        Closing([&] { QTest::mouseClick(target, Qt::LeftButton, {}, at); });
    }
    void FocusOn(std::string_view control) override {
        QWidget* target = Find(control);
        target->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(target->hasFocus());
    }
    void ChangeSeparator(std::string_view separator) override {
        static const std::map<std::string, QLocale, std::less<>> withSeparator = {
            {".", QLocale(QLocale::English, QLocale::UnitedStates)},
            {",", QLocale(QLocale::Swedish, QLocale::Sweden)},
            {"\u066B", QLocale(QLocale::Arabic, QLocale::SaudiArabia)},
        };
        form_.setLocale(withSeparator.find(separator)->second);
    }
    void PressOtherKeys() override {
        QTest::keyClick(Focused(), Qt::Key_Escape);
        QTest::keyClick(Focused(), Qt::Key_Down);
    }

    // Through the button's accessibility interface, as a screen reader or a voice control
    // presses it.
    void Invoke(std::string_view control) override {
        auto* target = Find<QAbstractButton>(control);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(target);
        QSignalSpy clicked(target, &QAbstractButton::clicked);
        Closing([&] {
            button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QTRY_COMPARE(clicked.count(), 1);  // the press is animated: it clicks a moment later
        });
    }
    void OpenAndCloseContextMenu() override {
        QWidget* target = Focused();
        const MenuCloser closer;  // Escape, once the menu is shown
        const QPoint at = target->rect().center();
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &open);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTRY_VERIFY(QApplication::focusWidget() == target);
    }
    void Reactivate() override {
        QWidget other;
        other.setObjectName("another window");
        other.show();
        other.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &other);
        other.hide();
        form_.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &form_);
    }
    void PasteFromClipboard(std::string_view text) override {
        QApplication::clipboard()->setText(kvintra::qt::ToQString(text));
        QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
    }

    std::string FocusName() override {
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus->objectName().toStdString() : kvintra::behaviour::kNoFocus;
    }
    std::string Text(std::string_view control) override {
        QWidget* w = Find(control);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
        return qobject_cast<QLabel*>(w)->text().toStdString();
    }
    std::string SelectedText(std::string_view field) override {
        return Find<QLineEdit>(field)->selectedText().toStdString();
    }
    bool CaretAtStart(std::string_view field) override {
        return Find<QLineEdit>(field)->cursorPosition() == 0;
    }
    int MessagesShown() override { return messages_; }
    std::string LastMessage() override { return lastMessage_.toStdString(); }
    std::optional<int> LastMessageButtons() override { return lastButtons_; }
    int Announcements() override { return announcements_; }
    bool FocusCueShown() override {
        // The style draws the focus frame only for a focus that came from the keyboard.
        QStyleOption option;
        option.initFrom(QApplication::focusWidget());
        return (option.state & QStyle::State_HasFocus) &&
               (option.state & QStyle::State_KeyboardFocusChange);
    }
    // The window's locale's, which the driver sets as a user's settings would.
    std::string DecimalSeparator() override { return form_.locale().decimalPoint().toStdString(); }

private:
    template <typename T = QWidget>
    T* Find(std::string_view name) const {
        return probe_.Find<T>(kvintra::qt::ToQString(name));
    }
    static QWidget* Focused() { return QApplication::focusWidget(); }
    static Qt::KeyboardModifiers ToQt(kvintra::form::Modifiers held) {
        Qt::KeyboardModifiers qt;
        if (held.shift) qt |= Qt::ShiftModifier;
        if (held.control) qt |= Qt::ControlModifier;
        if (held.alt) qt |= Qt::AltModifier;
        return qt;
    }

    // Does `act` with a closer for any message box it opens.
    template <typename Act>
    void Closing(Act act) {
        const ModalCloser closer;
        act();
        if (closer.count() == 0) return;
        messages_ += closer.count();
        lastMessage_ = closer.text();
        lastButtons_ = static_cast<int>(closer.buttons());
        // A window manager hands the focus back after the message box; the offscreen
        // platform has none, so do its part.
        form_.activateWindow();
        QTRY_VERIFY(QApplication::activeWindow() == &form_);
    }

    // What a screen reader is told: an alert on the mean's label.
    static void CountAnnouncements(QAccessibleEvent* event) {
        if (event->type() == QAccessible::Alert && event->object() &&
            event->object()->objectName() ==
                kvintra::qt::ToQString(kvintra::form::kMeanLabelName)) {
            ++announcements_;
        }
    }
    static inline int announcements_ = 0;

    kvintra::qt::TForm1& form_;
    FormProbe probe_;
    int messages_ = 0;
    QString lastMessage_;
    int lastButtons_ = 0;
};
