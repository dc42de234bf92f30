// The yardstick for start-up: a Qt program that shows one empty window of Kvintra's size.
#include <QApplication>
#include <QWidget>

#include "QuitWhenExposed.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(627, 414);
    window.show();
    QuitWhenExposed(window);
    return app.exec();
}
