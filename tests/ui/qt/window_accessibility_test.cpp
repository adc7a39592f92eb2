// SPDX-License-Identifier: GPL-3.0-or-later
// The window's check boxes driven as a screen reader drives them, through
// Qt's accessibility interface: its Toggle and Press actions act exactly as
// a click, and the handler runs once for each; the program's own writes of
// a box raise nothing.
#include "windowtest.h"

#include "ui/qt/adapters.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

QCheckBox* checkBox(const MainWindow& w, const QString& name)
{
    return control<QCheckBox>(w, name);
}

// Runs the accessible action on the box; true once the box has taken the
// state it leads to (the Press action clicks after a short animation).
// Qt lists only Toggle among a check box's actions, but answers Press too.
bool perform(QCheckBox* box, const QString& action, Qt::CheckState expected)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    if (!accessible || !accessible->actionInterface())
        return false;
    accessible->actionInterface()->doAction(action);
    return QTest::qWaitFor([&] { return box->checkState() == expected; });
}

bool minimumMarkedAtVertex(const MainWindow& w) { return colorNear(w, 0, 0, MinimumColor); }

}  // namespace

class WindowAccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    void actionsActAsAClick_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
        QTest::newRow("press") << QAccessibleActionInterface::pressAction();
    }

    // Each handler ends in one plot, so the plots tell how often a handler
    // ran.
    void actionsActAsAClick()
    {
        QFETCH(QString, action);
        auto w = openWindow();
        QSignalSpy plots(w.get(), &MainWindow::plotChanged);
        QCheckBox* showMinimum = checkBox(*w, "showMinimumCheck");
        QCheckBox* keepMinimum = checkBox(*w, "keepMinimumCheck");
        QCheckBox* keepMaximum = checkBox(*w, "keepMaximumCheck");
        QCheckBox* keepOld = checkBox(*w, "keepCurvesCheck");
        QSignalSpy keepMinimumClicks(keepMinimum, &QCheckBox::clicked);
        QVERIFY(QAccessible::queryAccessibleInterface(keepOld)
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::toggleAction()));
        click(showMinimum);
        QCOMPARE(plots.count(), 1);

        // A box without a write of its own: one plot for each action.
        QVERIFY(perform(keepOld, action, Qt::Checked));
        QCOMPARE(plots.count(), 2);
        QVERIFY(perform(keepOld, action, Qt::Unchecked));
        QCOMPARE(plots.count(), 3);

        // The show box grays its keep box and takes the marker away.
        QVERIFY(perform(showMinimum, action, Qt::Unchecked));
        QCOMPARE(keepMinimum->checkState(), Qt::PartiallyChecked);
        QCOMPARE(plots.count(), 4);
        QVERIFY(!minimumMarkedAtVertex(*w));
        QVERIFY(perform(showMinimum, action, Qt::Checked));
        QCOMPARE(keepMinimum->checkState(), Qt::Unchecked);
        QCOMPARE(plots.count(), 5);
        QVERIFY(minimumMarkedAtVertex(*w));
        QCOMPARE(keepMinimumClicks.count(), 0);

        // A grayed keep box is ticked, as a click ticks it, and starts the
        // trails afresh: of the minimum's kept points at x = 0, 1 and 2
        // only the last one stays.
        QVERIFY(perform(keepMinimum, action, Qt::Checked));
        typeInto(control<QLineEdit>(*w, "coefficientStepBox"), "1");
        press(*w, CoefficientSpins[4], Part::Up, 2);
        QCOMPARE(plots.count(), 8);
        QVERIFY(colorNear(*w, 0, 0, MinimumColor, 0, 0));
        QCOMPARE(keepMaximum->checkState(), Qt::PartiallyChecked);
        QVERIFY(perform(keepMaximum, action, Qt::Checked));
        QCOMPARE(plots.count(), 9);
        QVERIFY(!colorNear(*w, 0, 0, MinimumColor, 1, 0));
        QVERIFY(colorNear(*w, 2, 0, MinimumColor, 0, 0));
    }

    // Whatever state a box is in, the program's write of any value, through
    // the core's view of the box, raises no click and runs no handler.
    void programWritesRaiseNothing()
    {
        auto w = openWindow();
        click(checkBox(*w, "showMinimumCheck"));
        QSignalSpy plots(w.get(), &MainWindow::plotChanged);
        const QImage before = surfaceImage(*w);
        for (const char* name : {"domainInForceCheck", "showDomainCheck", "keepCurvesCheck",
                                 "showMaximumCheck", "keepMinimumCheck"}) {
            QCheckBox* widget = checkBox(*w, name);
            CheckBoxAdapter port(widget);
            QSignalSpy clicks(widget, &QCheckBox::clicked);
            for (CheckState from :
                 {CheckState::Unchecked, CheckState::Checked, CheckState::PartiallyChecked})
                for (CheckState to :
                     {CheckState::Unchecked, CheckState::Checked, CheckState::PartiallyChecked}) {
                    port.setCheckState(from);
                    port.setCheckState(to);
                    QCOMPARE(port.checkState(), to);
                }
            QVERIFY2(clicks.isEmpty(), name);
        }
        QCOMPARE(plots.count(), 0);
        QCOMPARE(surfaceImage(*w), before);
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
