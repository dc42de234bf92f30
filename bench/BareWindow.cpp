// The yardstick for start-up: a Qt program that shows one empty window of Kvintra's size.
#include <QApplication>
#include <QWidget>

#include "QuitWhenExposed.h"
#include "form/Form1Layout.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kvintra::form::kClientWidth, kvintra::form::kClientHeight);
    window.show();
    QuitWhenExposed(window);
    return app.exec();
}
