#pragma once
// Closes the modal dialog that a test is about to open, from a timer that polls for it, so a
// missing or unexpected dialog fails the test instead of hanging it. Records what it saw.

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <memory>

struct ModalSeen {
    int count = 0;
    QString text;
    qsizetype buttons = 0;
};

// Call before the action that opens the dialog. Polls every 10 ms for up to `timeoutMs`.
inline std::shared_ptr<ModalSeen> CloseNextModal(int timeoutMs = 5000) {
    auto seen = std::make_shared<ModalSeen>();
    auto* timer = new QTimer;
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(timer, &QTimer::timeout, timer, [seen, timer, deadline] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog) {
            ++seen->count;
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                seen->text = box->text();
                seen->buttons = box->buttons().size();
            }
            dialog->reject();
        }
        if (dialog || deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
    return seen;
}
