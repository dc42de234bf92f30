#pragma once
// Closes every dialog that opens while it lives, as it is shown (an event filter on the
// application sees its Show; the close runs in the dialog's own loop), so that an
// unexpected dialog fails a test instead of hanging it, however late it opens. Counts what
// it closed and keeps the last message box's text and number of buttons.

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

// Sees every event of the application while it lives.
class ApplicationFilter : public QObject {
public:
    ApplicationFilter() { QApplication::instance()->installEventFilter(this); }
    ~ApplicationFilter() override { QApplication::instance()->removeEventFilter(this); }
    ApplicationFilter(const ApplicationFilter&) = delete;
    ApplicationFilter& operator=(const ApplicationFilter&) = delete;
};

class ModalCloser : public ApplicationFilter {
public:
    int count() const { return count_; }
    QString text() const { return text_; }
    qsizetype buttons() const { return buttons_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                this, [this, shown = QPointer<QDialog>(dialog)] { Close(shown); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Close(QDialog* dialog) {
        if (!dialog || !dialog->isVisible()) return;
        ++count_;
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            text_ = box->text();
            buttons_ = box->buttons().size();
        }
        dialog->reject();
    }

    int count_ = 0;
    QString text_;
    qsizetype buttons_ = 0;
};

// Closes every menu that opens while it lives with Escape, as the user's key, once the menu
// is the application's active popup and its window has the focus (from the menu's own loop:
// it is shown first, and the platform hands it the focus after).
class MenuCloser : public ApplicationFilter {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* menu = qobject_cast<QMenu*>(watched); menu && event->type() == QEvent::Show) {
            EscapeOnceActive(menu);
        }
        return false;
    }

private:
    void EscapeOnceActive(QPointer<QMenu> menu) {
        QMetaObject::invokeMethod(
            this,
            [this, menu] {
                if (!menu || !menu->isVisible()) return;
                if (QApplication::activePopupWidget() != menu ||
                    QGuiApplication::focusWindow() != menu->windowHandle()) {
                    return EscapeOnceActive(menu);
                }
                QTest::keyClick(menu, Qt::Key_Escape);
            },
            Qt::QueuedConnection);
    }
};
