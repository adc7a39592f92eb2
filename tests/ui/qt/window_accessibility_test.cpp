// SPDX-License-Identifier: GPL-3.0-or-later
// The window's check boxes driven as a screen reader drives them, through
// Qt's accessibility interface: its Toggle and Press actions act exactly as
// a click, and the handler runs once for each; the program's own writes of
// a box raise nothing.
#include "windowtest.h"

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

bool minimumMarkedAtVertex(const MainWindow& w) { return colourNear(w, 0, 0, MinimumColor); }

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

    // Each handler leaves its mark: with the minimum shown, every plot adds
    // one point to its trail, so the count tells how often a handler ran.
    void actionsActAsAClick()
    {
        QFETCH(QString, action);
        auto w = openWindow();
        const Trails& trails = w->plotState().trails;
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
        QCOMPARE(trails.minimum.points().size(), std::size_t(1));

        // A box without a write of its own: one plot, one point more.
        QVERIFY(perform(keepOld, action, Qt::Checked));
        QCOMPARE(trails.minimum.points().size(), std::size_t(2));
        QVERIFY(perform(keepOld, action, Qt::Unchecked));
        QCOMPARE(trails.minimum.points().size(), std::size_t(3));

        // The show box greys its keep box and empties the trails.
        QVERIFY(perform(showMinimum, action, Qt::Unchecked));
        QCOMPARE(keepMinimum->checkState(), Qt::PartiallyChecked);
        QCOMPARE(trails.minimum.points().size(), std::size_t(0));
        QVERIFY(!minimumMarkedAtVertex(*w));
        QVERIFY(perform(showMinimum, action, Qt::Checked));
        QCOMPARE(keepMinimum->checkState(), Qt::Unchecked);
        QCOMPARE(trails.minimum.points().size(), std::size_t(1));
        QVERIFY(minimumMarkedAtVertex(*w));
        QCOMPARE(keepMinimumClicks.count(), 0);

        // A greyed keep box is ticked, as a click ticks it, and starts the
        // trails afresh.
        press(*w, CoefficientSpins[4], Part::Up, 2);
        QCOMPARE(trails.minimum.points().size(), std::size_t(3));
        QCOMPARE(keepMaximum->checkState(), Qt::PartiallyChecked);
        QVERIFY(perform(keepMaximum, action, Qt::Checked));
        QCOMPARE(trails.minimum.points().size(), std::size_t(1));
        QCOMPARE(trails.maximum.points().size(), std::size_t(0));
    }

    // Whatever state a box is in, the program's write of any value raises
    // no click and runs no handler.
    void programWritesRaiseNothing()
    {
        auto w = openWindow();
        const Trails& trails = w->plotState().trails;
        click(checkBox(*w, "showMinimumCheck"));
        const Controls& c = w->state().controls;
        const std::pair<QCheckBox*, CheckBox*> boxes[] = {
            {checkBox(*w, "domainInForceCheck"), c.domainInForceCheck},
            {checkBox(*w, "showDomainCheck"), c.showDomainCheck},
            {checkBox(*w, "keepCurvesCheck"), c.keepCurvesCheck},
            {checkBox(*w, "showMaximumCheck"), c.showExtremeChecks[ExtremeBox::Maximum]},
            {checkBox(*w, "keepMinimumCheck"), c.keepTrailChecks[ExtremeBox::Minimum]}};
        const QImage before = surfaceImage(*w);
        for (const auto& [widget, port] : boxes) {
            QSignalSpy clicks(widget, &QCheckBox::clicked);
            for (CheckState from : {CheckState::Unchecked, CheckState::Checked, CheckState::Greyed})
                for (CheckState to :
                     {CheckState::Unchecked, CheckState::Checked, CheckState::Greyed}) {
                    port->setCheckState(from);
                    port->setCheckState(to);
                    QCOMPARE(port->checkState(), to);
                }
            QVERIFY2(clicks.isEmpty(), qPrintable(widget->objectName()));
        }
        QCOMPARE(trails.minimum.points().size(), std::size_t(1));
        QCOMPARE(surfaceImage(*w), before);
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
