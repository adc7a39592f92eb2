// SPDX-License-Identifier: GPL-3.0-or-later
// The plot to the clipboard: Ctrl+C on the plot and 「グラフをコピー」 in its
// context menu put the picture shown on the clipboard, at device resolution,
// and change nothing else. Run at device pixel ratios 1 and 2 (the second
// registration sets QT_SCALE_FACTOR=2).
#include "windowtest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>

#include <memory>
#include <utility>
#include <vector>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

const QString CopyCaption = QStringLiteral("グラフをコピー");

QClipboard& clipboard() { return *QGuiApplication::clipboard(); }

// What the window shows and tells: the texts of its boxes, the states of
// its check boxes and the plot's description for a screen reader, which
// tells the curves, the band and the kept points drawn.
struct Snapshot {
    explicit Snapshot(const MainWindow& w) : plotDescription(plotOf(w)->accessibleDescription())
    {
        for (const QLineEdit* edit : w.findChildren<QLineEdit*>())
            texts << edit->objectName() + '=' + edit->text();
        for (const QCheckBox* check : w.findChildren<QCheckBox*>())
            checks << check->checkState();
    }

    bool operator==(const Snapshot& other) const
    {
        return texts == other.texts && checks == other.checks
               && plotDescription == other.plotDescription;
    }

    QStringList texts;
    QList<Qt::CheckState> checks;
    QString plotDescription;
};

// A picture that is not the start-up one: a vertex off the origin, marked.
void drawSomething(const MainWindow& w)
{
    click(control<QCheckBox>(w, ShowExtremeChecks[1]));
    press(w, CoefficientSpins[4], Part::Up, 3);
    plotOf(w)->setFocus();
}

// Chooses the entry as the keyboard does: highlighted, then Enter. (A click
// sent at once after the menu opens is ignored by newer Qt, which waits for
// the pointer to settle on an entry.)
void copyByMenu(const MainWindow& w)
{
    QAction* entry = plotMenuEntry(w, CopyCaption);
    QVERIFY(entry);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void copyByKey(const MainWindow& w) { QTest::keyClick(plotOf(w), Qt::Key_C, Qt::ControlModifier); }

}  // namespace

class WindowClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void copies_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("Ctrl+C") << false;
        QTest::newRow("context menu") << true;
    }

    // The clipboard gets the surface's image, pixel for pixel at its
    // device pixel ratio; the plot, the boxes, the check boxes and what the
    // plot tells stay as they were, and the plot keeps the focus.
    void copies()
    {
        QFETCH(bool, byMenu);
        auto w = openWindow();
        drawSomething(*w);
        clipboard().setText(QStringLiteral("before"));
        const Snapshot before(*w);
        const QImage picture = surfaceImage(*w).copy();

        byMenu ? copyByMenu(*w) : copyByKey(*w);

        const QImage copied = clipboard().image();
        QCOMPARE(copied.size(), picture.size());
        QCOMPARE(copied.devicePixelRatio(), picture.devicePixelRatio());
        QCOMPARE(copied.convertToFormat(picture.format()), picture);
        QCOMPARE(surfaceImage(*w), picture);
        QVERIFY(Snapshot(*w) == before);
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
    }

    // The picture is that of the moment of the copy: later drawing leaves
    // the clipboard's image as it was.
    void copyKeepsItsMoment()
    {
        auto w = openWindow();
        copyByKey(*w);
        const QImage picture = surfaceImage(*w).copy();
        drawSomething(*w);
        QVERIFY(surfaceImage(*w) != picture);
        QCOMPARE(clipboard().image().convertToFormat(picture.format()), picture);
    }

    // Ctrl+C belongs to the plot only while it has the focus: in a text
    // box it copies the box's selected text, on any other control nothing,
    // and a click on the plot gives the plot the focus back.
    void keysWorkOnlyOnThePlot_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("copied");
        const QString untouched = QStringLiteral("before");
        QTest::newRow("text box") << QStringLiteral("generalABox") << QStringLiteral(" 1");
        QTest::newRow("check box") << QStringLiteral("keepCurvesCheck") << untouched;
        QTest::newRow("spin button") << QStringLiteral("generalASpin") << untouched;
        QTest::newRow("push button") << QStringLiteral("clearButton") << untouched;
        QTest::newRow("slider") << QStringLiteral("densitySlider") << untouched;
    }

    void keysWorkOnlyOnThePlot()
    {
        QFETCH(QString, name);
        QFETCH(QString, copied);
        auto w = openWindow();
        QWidget* widget = control(*w, name);
        QVERIFY(widget);
        widget->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->selectAll();
        clipboard().setText(QStringLiteral("before"));
        QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
        QVERIFY2(clipboard().image().isNull(),
                 qPrintable("Ctrl+C on " + name + " copied the plot"));
        QCOMPARE(clipboard().text(), copied);

        QTest::mouseClick(plotOf(*w), Qt::LeftButton, {}, plotOf(*w)->rect().center());
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
        copyByKey(*w);
        QCOMPARE(clipboard().image().convertToFormat(surfaceImage(*w).format()), surfaceImage(*w));
    }

    // The menu's entry shows the keys and reads its caption to a screen
    // reader, 音で聞く, 変化を音で聞く and the two saves after it; closing
    // the menu without a choice copies nothing.
    void menuEntryIsAccessible()
    {
        auto w = openWindow();
        QAction* entry = plotMenuEntry(*w, CopyCaption);
        QVERIFY(entry);
        QCOMPARE(entry->shortcut(), QKeySequence(QKeySequence::Copy));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        QVERIFY(accessible);
        QStringList names;
        for (int i = 0; i < accessible->childCount(); ++i)
            names << accessible->child(i)->text(QAccessible::Name);
        QCOMPARE(names, (QStringList{CopyCaption, QStringLiteral("音で聞く"),
                                     QStringLiteral("変化を音で聞く"),
                                     QStringLiteral("触図を保存…"),
                                     QStringLiteral("拡大印刷用に保存…")}));

        clipboard().setText(QStringLiteral("before"));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(clipboard().text(), QStringLiteral("before"));
        QCOMPARE(QApplication::focusWidget(), plotOf(*w));
    }
};

QTEST_MAIN(WindowClipboardTest)
#include "window_clipboard_test.moc"
