#include "ui/RunApplication.h"

#include <QApplication>

#include "form/AppIdentity.h"
#include "ui/AppIcon.h"
#include "ui/QtConversions.h"
#include "ui/Unit1.h"
#include "ui/WindowFonts.h"

namespace kvintra::qt {

int RunApplication(int argc, char* argv[], const std::function<void(TForm1&)>& afterShow) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ToQString(app::kDisplayName).toLower());
    QApplication::setApplicationDisplayName(ToQString(app::kDisplayName));
    QApplication::setApplicationVersion(ToQString(app::kVersion));
    QApplication::setOrganizationName(ToQString(app::kPublisher));
    QGuiApplication::setDesktopFileName(ToQString(app::kAppId));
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

}  // namespace kvintra::qt
