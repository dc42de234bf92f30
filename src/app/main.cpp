#include <QApplication>

#include "ui/AppIcon.h"
#include "ui/Unit1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kvintra"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kvintra"));
    QApplication::setWindowIcon(kvintra::AppIcon());

    TForm1 form;
    form.CenterOnScreen();
    form.show();
    return app.exec();
}
