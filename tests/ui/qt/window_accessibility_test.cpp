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

QCheckBox* checkBox(const MainWindow& w, const char* name, int index = -1)
{
    return control<QCheckBox>(w, index < 0 ? QString::fromLatin1(name) : arrayName(name, index));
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
        const Form1& state = w->state();
        QCheckBox* showMinimum = checkBox(*w, "maxMinCheck", 1);
        QCheckBox* keepMinimum = checkBox(*w, "remainMaxMinCheck", 1);
        QCheckBox* keepMaximum = checkBox(*w, "remainMaxMinCheck", 0);
        QCheckBox* keepOld = checkBox(*w, "remainOldCheck");
        QSignalSpy keepMinimumClicks(keepMinimum, &QCheckBox::clicked);
        QVERIFY(QAccessible::queryAccessibleInterface(keepOld)
                    ->actionInterface()
                    ->actionNames()
                    .contains(QAccessibleActionInterface::toggleAction()));
        click(showMinimum);
        QCOMPARE(state.minMarkCount, std::int16_t(1));

        // A box without a write of its own: one plot, one point more.
        QVERIFY(perform(keepOld, action, Qt::Checked));
        QCOMPARE(state.minMarkCount, std::int16_t(2));
        QVERIFY(perform(keepOld, action, Qt::Unchecked));
        QCOMPARE(state.minMarkCount, std::int16_t(3));

        // The show box greys its keep box and empties the trails.
        QVERIFY(perform(showMinimum, action, Qt::Unchecked));
        QCOMPARE(keepMinimum->checkState(), Qt::PartiallyChecked);
        QCOMPARE(state.minMarkCount, std::int16_t(0));
        QVERIFY(!minimumMarkedAtVertex(*w));
        QVERIFY(perform(showMinimum, action, Qt::Checked));
        QCOMPARE(keepMinimum->checkState(), Qt::Unchecked);
        QCOMPARE(state.minMarkCount, std::int16_t(1));
        QVERIFY(minimumMarkedAtVertex(*w));
        QCOMPARE(keepMinimumClicks.count(), 0);

        // A greyed keep box is ticked, as a click ticks it, and starts the
        // trails afresh.
        press(*w, arrayName("Spin1", 4), Part::Up, 2);
        QCOMPARE(state.minMarkCount, std::int16_t(3));
        QCOMPARE(keepMaximum->checkState(), Qt::PartiallyChecked);
        QVERIFY(perform(keepMaximum, action, Qt::Checked));
        QCOMPARE(state.minMarkCount, std::int16_t(1));
        QCOMPARE(state.maxMarkCount, std::int16_t(0));
    }

    // Whatever state a box is in, the program's write of any value raises
    // no click and runs no handler.
    void programWritesRaiseNothing()
    {
        auto w = openWindow();
        const Form1& state = w->state();
        click(checkBox(*w, "maxMinCheck", 1));
        const FormControls& c = state.controls;
        const std::pair<QCheckBox*, CheckBox*> boxes[] = {
            {checkBox(*w, "rangeEnableCheck"), c.rangeEnableCheck},
            {checkBox(*w, "dispRangeCheck", 0), c.dispRangeCheck},
            {checkBox(*w, "remainOldCheck"), c.remainOldCheck},
            {checkBox(*w, "maxMinCheck", 0), c.maxMinCheck[0]},
            {checkBox(*w, "remainMaxMinCheck", 1), c.remainMaxMinCheck[1]}};
        const QImage before = surfaceImage(*w);
        for (const auto& [widget, port] : boxes) {
            QSignalSpy clicks(widget, &QCheckBox::clicked);
            for (std::int16_t from : {CheckBox::Unchecked, CheckBox::Checked, CheckBox::Grayed})
                for (std::int16_t to : {CheckBox::Unchecked, CheckBox::Checked, CheckBox::Grayed}) {
                    port->setValue(from);
                    port->setValue(to);
                    QCOMPARE(port->Value(), to);
                }
            QVERIFY2(clicks.isEmpty(), qPrintable(widget->objectName()));
        }
        QCOMPARE(state.minMarkCount, std::int16_t(1));
        QCOMPARE(surfaceImage(*w), before);
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
