// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the program finds a screen to open on, from its environment alone:
// the check that makes it print its one no-display line rather than let
// Qt's X11 or Wayland platform abort.
#include "ui/qt/graphicalsession.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <string>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Variables = std::map<std::string, std::string>;

// What a session named by these variables and a runtime folder holding a
// Wayland compositor's socket "wayland-0", or not, looks like.
enum class DefaultSocket { None, Listening, PlainFile };

}  // namespace

Q_DECLARE_METATYPE(Variables)
Q_DECLARE_METATYPE(DefaultSocket)

class GraphicalSessionTest : public QObject {
    Q_OBJECT

private slots:
    void available_data()
    {
        QTest::addColumn<Variables>("variables");
        QTest::addColumn<DefaultSocket>("socket");
        QTest::addColumn<bool>("available");
        const auto none = DefaultSocket::None;
        QTest::newRow("nothing set") << Variables{} << none << false;
        QTest::newRow("DISPLAY") << Variables{{"DISPLAY", ":5"}} << none << true;
        QTest::newRow("DISPLAY empty") << Variables{{"DISPLAY", ""}} << none << false;
        QTest::newRow("WAYLAND_DISPLAY") << Variables{{"WAYLAND_DISPLAY", "wayland-1"}} << none
                                         << true;
        // A compositor that started the program on a socket it handed over.
        QTest::newRow("WAYLAND_SOCKET alone") << Variables{{"WAYLAND_SOCKET", "3"}} << none << true;
        QTest::newRow("offscreen") << Variables{{"QT_QPA_PLATFORM", "offscreen"}} << none << true;
        QTest::newRow("platform empty") << Variables{{"QT_QPA_PLATFORM", ""}} << none << false;
        QTest::newRow("X11 chosen") << Variables{{"QT_QPA_PLATFORM", "xcb"}} << none << false;
        QTest::newRow("X11 with options")
            << Variables{{"QT_QPA_PLATFORM", "xcb:nograb"}} << none << false;
        QTest::newRow("Wayland or X11, no compositor")
            << Variables{{"QT_QPA_PLATFORM", "wayland;xcb"}} << none << false;
        QTest::newRow("wayland-egl, no compositor")
            << Variables{{"QT_QPA_PLATFORM", "wayland-egl"}} << none << false;
        QTest::newRow("Wayland, a compositor at the default socket")
            << Variables{{"QT_QPA_PLATFORM", "wayland;xcb"}} << DefaultSocket::Listening << true;
        QTest::newRow("Wayland, a plain file at the default socket")
            << Variables{{"QT_QPA_PLATFORM", "wayland"}} << DefaultSocket::PlainFile << false;
        QTest::newRow("X11, then offscreen")
            << Variables{{"QT_QPA_PLATFORM", "xcb;offscreen"}} << none << true;
    }

    void available()
    {
        QFETCH(Variables, variables);
        QFETCH(DefaultSocket, socket);
        QFETCH(bool, available);
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const std::string socketPath = runtime.filePath(QStringLiteral("wayland-0")).toStdString();
        int listening = -1;
        if (socket == DefaultSocket::Listening) {
            listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(socketPath.size() < sizeof(address.sun_path));
            socketPath.copy(address.sun_path, socketPath.size());
            QVERIFY(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0);
            QVERIFY(::listen(listening, 1) == 0);
        } else if (socket == DefaultSocket::PlainFile) {
            QFile file(QString::fromStdString(socketPath));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        variables["XDG_RUNTIME_DIR"] = runtime.path().toStdString();
        const auto environment = [&variables](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
        QCOMPARE(graphicalsession::available(environment), available);
        if (listening >= 0)
            ::close(listening);
    }
};

QTEST_GUILESS_MAIN(GraphicalSessionTest)
#include "graphicalsession_test.moc"
