// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/application.h"
#include "ui/qt/mainwindow.h"

int main(int argc, char* argv[])
{
    Application app(argc, argv);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QG_APP_ID));
    MainWindow window;
    window.show();
    return app.exec();
}
