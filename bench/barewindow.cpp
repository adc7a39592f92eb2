// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt window of the program's size, a yardstick of the start-up
// benchmark: what any Qt Widgets program pays to show one window that draws
// no text.
#include "formvalues.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare window"));
    window.setFixedSize(formvalues::WindowSize.width, formvalues::WindowSize.height);
    window.show();
    return app.exec();
}
