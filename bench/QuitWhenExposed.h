#pragma once
// For start-up timing only: ends the program once its window has first been put on screen
// and painted, so that a whole-process timer measures start to first frame.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

inline void QuitWhenExposed(QWidget& widget) {
    struct Filter : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
                // Queued, so the paint that answers this expose happens first.
                QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            }
            return false;
        }
    };
    widget.windowHandle()->installEventFilter(new Filter);
}
