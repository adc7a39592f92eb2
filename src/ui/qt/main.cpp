// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/application.h"
#include "ui/qt/graphicalsession.h"
#include "ui/qt/mainwindow.h"
#include "ui/qt/sessionbus.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (!graphicalsession::available(std::getenv)) {
        std::fprintf(stderr, "%.*s\n", int(graphicalsession::MissingLine.size()),
                     graphicalsession::MissingLine.data());
        return EXIT_FAILURE;
    }
    sessionbus::preventAutolaunch();
    Application app(argc, argv);
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QG_APP_ID));
    MainWindow window;
    window.show();
    return app.exec();
}
