// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the tactile and large-print pages: the file written whole through
// QSaveFile or not at all, with a message that says why; the plot's menu
// entries, whose dialog opens after the menu's handling has returned.
#include "ui/qt/tactilesave.h"
#include "windowtest.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

using namespace windowtest;

namespace {

bool writeHello(QIODevice& device) { return device.write("hello") == 5; }

}  // namespace

class TactileSaveTest : public QObject {
    Q_OBJECT

private slots:
    void aSavedFileIsWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("触図.svg"));
        QCOMPARE(saveFile(path, writeHello), QString());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("hello"));
    }

    // A folder that cannot hold the file, a read-only one, and a write that
    // fails half-way (as on a full disk): a message naming the file, and
    // nothing left in the folder.
    void aFailedSaveSaysSoAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("folder is a file") << "file";
        QTest::newRow("read-only folder") << "readonly";
        QTest::newRow("write fails") << "write";
    }
    void aFailedSaveSaysSoAndLeavesNothing()
    {
        QFETCH(QString, failure);
        QTemporaryDir temp;
        QDir folder(temp.path());
        QString path = folder.filePath(QStringLiteral("触図.pdf"));
        std::function<bool(QIODevice&)> write = writeHello;
        if (failure == "file") {
            QFile blocker(folder.filePath("blocker"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            path = folder.filePath("blocker/触図.pdf");
        } else if (failure == "readonly") {
            QVERIFY(QFile::setPermissions(temp.path(), QFileDevice::ReadOwner
                                                           | QFileDevice::ExeOwner));
            if (access(QFile::encodeName(temp.path()).constData(), W_OK) == 0) {
                QFile::setPermissions(temp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                       | QFileDevice::ExeOwner);
                QSKIP("this user writes into read-only folders (root)");
            }
        } else {
            write = [](QIODevice& device) {
                device.write("half");
                return false;
            };
        }
        const QString message = saveFile(path, write);
        QFile::setPermissions(temp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner);
        QVERIFY(message.contains(QStringLiteral("保存できませんでした")));
        QVERIFY(message.contains(QDir::toNativeSeparators(path)));
        QVERIFY(!QFile::exists(path));
        const QStringList left = folder.entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        QCOMPARE(left, failure == "file" ? QStringList{"blocker"} : QStringList{});
    }

    // The entries are the plot's; the dialog comes after triggered returns.
    void theMenuEntriesOpenTheDialogQueued()
    {
        auto window = openWindow();
        for (const QString& name : {QStringLiteral("saveTactileAction"),
                                   QStringLiteral("saveLargePrintAction")}) {
            auto* action = window->findChild<QAction*>(name);
            QVERIFY(action);
            QVERIFY(control(*window, "plot")->actions().contains(action));
            action->trigger();
            QVERIFY(!qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            QString title;
            QTimer::singleShot(0, [&title] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    title = dialog->windowTitle();
                    dialog->reject();
                }
            });
            QTRY_VERIFY(!title.isEmpty());
            QCOMPARE(title, name == "saveTactileAction" ? QStringLiteral("触図を保存")
                                                        : QStringLiteral("拡大印刷用に保存"));
        }
        QCOMPARE(window->findChild<QAction*>("saveTactileAction")->text(),
                 QStringLiteral("触図を保存…"));
        QCOMPARE(window->findChild<QAction*>("saveLargePrintAction")->text(),
                 QStringLiteral("拡大印刷用に保存…"));
    }
};

QTEST_MAIN(TactileSaveTest)
#include "tactilesave_test.moc"
