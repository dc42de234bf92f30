#pragma once
// The offscreen platform warns each time a message box sets its size hints; the warning says
// nothing about the program, so the window tests drop it.

#include <QString>
#include <QtGlobal>

inline void SilenceOffscreenSizeHintWarnings() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("does not support propagateSizeHints"))) return;
            previous(type, context, message);
        });
}
