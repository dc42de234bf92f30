#include "ui/RunApplication.h"

#include <QApplication>

#include "ui/AppIcon.h"
#include "ui/Unit1.h"
#include "ui/WindowFonts.h"

namespace kvintra {

int RunApplication(int argc, char* argv[], const std::function<void(qt::TForm1&)>& afterShow) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvintra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kvintra"));
    QGuiApplication::setDesktopFileName(QStringLiteral("se.brivena.Kvintra"));
    QApplication::setWindowIcon(AppIcon());
    // The window's face for every text, the message box's too; and no time spent loading
    // a default face that nothing shows. The window registers the face itself.
    QApplication::setFont(WindowFont());

    qt::TForm1 form;
    form.CenterOnScreen();
    form.show();
    if (afterShow) afterShow(form);
    return app.exec();
}

}  // namespace kvintra
