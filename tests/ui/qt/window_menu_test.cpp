// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's context menu as a screen reader and the keyboard meet it: in
// the accessibility tree under the plot while it is open, each entry told
// at every opening from the keyboard and at every arrow, opened by the Menu
// key and by Shift+F10.
#include "windowtest.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace windowtest;

namespace {

const QStringList Entries{QStringLiteral("グラフをコピー"), QStringLiteral("音で聞く"),
                          QStringLiteral("変化を音で聞く"), QStringLiteral("触図を保存…"),
                          QStringLiteral("拡大印刷用に保存…")};

// The names of the menu entries that took the accessible focus, as a screen
// reader hears them; an entry no longer reachable from the plot (its
// interface invalid, or its parent not the open menu) is heard as "?".
QStringList& heard()
{
    static QStringList names;
    return names;
}

void record(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Focus)
        return;
    QAccessibleInterface* interface = event->accessibleInterface();
    if (!interface || interface->role() != QAccessible::MenuItem)
        return;
    const bool reachable = interface->isValid() && interface->parent()
                           && interface->parent()->object() == QApplication::activePopupWidget();
    heard() << (reachable ? interface->text(QAccessible::Name) : QStringLiteral("?"));
}

QMenu* openMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

void closeMenu()
{
    if (QMenu* menu = openMenu())
        QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// The plot's accessible children that are menus.
QList<QAccessibleInterface*> menusUnder(QWidget* graph)
{
    QList<QAccessibleInterface*> menus;
    QAccessibleInterface* plot = QAccessible::queryAccessibleInterface(graph);
    for (int i = 0; i < plot->childCount(); ++i)
        if (plot->child(i) && plot->child(i)->role() == QAccessible::PopupMenu)
            menus << plot->child(i);
    return menus;
}

}  // namespace

class WindowMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        pinLocale();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
    }

    void init() { heard().clear(); }

    void theKeysOpenTheMenu_data()
    {
        QTest::addColumn<bool>("menuKey");
        // The X11 platform makes the Menu key a context menu event from the
        // keyboard (the offscreen one does not); Shift+F10 is the plot's.
        QTest::newRow("Menu") << true;
        QTest::newRow("Shift+F10") << false;
    }

    // Opened three times from the keyboard, the menu lies under the plot in
    // the tree while it is open and only then, and each opening and each
    // arrow tells its entry, the same entries every time.
    void theKeysOpenTheMenu()
    {
        QFETCH(bool, menuKey);
        auto w = openWindow();
        GraphWidget* graph = plotOf(*w);
        QVERIFY(menusUnder(graph).isEmpty());
        for (int opening = 1; opening <= 3; ++opening) {
            heard().clear();
            if (menuKey) {
                QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(),
                                               graph->mapToGlobal(QPoint()));
                QApplication::sendEvent(graph, &fromKeyboard);
            } else {
                QTest::keyClick(graph, Qt::Key_F10, Qt::ShiftModifier);
            }
            QMenu* menu = openMenu();
            QVERIFY2(menu, "no menu opened");
            const QList<QAccessibleInterface*> menus = menusUnder(graph);
            QCOMPARE(menus.size(), 1);
            QCOMPARE(menus.first()->object(), menu);
            QStringList names;
            for (int i = 0; i < menus.first()->childCount(); ++i)
                names << menus.first()->child(i)->text(QAccessible::Name);
            QCOMPARE(names, Entries);
            for (int i = 1; i < Entries.size(); ++i)
                QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(heard(), Entries);
            closeMenu();
            QVERIFY(menusUnder(graph).isEmpty());
            QCOMPARE(QApplication::focusWidget(), graph);
        }
    }

    // A right click opens the menu with no entry chosen; the arrows then
    // tell each entry, at every opening.
    void aRightClickOpensTheMenu()
    {
        auto w = openWindow();
        GraphWidget* graph = plotOf(*w);
        for (int opening = 1; opening <= 3; ++opening) {
            heard().clear();
            const QPoint at = graph->rect().center();
            QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, graph->mapToGlobal(at));
            QApplication::sendEvent(graph, &rightClick);
            QMenu* menu = openMenu();
            QVERIFY(menu);
            QCOMPARE(menu->activeAction(), nullptr);
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(heard(), Entries.mid(0, 2));
            closeMenu();
        }
    }

    // 変化を音で聞く is off at start; chosen, it stays on, told as checked,
    // until it is chosen again.
    void theStepSoundEntryIsKept()
    {
        auto w = openWindow();
        GraphWidget* graph = plotOf(*w);
        const auto choose = [&]() -> QAction* {
            QTest::keyClick(graph, Qt::Key_F10, Qt::ShiftModifier);
            QMenu* menu = openMenu();
            QTest::keyClick(menu, Qt::Key_Down);  // from the first entry to the third
            QTest::keyClick(menu, Qt::Key_Down);
            QAction* entry = menu->activeAction();
            QTest::keyClick(menu, Qt::Key_Return);
            const bool closed = QTest::qWaitFor([] { return !QApplication::activePopupWidget(); });
            return closed ? entry : nullptr;
        };
        const auto toldChecked = [&](QAction* entry) {
            QTest::keyClick(graph, Qt::Key_F10, Qt::ShiftModifier);
            QMenu* menu = openMenu();
            const int index = int(menu->actions().indexOf(entry));
            const bool checked =
                QAccessible::queryAccessibleInterface(menu)->child(index)->state().checked;
            closeMenu();
            return checked;
        };
        QAction* entry = plotMenuEntry(*w, Entries[2]);
        QVERIFY(entry);
        QVERIFY(entry->isCheckable());
        QVERIFY(!entry->isChecked());
        closeMenu();
        QCOMPARE(choose(), entry);
        QVERIFY(entry->isChecked());
        QVERIFY(toldChecked(entry));
        QVERIFY(entry->isChecked());
        choose();
        QVERIFY(!entry->isChecked());
        QVERIFY(!toldChecked(entry));
    }

    // 音で聞く chosen from the menu again and again, opened by the keys and
    // by a right click, while the trace plays: the menu outlives every choice, and the
    // window closes cleanly afterwards (run under the sanitizers too).
    void listeningFromTheMenuAgainAndAgain()
    {
        auto w = openWindow();
        GraphWidget* graph = plotOf(*w);
        QTest::keyClick(graph, Qt::Key_H);
        for (int round = 0; round < 5; ++round) {
            QTest::keyClick(graph, Qt::Key_F10, Qt::ShiftModifier);
            QMenu* menu = openMenu();
            QVERIFY(menu);
            QTest::keyClick(menu, Qt::Key_Down);
            QCOMPARE(menu->activeAction()->text(), Entries[1]);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QAction* listen = plotMenuEntry(*w, Entries[1]);
            QVERIFY(listen);
            // Opened as a right click opens it; the entry highlighted as the
            // pointer would (Qt 6.8 ignores a click sent at once).
            menu = openMenu();
            menu->setActiveAction(listen);
            QTest::keyClick(menu, Qt::Key_Return);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QCoreApplication::processEvents();
        }
        QVERIFY(w->close());
    }
};

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
