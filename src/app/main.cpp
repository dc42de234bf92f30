#include <QApplication>

#include "ui/AppIcon.h"
#include "ui/Unit1.h"

#ifdef KVINTRA_STARTUP_PROBE
#include "QuitWhenExposed.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvintra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kvintra"));
    QGuiApplication::setDesktopFileName(QStringLiteral("se.brivena.Kvintra"));
    QApplication::setWindowIcon(kvintra::AppIcon());

    TForm1 form;
    form.CenterOnScreen();
    form.show();
#ifdef KVINTRA_STARTUP_PROBE
    QuitWhenExposed(form);
#endif
    return app.exec();
}
