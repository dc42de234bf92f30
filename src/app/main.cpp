#include <QApplication>

#include "ui/AppIcon.h"
#include "ui/Unit1.h"
#include "ui/WindowFonts.h"

#ifdef KVINTRA_STARTUP_PROBE
#include "QuitWhenExposed.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvintra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kvintra"));
    QGuiApplication::setDesktopFileName(QStringLiteral("se.brivena.Kvintra"));
    QApplication::setWindowIcon(kvintra::AppIcon());
    // The window's face for every text, the message box's too; and no time spent loading
    // a default face that nothing shows. The window registers the face itself.
    QApplication::setFont(kvintra::WindowFont());

    TForm1 form;
    form.CenterOnScreen();
    form.show();
#ifdef KVINTRA_STARTUP_PROBE
    QuitWhenExposed(form);
#endif
    return app.exec();
}
