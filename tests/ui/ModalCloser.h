#pragma once
// Closes every modal dialog that opens while it lives, from a timer that polls for one, so an
// unexpected dialog fails a test instead of hanging it, however late it opens. Counts what it
// closed and keeps the last message box's text and number of buttons.

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Poll(); });
        timer_.start(1);
    }

    int count() const { return count_; }
    QString text() const { return text_; }
    qsizetype buttons() const { return buttons_; }

private:
    void Poll() {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++count_;
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                text_ = box->text();
                buttons_ = box->buttons().size();
            }
            dialog->reject();
        }
    }

    QTimer timer_;
    int count_ = 0;
    QString text_;
    qsizetype buttons_ = 0;
};
