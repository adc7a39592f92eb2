// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QTranslator>

// The program's application object, as main makes it:
// - Qt is given the program's name alone. The program takes no command line,
//   and Qt's own options would change it (-reverse mirrors the fixed
//   layout); Qt's environment variables (QT_SCALE_FACTOR, QT_QPA_PLATFORM
//   and the others) still apply.
// - Its display name, which assistive tools show for it, is the window's
//   caption 「２次関数のグラフ」.
// - Qt's own texts (a text box's menu) are in Japanese whatever the locale,
//   like the rest of the interface, where Qt's Japanese translation is
//   installed.
// - Every control keeps the designed light look (see designedlook.h).
class Application : public QApplication {
public:
    // argc and argv as main receives them; only argv[0] is used.
    Application(int argc, char** argv);

private:
    QTranslator qtTexts_;
};
