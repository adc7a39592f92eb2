// SPDX-License-Identifier: GPL-3.0-or-later
// Every handler of the window, driven through the widgets with real key and
// mouse events; each scenario checks the boxes, the check boxes, the state
// record and the pixels of the drawing surface.
#include "windowtest.h"

#include "model/numbertext.h"
#include "ui/handlers.h"
#include "ui/qt/spinbutton.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>

#include <functional>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

QStringList texts(const MainWindow& w, const QStringList& boxes)
{
    QStringList result;
    for (const QString& name : boxes)
        result << box(w, name)->text();
    return result;
}

QStringList valueTexts(const MainWindow& w) { return texts(w, CoefficientBoxes); }

QCheckBox* check(const MainWindow& w, const QString& name) { return control<QCheckBox>(w, name); }

using Event = std::function<void(MainWindow&)>;

}  // namespace

Q_DECLARE_METATYPE(Event)

class WindowEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    // The form's boxes hold the coefficients the window starts with and the
    // reset restores.
    void formStartsWithTheStartCoefficients()
    {
        auto w = openWindow();
        const Coefficients& start = handlers::StartCoefficients;
        const double values[] = {start.a, start.b, start.c, start.a, start.p, start.q};
        for (int i = 0; i < CoefficientBoxes.size(); ++i)
            QCOMPARE(readNumber(box(*w, CoefficientBoxes[i])->text().toStdString()), values[i]);
    }

    // Each event tells once, after its handler, what it did to the plot; an
    // event that draws nothing tells nothing.
    void eachEventTellsWhatItDrewOnce_data()
    {
        QTest::addColumn<Event>("event");
        QTest::addColumn<int>("change");  // -1: none told
        const int curve = int(PlotChange::NewCurve);
        QTest::newRow("coefficient spin") << Event([](MainWindow& w) {
            press(w, CoefficientSpins[0], Part::Up);
        }) << curve;
        QTest::newRow("Enter in a coefficient box") << Event([](MainWindow& w) {
            enter(box(w, CoefficientBoxes[5]));
        }) << curve;
        QTest::newRow("domain spin, domain not in force") << Event([](MainWindow& w) {
            press(w, DomainEndSpins[0], Part::Up);
        }) << -1;
        QTest::newRow("domain shift, domain in force") << Event([](MainWindow& w) {
            click(check(w, "domainInForceCheck"));
            press(w, "domainShiftSpin", Part::Up);
        }) << curve;
        QTest::newRow("clear") << Event([](MainWindow& w) { click(w, "clearButton"); })
                               << int(PlotChange::Cleared);
        QTest::newRow("reset") << Event([](MainWindow& w) { click(w, "resetCoefficientsButton"); })
                               << curve;
        QTest::newRow("show box") << Event([](MainWindow& w) {
            click(check(w, ShowExtremeChecks[0]));
        }) << curve;
        QTest::newRow("density slider") << Event([](MainWindow& w) {
            QTest::keyClick(control<QSlider>(w, "densitySlider"), Qt::Key_Left);
        }) << -1;
    }

    void eachEventTellsWhatItDrewOnce()
    {
        QFETCH(Event, event);
        QFETCH(int, change);
        auto w = openWindow();
        // The domain-in-force box of a row plots before the event proper.
        const bool presetsDomain = QByteArray(QTest::currentDataTag()).contains("in force");
        QList<PlotChange> told;
        connect(w.get(), &MainWindow::plotChanged, this, [&](PlotChange c) { told << c; });
        event(*w);
        const QList<PlotChange> expected = change < 0
                                               ? QList<PlotChange>{}
                                               : QList<PlotChange>{PlotChange(change)};
        QCOMPARE(presetsDomain ? told.mid(1) : told, expected);
    }

    // Enter in a box takes up its whole row, whatever modifiers are held and
    // from either Enter key; the other row gets the formatted values.
    void enterTakesUpTheWholeRow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Shift+Return") << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Shift+keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier);
    }

    void enterTakesUpTheWholeRow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto w = openWindow();
        typeInto(box(*w, CoefficientBoxes[0]), "2");  // no Enter here
        typeInto(box(*w, CoefficientBoxes[1]), "3");
        QTest::keyClick(box(*w, CoefficientBoxes[1]), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));

        QCOMPARE(valueTexts(*w), (QStringList{"2", "3", " 0", " 2", "-0.75", "-1.125"}));
        QVERIFY(colorNear(*w, 1, 5, CurveColor));
        QVERIFY(colorNear(*w, -1, -1, CurveColor));
        QVERIFY(!colorNear(*w, 1, 1, CurveColor));
    }

    void enterInTheVertexRow()
    {
        auto w = openWindow();
        typeInto(box(*w, CoefficientBoxes[3]), "2");
        typeInto(box(*w, CoefficientBoxes[4]), "3");
        typeInto(box(*w, CoefficientBoxes[5]), "-4");
        enter(box(*w, CoefficientBoxes[5]));
        QCOMPARE(valueTexts(*w), (QStringList{" 2", "-12", " 14", "2", "3", "-4"}));
        QVERIFY(colorNear(*w, 3, -4, CurveColor));
        QVERIFY(colorNear(*w, 2, -2, CurveColor));
    }

    // A digit an input method commits in its full-width form counts as the
    // digit: ９ in the c box, then Enter, gives c = 9.
    void fullWidthDigitFromAnInputMethod()
    {
        auto w = openWindow();
        QLineEdit* c = box(*w, CoefficientBoxes[2]);
        QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\uFF19"));
        QApplication::sendEvent(c, &commit);
        QCOMPARE(c->text(), QStringLiteral("\uFF19"));
        enter(c);
        QCOMPARE(texts(*w, CoefficientBoxes.mid(3)), (QStringList{" 1", " 0", " 9"}));
        QVERIFY(colorNear(*w, 0, 9, CurveColor));
        QVERIFY(colorNear(*w, -0.5, 9.25, CurveColor));
        QVERIFY(!colorNear(*w, 0, 0, CurveColor));
    }

    // Typing, leaving a box and other keys change nothing; the next event
    // that reads the boxes reads the vertex row and overwrites the typing.
    void typingWithoutEnterChangesNothing()
    {
        auto w = openWindow();
        const QImage before = surfaceImage(*w);
        QLineEdit* a = box(*w, CoefficientBoxes[0]);
        typeInto(a, "2");
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Up, Qt::Key_Down, Qt::Key_F1})
            QTest::keyClick(a, key);
        QTest::keyClick(a, Qt::Key_Tab);
        typeInto(box(*w, DomainEndBoxes[0]), "-1");
        QTest::keyClick(box(*w, DomainEndBoxes[0]), Qt::Key_Tab);
        QCOMPARE(box(*w, CoefficientBoxes[3])->text(), QStringLiteral(" 1"));
        QCOMPARE(surfaceImage(*w), before);

        click(check(*w, "domainInForceCheck"));
        QCOMPARE(valueTexts(*w), (QStringList{" 1", " 0", " 0", " 1", " 0", " 0"}));
    }

    void coefficientSpins_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<double>("x");  // a point the new curve passes through
        QTest::addColumn<double>("y");
        QTest::newRow("a up (general)")
            << 0 << true << QStringList{" 1.1", " 0", " 0", " 1.1", " 0", " 0"} << 2.0 << 4.4;
        QTest::newRow("b down (general)")
            << 1 << false << QStringList{" 1", "-0.1", " 0", " 1", " 0.05", "-0.0025"} << 3.0
            << 8.7;
        QTest::newRow("c up (general)")
            << 2 << true << QStringList{" 1", " 0", " 0.1", " 1", " 0", " 0.1"} << 2.0 << 4.1;
        QTest::newRow("a down (vertex)")
            << 3 << false << QStringList{" 0.9", " 0", " 0", " 0.9", " 0", " 0"} << 2.0 << 3.6;
        QTest::newRow("p up (vertex)")
            << 4 << true << QStringList{" 1", "-0.2", " 0.01", " 1", " 0.1", " 0"} << 2.1 << 4.0;
        QTest::newRow("q down (vertex)")
            << 5 << false << QStringList{" 1", " 0", "-0.1", " 1", " 0", "-0.1"} << 2.0 << 3.9;
    }

    void coefficientSpins()
    {
        QFETCH(int, index);
        QFETCH(bool, up);
        QFETCH(QStringList, boxes);
        QFETCH(double, x);
        QFETCH(double, y);
        auto w = openWindow();
        press(*w, CoefficientSpins[index], up ? Part::Up : Part::Down);
        QCOMPARE(valueTexts(*w), boxes);
        QVERIFY(colorNear(*w, x, y, CurveColor));

        // The pressed box's row is the one the next plot reads: a 5 typed
        // into the other row without Enter is overwritten by it.
        const int other = index < 3 ? 3 : 0;
        typeInto(box(*w, CoefficientBoxes[other]), "5");
        click(check(*w, "keepCurvesCheck"));
        QCOMPARE(valueTexts(*w), boxes);
    }

    // A spin press starts from the box's text: "×" reads as 0, and the step
    // box is read at every press.
    void spinStartsFromTheBoxText()
    {
        auto w = openWindow();
        typeInto(box(*w, CoefficientBoxes[0]), "0");
        enter(box(*w, CoefficientBoxes[0]));
        QCOMPARE(texts(*w, CoefficientBoxes).mid(3), (QStringList{" 0", "×", "×"}));
        typeInto(control<QLineEdit>(*w, "coefficientStepBox"), "2");
        press(*w, CoefficientSpins[4], Part::Up);
        QCOMPARE(valueTexts(*w), (QStringList{" 0", " 0", " 0", " 0", " 2", "×"}));
        QVERIFY(colorNear(*w, 5, 0, CurveColor));  // the line y = 0
    }

    // With the domain not in force the domain events draw nothing, but the
    // spin buttons still move the ends; in force, they plot with the domain.
    void domainEvents()
    {
        auto w = openWindow();
        const QImage start = surfaceImage(*w);
        press(*w, "domainShiftSpin", Part::Down);
        QCOMPARE(texts(*w, DomainEndBoxes), (QStringList{"-5.2", " 4.8"}));
        press(*w, DomainEndSpins[0], Part::Up);
        press(*w, DomainEndSpins[1], Part::Down);
        QCOMPARE(texts(*w, DomainEndBoxes), (QStringList{"-5", " 4.6"}));
        enter(box(*w, DomainEndBoxes[0]));
        QCOMPARE(surfaceImage(*w), start);

        click(check(*w, "domainInForceCheck"));
        QCOMPARE(check(*w, "domainInForceCheck")->checkState(), Qt::Checked);
        QVERIFY(colorNear(*w, 1, 1, InsideColor));
        QVERIFY(!colorNear(*w, 1, 1, CurveColor, 2, 0));
        // The band waits for its own box, which is still unticked.
        QVERIFY(colorNear(*w, 2.5, -5.5, White, 0, 0));

        typeInto(box(*w, DomainEndBoxes[0]), "0");
        enter(box(*w, DomainEndBoxes[0]));
        QVERIFY(colorNear(*w, 1, 1, InsideColor));
        QVERIFY(colorNear(*w, -1, 1, OutsideColor, 2, 10));
        QVERIFY(!colorNear(*w, -1, 1, InsideColor));

        // The band shows from the next drawing after ticking its box.
        const QImage beforeBand = surfaceImage(*w);
        click(check(*w, QStringLiteral("showDomainCheck")));
        QCOMPARE(surfaceImage(*w), beforeBand);
        press(*w, DomainEndSpins[1], Part::Up);
        QCOMPARE(box(*w, DomainEndBoxes[1])->text(), QStringLiteral(" 4.8"));
        QVERIFY(colorNear(*w, 2.5, -5.5, BandColor, 0, 0));
        QVERIFY(colorNear(*w, 4.5, -5.5, BandColor, 0, 0));
        QVERIFY(colorNear(*w, -2.5, -5.5, White, 0, 0));
        QVERIFY(colorNear(*w, 5.5, -5.5, White, 0, 0));

        // Moving the domain moves the band, one step for both ends.
        press(*w, "domainShiftSpin", Part::Down, 3);
        QCOMPARE(texts(*w, DomainEndBoxes), (QStringList{"-0.6", " 4.2"}));
        QVERIFY(colorNear(*w, -0.3, -5.5, BandColor, 0, 0));
        QVERIFY(colorNear(*w, 4.5, -5.5, White, 0, 0));
    }

    // 初期化 writes y = x² into the general row and plots it; the domain
    // box, the check boxes and the kept trail stay as they were.
    void initialiseButton()
    {
        auto w = openWindow();
        click(check(*w, ShowExtremeChecks[1]));
        click(check(*w, KeepTrailChecks[1]));
        typeInto(control<QLineEdit>(*w, "coefficientStepBox"), "1");
        press(*w, CoefficientSpins[2], Part::Up);
        typeInto(box(*w, DomainEndBoxes[0]), "-3");
        QVERIFY(colorNear(*w, 0, 1, MinimumColor, 0, 0));

        click(*w, "resetCoefficientsButton");
        QCOMPARE(valueTexts(*w), (QStringList{"1", "0", "0", " 1", " 0", " 0"}));
        QCOMPARE(box(*w, DomainEndBoxes[0])->text(), QStringLiteral("-3"));
        QCOMPARE(check(*w, ShowExtremeChecks[1])->checkState(), Qt::Checked);
        QCOMPARE(check(*w, KeepTrailChecks[1])->checkState(), Qt::Checked);
        QVERIFY(colorNear(*w, 2, 4, CurveColor));
        QVERIFY(!colorNear(*w, 2, 5, CurveColor));
        QVERIFY(colorNear(*w, 0, 0, MinimumColor, 0, 0));
        QVERIFY2(colorNear(*w, 0, 1, MinimumColor, 0, 0), "the trail was not kept");
    }

    // The clear button leaves the background alone, also over kept curves;
    // the next plot draws one curve on it.
    void clearButton()
    {
        auto w = openWindow();
        click(check(*w, "keepCurvesCheck"));
        click(check(*w, ShowExtremeChecks[1]));
        click(check(*w, KeepTrailChecks[1]));
        typeInto(control<QLineEdit>(*w, "coefficientStepBox"), "1");
        press(*w, CoefficientSpins[2], Part::Up);
        QVERIFY(colorNear(*w, 0.5, 0.25, CurveColor));
        QVERIFY(colorNear(*w, 0.5, 1.25, CurveColor));
        QVERIFY(colorNear(*w, 0, 0, MinimumColor, 0, 0));

        // The kept trail, which the background draws, is gone too.
        click(*w, "clearButton");
        for (double x : {0.5, 1.0, 2.0, -2.0}) {
            QVERIFY(!colorNear(*w, x, x * x, CurveColor));
            QVERIFY(!colorNear(*w, x, x * x + 1, CurveColor));
        }
        QCOMPARE(countPixels(surfaceImage(*w), MinimumColor), 0);
        QVERIFY(colorNear(*w, 0, -5, AxisColor, 0, 0));
        QCOMPARE(valueTexts(*w), (QStringList{" 1", " 0", " 1", " 1", " 0", " 1"}));

        press(*w, CoefficientSpins[2], Part::Up);
        QVERIFY(colorNear(*w, 0.5, 2.25, CurveColor));
        QVERIFY(!colorNear(*w, 0.5, 1.25, CurveColor));
    }

    // The screen follows the plot's image: 画面消去 takes the curves off the
    // screen at the next paint, and a spin press shows its curve at once.
    void screenShowsThePlotsImage()
    {
        auto w = openWindow();
        click(check(*w, "keepCurvesCheck"));
        press(*w, CoefficientSpins[2], Part::Up);
        const QImage curves = surfaceImage(*w).copy();
        QVERIFY2(plotOnScreen(*w) == curves, "the spin press is not on the screen");

        click(*w, "clearButton");
        QVERIFY(surfaceImage(*w) != curves);
        QTRY_VERIFY2(plotOnScreen(*w) == surfaceImage(*w),
                     "the screen still shows the curves cleared away");

        press(*w, CoefficientSpins[2], Part::Up);
        QVERIFY2(plotOnScreen(*w) == surfaceImage(*w), "the spin press is not on the screen");
    }

    // Ticking a show box unticks its keep box and empties both trails;
    // unticking grays the keep box again.
    void showExtremeBoxes()
    {
        auto w = openWindow();
        QCheckBox* showMin = check(*w, ShowExtremeChecks[1]);
        QCheckBox* keepMin = check(*w, KeepTrailChecks[1]);
        click(showMin);
        QCOMPARE(showMin->checkState(), Qt::Checked);
        QCOMPARE(keepMin->checkState(), Qt::Unchecked);
        QCOMPARE(check(*w, KeepTrailChecks[0])->checkState(), Qt::PartiallyChecked);
        QVERIFY(colorNear(*w, 0, 0, MinimumColor, 0, 0));

        click(showMin);
        QCOMPARE(keepMin->checkState(), Qt::PartiallyChecked);
        QCOMPARE(countPixels(surfaceImage(*w), MinimumColor), 0);

        // The maximum of an upward parabola exists over a domain only: at
        // its right end here.
        typeInto(box(*w, DomainEndBoxes[0]), "-2");
        typeInto(box(*w, DomainEndBoxes[1]), "3");
        click(check(*w, "domainInForceCheck"));
        QCheckBox* showMax = check(*w, ShowExtremeChecks[0]);
        click(showMax);
        QCOMPARE(check(*w, KeepTrailChecks[0])->checkState(), Qt::Unchecked);
        QVERIFY(colorNear(*w, 3, 9, MaximumColor, 0, 0));
        QVERIFY(!colorNear(*w, -2, 4, MaximumColor, 3, 0));
    }

    // (x - 0.1)² over -0.6 ≦ x ≦ 0.8 has its maximum 0.49 at both ends,
    // though the two values differ in their last bit: the screen shows a
    // red marker at each end.
    void tiedEndsAreBothMarkedOnTheScreen()
    {
        auto w = openWindow();
        typeInto(box(*w, CoefficientBoxes[3]), "1");
        typeInto(box(*w, CoefficientBoxes[4]), "0.1");
        typeInto(box(*w, CoefficientBoxes[5]), "0");
        enter(box(*w, CoefficientBoxes[5]));
        typeInto(box(*w, DomainEndBoxes[0]), "-0.6");
        typeInto(box(*w, DomainEndBoxes[1]), "0.8");
        click(check(*w, "domainInForceCheck"));
        click(check(*w, ShowExtremeChecks[0]));

        const auto redOnScreen = [&](double x, double y) {
            return plotOnScreen(*w).pixelColor(pixelAt(*w, x, y)) == MaximumColor;
        };
        QTRY_VERIFY2(redOnScreen(0.8, 0.49), "no marker at the right end");
        QVERIFY2(redOnScreen(-0.6, 0.49), "no marker at the left end");
    }

    // A keep box keeps the trail of the extremes; a click on either keep box
    // starts both trails afresh.
    void keepTrailBoxes()
    {
        auto w = openWindow();
        click(check(*w, ShowExtremeChecks[1]));
        QCheckBox* keepMin = check(*w, KeepTrailChecks[1]);
        click(keepMin);
        QCOMPARE(keepMin->checkState(), Qt::Checked);
        QVERIFY(colorNear(*w, 0, 0, MinimumColor, 0, 0));

        typeInto(control<QLineEdit>(*w, "coefficientStepBox"), "1");
        press(*w, CoefficientSpins[4], Part::Up, 3);
        for (double x : {0.0, 1.0, 2.0, 3.0})
            QVERIFY2(colorNear(*w, x, 0, MinimumColor, 0, 0), qPrintable(QString::number(x)));

        QCheckBox* keepMax = check(*w, KeepTrailChecks[0]);
        click(keepMax);
        QCOMPARE(keepMax->checkState(), Qt::Checked);  // a grayed box is ticked by a click
        QVERIFY(colorNear(*w, 3, 0, MinimumColor, 0, 0));
        QVERIFY(!colorNear(*w, 1, 0, MinimumColor, 2, 0));
    }

    void keepPreviousGraphBox()
    {
        auto w = openWindow();
        QCheckBox* keep = check(*w, "keepCurvesCheck");
        click(keep);
        typeInto(control<QLineEdit>(*w, "coefficientStepBox"), "1");
        press(*w, CoefficientSpins[2], Part::Up);
        QVERIFY(colorNear(*w, 0.5, 0.25, CurveColor));
        QVERIFY(colorNear(*w, 0.5, 1.25, CurveColor));
        click(keep);
        QCOMPARE(keep->checkState(), Qt::Unchecked);
        QVERIFY(!colorNear(*w, 0.5, 0.25, CurveColor));
        QVERIFY(colorNear(*w, 0.5, 1.25, CurveColor));
    }

    // The slider and the display box have no handler: moving or ticking
    // them leaves the picture as it is.
    void sliderAndDisplayBoxDrawNothing()
    {
        auto w = openWindow();
        const QImage before = surfaceImage(*w);
        auto* slider = control<QSlider>(*w, "densitySlider");
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(slider->value(), 10);
        click(check(*w, QStringLiteral("showDomainCheck")));
        QCOMPARE(surfaceImage(*w), before);
    }

    // The whole window works from the keyboard alone: Tab to each control in
    // turn and operate it with its keys.
    void keyboardAloneOperatesEveryControl()
    {
        auto w = openWindow();
        const auto focus = [] { return QApplication::focusWidget(); };
        const auto tabTo = [&](const QString& name) {
            QTest::keyClick(focus(), Qt::Key_Tab);
            QCOMPARE(focus()->objectName(), name);
        };
        const auto key = [&](Qt::Key k) { QTest::keyClick(focus(), k); };
        QCOMPARE(focus(), plotOf(*w));

        tabTo("exitButton");
        tabTo("generalABox");
        typeInto(focus(), "2");
        key(Qt::Key_Return);
        QCOMPARE(box(*w, CoefficientBoxes[3])->text(), QStringLiteral(" 2"));
        tabTo("generalBBox");
        tabTo("generalCBox");
        typeInto(focus(), "1");
        key(Qt::Key_Enter);
        QCOMPARE(box(*w, CoefficientBoxes[5])->text(), QStringLiteral(" 1"));
        QVERIFY(colorNear(*w, 1, 3, CurveColor));
        tabTo("clearButton");
        key(Qt::Key_Space);
        QVERIFY(!colorNear(*w, 1, 3, CurveColor));

        tabTo("generalASpin");
        key(Qt::Key_Up);
        QCOMPARE(box(*w, CoefficientBoxes[0])->text(), QStringLiteral(" 2.1"));
        for (int i = 1; i <= 5; ++i)
            tabTo(CoefficientSpins[i]);
        key(Qt::Key_Down);
        QCOMPARE(valueTexts(*w), (QStringList{" 2.1", " 0", " 0.9", " 2.1", " 0", " 0.9"}));
        for (int i = 3; i <= 5; ++i)
            tabTo(CoefficientBoxes[i]);
        tabTo("resetCoefficientsButton");
        key(Qt::Key_Space);
        QCOMPARE(valueTexts(*w), (QStringList{"1", "0", "0", " 1", " 0", " 0"}));

        tabTo("coefficientStepBox");
        tabTo("domainLeftBox");
        typeInto(focus(), "-1");
        key(Qt::Key_Return);
        tabTo("domainRightBox");
        tabTo("domainLeftSpin");
        key(Qt::Key_Up);
        tabTo("domainRightSpin");
        key(Qt::Key_Down);
        QCOMPARE(texts(*w, DomainEndBoxes), (QStringList{"-0.8", " 4.8"}));
        tabTo("domainStepBox");
        tabTo("domainShiftSpin");
        key(Qt::Key_Right);
        QCOMPARE(texts(*w, DomainEndBoxes), (QStringList{"-0.6", " 5"}));
        key(Qt::Key_Left);
        QCOMPARE(texts(*w, DomainEndBoxes), (QStringList{"-0.8", " 4.8"}));

        tabTo("keepCurvesCheck");
        key(Qt::Key_Space);
        QCOMPARE(check(*w, "keepCurvesCheck")->checkState(), Qt::Checked);
        key(Qt::Key_Space);
        QCOMPARE(check(*w, "keepCurvesCheck")->checkState(), Qt::Unchecked);
        tabTo("densitySlider");
        key(Qt::Key_Left);
        QCOMPARE(control<QSlider>(*w, "densitySlider")->value(), 4);
        tabTo("domainInForceCheck");
        key(Qt::Key_Space);
        QVERIFY(colorNear(*w, 1, 1, InsideColor));
        QVERIFY(colorNear(*w, -1, 1, OutsideColor, 2, 10));
        tabTo("showDomainCheck");
        key(Qt::Key_Space);
        QCOMPARE(check(*w, "showDomainCheck")->checkState(), Qt::Checked);
        tabTo("showMinimumCheck");
        key(Qt::Key_Space);
        QVERIFY(colorNear(*w, 0, 0, MinimumColor, 0, 0));
        QVERIFY(colorNear(*w, 2.5, -5.5, BandColor, 0, 0));
        tabTo("showMaximumCheck");
        key(Qt::Key_Space);
        QCOMPARE(check(*w, "keepMaximumCheck")->checkState(), Qt::Unchecked);
        tabTo("keepMaximumCheck");
        key(Qt::Key_Space);
        QCOMPARE(check(*w, "keepMaximumCheck")->checkState(), Qt::Checked);
        tabTo("keepMinimumCheck");
        key(Qt::Key_Space);
        QCOMPARE(check(*w, "keepMinimumCheck")->checkState(), Qt::Checked);

        tabTo("plot");
        tabTo("exitButton");
        key(Qt::Key_Space);
        QVERIFY(!w->isVisible());
    }

    // The end button and the close box both end the event loop at once,
    // with status 0.
    void closingEndsTheProgram_data()
    {
        QTest::addColumn<bool>("endButton");
        QTest::newRow("end button") << true;
        QTest::newRow("close box") << false;
    }

    void closingEndsTheProgram()
    {
        QFETCH(bool, endButton);
        auto w = openWindow();
        QTimer::singleShot(0, w.get(), [&] {
            if (endButton)
                click(*w, "exitButton");
            else
                w->close();
        });
        // Only a safety net, so that a fault fails the test instead of hanging it.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        watchdog.start(60000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(WindowEventsTest)
#include "window_events_test.moc"
