#include "ui/qt/fonts.h"
#include "ui/qt/mainwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    fonts::startLoading();
    QApplication app(argc, argv);
    MainWindow window;
    window.show();
    return app.exec();
}
