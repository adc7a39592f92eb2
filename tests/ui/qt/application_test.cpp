// SPDX-License-Identifier: GPL-3.0-or-later
// The application made as main makes it, from a command line that holds Qt
// options: Qt takes none of them, while its environment variables apply
// (run with QT_SCALE_FACTOR=2, under LANG=C); the display name, also to
// assistive tools; Qt's own texts in Japanese; the designed look.
#include "windowtest.h"

#include "ui/qt/application.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLibraryInfo>
#include <QMenu>
#include <QScreen>
#include <QStyle>

#include <memory>

using namespace windowtest;

namespace {

const QString DisplayName = QStringLiteral("２次関数のグラフ");

// The texts of a menu's actions, separators left out, without the
// keyboard accelerators.
QStringList textsOf(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().split(QLatin1Char('\t')).first();
    return texts;
}

}  // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    // -reverse would mirror the fixed layout, -platform would choose
    // another platform than the environment's.
    void qtTakesNoOptionFromTheCommandLine()
    {
        QCOMPARE(QCoreApplication::arguments(), QStringList{QStringLiteral("quadratic-graph")});
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        auto w = openWindow();
        QCOMPARE(w->layoutDirection(), Qt::LeftToRight);
        const QWidget* value = box(*w, CoefficientBoxes[0]);
        const QWidget* spin = control(*w, CoefficientSpins[0]);
        QVERIFY(value->mapToGlobal(QPoint()).x() < spin->mapToGlobal(QPoint()).x());
        QVERIFY(control(*w, "plot")->mapToGlobal(QPoint()).x()
                < control(*w, "coefficientsFrame")->mapToGlobal(QPoint()).x());
    }

    void qtEnvironmentStillApplies()
    {
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        QCOMPARE(qGuiApp->primaryScreen()->devicePixelRatio(), 2.0);
    }

    void namedInJapanese()
    {
        QCOMPARE(QGuiApplication::applicationDisplayName(), DisplayName);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(root);
        QCOMPARE(root->role(), QAccessible::Application);
        QCOMPARE(root->text(QAccessible::Name), DisplayName);
        // The executable's name stays the application's, for the desktop
        // to match the window to its entry.
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("quadratic-graph"));
    }

    // A text box's menu, read as a user reads it, under LANG=C.
    void qtTextsAreJapanese()
    {
        QCOMPARE(qgetenv("LANG"), QByteArray("C"));
        auto w = openWindow();
        const std::unique_ptr<QMenu> menu(
            box(*w, CoefficientBoxes[0])->createStandardContextMenu());
        const QStringList texts = textsOf(*menu);
        const QString all = texts.join(QLatin1Char('|'));
        QVERIFY2(texts.size() >= 6, qPrintable(all));
        for (const char* japanese :
             {"元に戻す", "やり直す", "切り取り", "コピー", "貼り付け", "削除", "すべてを選択"})
            QVERIFY2(all.contains(QString::fromUtf8(japanese)),
                     qPrintable(QString::fromUtf8(japanese) + " not in " + all
                                + "; translations from "
                                + QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        for (const char* english : {"Undo", "Redo", "Copy", "Paste", "Delete", "Select All"})
            QVERIFY2(!all.contains(QLatin1String(english)), qPrintable(all));
    }

    void designedLook()
    {
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(palette.color(QPalette::Text), QColor(0, 0, 0));
        QCOMPARE(palette.color(QPalette::ButtonText), QColor(0, 0, 0));
    }
};

int main(int argc, char* argv[])
{
    char name[] = "quadratic-graph";
    char reverse[] = "-reverse";
    char platform[] = "-platform";
    char minimal[] = "minimal";
    char* commandLine[] = {name, reverse, platform, minimal, nullptr};
    Application app(4, commandLine);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
