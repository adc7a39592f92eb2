// SPDX-License-Identifier: GPL-3.0-or-later
// The control adapters and the spin button on their own: what the core
// reads and writes through them and what a user's keys and clicks do.
#include "windowtest.h"

#include "ui/qt/adapters.h"
#include "ui/qt/enterlineedit.h"
#include "ui/qt/grayablecheckbox.h"
#include "ui/qt/spinbutton.h"

#include <QApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

using namespace windowtest;
using Part = SpinButton::Part;

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// The way the arrow painted in one half of a spin button points, read from
// its pixels: the rows (columns, for a horizontal arrow) of the ink color
// away from the half's edges narrow towards the arrow's point.
enum class Points { Up, Down, Left, Right, Nowhere };

Points arrowIn(const QImage& image, const QRect& half, Qt::Orientation orientation, QColor ink)
{
    const QRect inside = half.adjusted(3, 3, -3, -3);
    const bool vertical = orientation == Qt::Vertical;
    std::vector<int> widths;
    for (int line = vertical ? inside.top() : inside.left();
         line <= (vertical ? inside.bottom() : inside.right()); ++line) {
        int width = 0;
        for (int across = vertical ? inside.left() : inside.top();
             across <= (vertical ? inside.right() : inside.bottom()); ++across)
            width += image.pixelColor(vertical ? QPoint(across, line) : QPoint(line, across))
                     == ink;
        if (width > 0)
            widths.push_back(width);
    }
    if (widths.size() < 2 || widths.front() == widths.back())
        return Points::Nowhere;
    if (vertical)
        return widths.front() < widths.back() ? Points::Up : Points::Down;
    return widths.front() < widths.back() ? Points::Left : Points::Right;
}

// Runs the event loop until a timer of the interval has fired that many
// times: a repeat timer of the same interval, started before, has had its
// turns too (the timer due first fires first).
void letIntervalsPass(int interval, int times)
{
    QTimer ticker;
    int ticks = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(interval);
    QTRY_VERIFY(ticks >= times);
}

// A check box's state as the program counts it.
CheckState stateOf(const QCheckBox* box)
{
    switch (box->checkState()) {
    case Qt::Checked:
        return CheckState::Checked;
    case Qt::PartiallyChecked:
        return CheckState::PartiallyChecked;
    case Qt::Unchecked:
        break;
    }
    return CheckState::Unchecked;
}

// A spin button as the form makes one.
SpinButton* spinButton(Qt::Orientation orientation, SpinButton::Scheme scheme, QWidget* parent)
{
    auto* spin = new SpinButton(parent);
    spin->setOrientation(orientation);
    spin->setScheme(scheme);
    return spin;
}

// A grayable check box with a caption, as the form makes one.
GrayableCheckBox* grayableCheckBox(const QString& caption, QWidget* parent)
{
    auto* box = new GrayableCheckBox(parent);
    box->setText(caption);
    return box;
}

// The control's look, as the screen shows it. Where nothing is painted the
// grab is transparent, with color values of no meaning, so the pixels are
// compared unpremultiplied.
QImage look(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class WindowControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    // The text follows every change, typed or written, and a program write
    // reads back at once; showWritten() paints a written box before it
    // returns, and a box not written since not at all.
    void textBoxKeepsItsUtf8Text()
    {
        QWidget parent;
        auto* edit = new EnterLineEdit(QStringLiteral("0.1"), &parent);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        LineEditTextBox box(edit);
        QCOMPARE(box.text(), std::string("0.1"));
        box.setText("×");
        QCOMPARE(edit->text(), QStringLiteral("×"));
        QCOMPARE(box.text(), std::string("\xC3\x97"));
        // Full-width digits arrive through an input method.
        edit->selectAll();
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("２.5"));
        QApplication::sendEvent(edit, &composed);
        QCOMPARE(box.text(), std::string("\xEF\xBC\x92.5"));
        box.setText("-5");
        box.setText("-5");
        QCOMPARE(box.text(), std::string("-5"));
        QCoreApplication::processEvents();
        PaintCounter paints(edit);
        box.showWritten();
        QCOMPARE(paints.count, 1);
        box.showWritten();
        QCOMPARE(paints.count, 1);
    }

    // Enter from either key and with any modifier is one `entered`; no
    // other key is reported, and typing still goes to the box.
    void onlyEnterReachesTheHandler()
    {
        QWidget parent;
        auto* edit = new EnterLineEdit(&parent);
        QSignalSpy entered(edit, &EnterLineEdit::entered);
        QTest::keyClicks(edit, QStringLiteral("12"));
        for (Qt::Key key :
             {Qt::Key_Escape, Qt::Key_Left, Qt::Key_Delete, Qt::Key_Space, Qt::Key_Tab})
            QTest::keyClick(edit, key);
        QCOMPARE(entered.count(), 0);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(edit, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(entered.count(), 3);
        QCOMPARE(edit->text(), QStringLiteral("1 "));
    }

    void checkBoxValues()
    {
        QWidget parent;
        auto* widget = grayableCheckBox(QStringLiteral("box"), &parent);
        CheckBoxAdapter box(widget);
        QCOMPARE(box.checkState(), CheckState::Unchecked);
        for (CheckState state : {CheckState::PartiallyChecked, CheckState::Checked,
                                 CheckState::Unchecked, CheckState::PartiallyChecked}) {
            box.setCheckState(state);
            QCOMPARE(box.checkState(), state);
        }
        // A program write raises no click.
        QSignalSpy clicks(widget, &QCheckBox::clicked);
        box.setCheckState(CheckState::Checked);
        QCOMPARE(clicks.count(), 0);
    }

    // A grayed box is ticked by a user click; clicks and the space bar then
    // toggle it and never gray it. The click arrives with the new value.
    void userClicksNeverGray()
    {
        QWidget parent;
        auto* widget = grayableCheckBox(QStringLiteral("最大値の表示を残す"), &parent);
        widget->resize(200, 20);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        CheckBoxAdapter box(widget);
        box.setCheckState(CheckState::PartiallyChecked);
        std::vector<CheckState> seen;
        QObject::connect(widget, &QCheckBox::clicked, [&] { seen.push_back(box.checkState()); });

        QStyleOptionButton option;
        option.initFrom(widget);
        const QPoint indicator =
            widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget).center();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(widget, Qt::LeftButton, {}, indicator);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Space);
        QCOMPARE(seen, (std::vector<CheckState>{CheckState::Checked, CheckState::Unchecked,
                                                CheckState::Checked, CheckState::Unchecked}));

        box.setCheckState(CheckState::PartiallyChecked);
        QTest::keyClick(widget, Qt::Key_Space);
        QCOMPARE(box.checkState(), CheckState::Checked);
    }

    // Vertical: the upper half is the up press; horizontal: the right half.
    void spinHalves_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QPoint>("up");
        QTest::addColumn<QPoint>("down");
        QTest::newRow("vertical") << int(Qt::Vertical) << QPoint(7, 4) << QPoint(7, 19);
        QTest::newRow("horizontal") << int(Qt::Horizontal) << QPoint(26, 9) << QPoint(4, 9);
    }

    void spinHalves()
    {
        QFETCH(int, orientation);
        QFETCH(QPoint, up);
        QFETCH(QPoint, down);
        QWidget parent;
        auto* spin = spinButton(Qt::Orientation(orientation), SpinButton::Scheme::Standard,
                                &parent);
        spin->resize(orientation == Qt::Vertical ? QSize(15, 23) : QSize(31, 19));
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy ups(spin, &SpinButton::upPressed);
        QSignalSpy downs(spin, &SpinButton::downPressed);
        QTest::mouseClick(spin, Qt::LeftButton, {}, up);
        QCOMPARE(ups.count(), 1);
        QCOMPARE(downs.count(), 0);
        QTest::mouseClick(spin, Qt::LeftButton, {}, down);
        QTest::mouseClick(spin, Qt::LeftButton, {}, down);
        QCOMPARE(ups.count(), 1);
        QCOMPARE(downs.count(), 2);
        QTest::mouseClick(spin, Qt::RightButton, {}, up);
        QCOMPARE(ups.count(), 1);
    }

    // A focused spin button answers its arrow keys; the other pair of arrows
    // does nothing.
    void spinArrowKeys_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("upKey");
        QTest::addColumn<int>("downKey");
        QTest::addColumn<int>("otherKey");
        QTest::newRow("vertical") << int(Qt::Vertical) << int(Qt::Key_Up) << int(Qt::Key_Down)
                                  << int(Qt::Key_Right);
        QTest::newRow("horizontal")
            << int(Qt::Horizontal) << int(Qt::Key_Right) << int(Qt::Key_Left) << int(Qt::Key_Up);
    }

    void spinArrowKeys()
    {
        QFETCH(int, orientation);
        QFETCH(int, upKey);
        QFETCH(int, downKey);
        QFETCH(int, otherKey);
        QWidget parent;
        auto* spin = spinButton(Qt::Orientation(orientation), SpinButton::Scheme::Standard,
                                &parent);
        QSignalSpy ups(spin, &SpinButton::upPressed);
        QSignalSpy downs(spin, &SpinButton::downPressed);
        QTest::keyClick(spin, Qt::Key(upKey));
        QTest::keyClick(spin, Qt::Key(upKey));
        QTest::keyClick(spin, Qt::Key(downKey));
        QTest::keyClick(spin, Qt::Key(otherKey));
        QCOMPARE(ups.count(), 2);
        QCOMPARE(downs.count(), 1);
        QCOMPARE(spin->focusPolicy(), Qt::StrongFocus);
    }

    // A held arrow repeats its press while the pointer stays on it, and
    // stops when released or left. Where no press may come, the test lets
    // several repeat intervals pass first.
    void spinAutoRepeat()
    {
        QWidget parent;
        auto* spin = spinButton(Qt::Vertical, SpinButton::Scheme::Coefficient, &parent);
        spin->resize(15, 23);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        constexpr int Interval = 1;
        spin->setAutoRepeatDelay(Interval);
        spin->setAutoRepeatInterval(Interval);
        QSignalSpy ups(spin, &SpinButton::upPressed);
        QSignalSpy downs(spin, &SpinButton::downPressed);
        const QPoint up = spin->partRect(Part::Up).center();
        QTest::mousePress(spin, Qt::LeftButton, {}, up);
        QCOMPARE(ups.count(), 1);
        QTRY_VERIFY(ups.count() >= 4);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, up);
        const int released = ups.count();
        letIntervalsPass(Interval, 10);
        QCOMPARE(ups.count(), released);
        QCOMPARE(downs.count(), 0);

        // Dragged off the arrow, onto the other one, the repeat pauses; back
        // on, it goes on.
        const QPoint down = spin->partRect(Part::Down).center();
        QTest::mousePress(spin, Qt::LeftButton, {}, down);
        QMouseEvent off(QEvent::MouseMove, QPointF(up), spin->mapToGlobal(QPointF(up)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spin, &off);
        const int pressedOff = downs.count();
        letIntervalsPass(Interval, 10);
        QCOMPARE(downs.count(), pressedOff);
        QMouseEvent on(QEvent::MouseMove, QPointF(down), spin->mapToGlobal(QPointF(down)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spin, &on);
        QTRY_VERIFY(downs.count() >= pressedOff + 2);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, down);
        QCOMPARE(ups.count(), released);
    }

    // The window's spin buttons, held with the program's own timings, step
    // their box again and again, each step a whole plot: the row the box
    // belongs to is converted into the other at every repeat.
    void heldSpinStepsTheBoxRepeatedly_data()
    {
        QTest::addColumn<QString>("spin");
        QTest::addColumn<QString>("stepped");
        QTest::addColumn<double>("beyond");     // more than two steps on from the start
        QTest::addColumn<QString>("follower");  // a box of the other row that shows the same
        QTest::newRow("general a") << "generalASpin"
                                   << "generalABox" << 1.25 << "vertexABox";
        QTest::newRow("vertex q") << "vertexQSpin"
                                  << "vertexQBox" << 0.25 << "generalCBox";
        QTest::newRow("domain right end") << "domainRightSpin"
                                          << "domainRightBox" << 5.5 << "";
        QTest::newRow("domain shift") << "domainShiftSpin"
                                      << "domainLeftBox" << -4.5 << "";
    }

    void heldSpinStepsTheBoxRepeatedly()
    {
        QFETCH(QString, spin);
        QFETCH(QString, stepped);
        QFETCH(double, beyond);
        QFETCH(QString, follower);
        auto w = openWindow();
        auto* button = control<SpinButton>(*w, spin);
        const QPoint up = button->partRect(Part::Up).center();
        QTest::mousePress(button, Qt::LeftButton, {}, up);
        QTRY_VERIFY(box(*w, stepped)->text().toDouble() > beyond);
        QTest::mouseRelease(button, Qt::LeftButton, {}, up);
        if (!follower.isEmpty())
            QCOMPARE(box(*w, follower)->text(), box(*w, stepped)->text());
    }

    // The first repeat comes after the first delay and the later ones at the
    // interval: with one of the two far beyond the test's time, a held arrow
    // gives the press and then exactly the repeats the other one allows.
    void spinRepeatDelayThenInterval_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("presses");
        QTest::newRow("short delay, long interval") << 1 << 600000 << 2;
        QTest::newRow("long delay, short interval") << 600000 << 1 << 1;
    }

    void spinRepeatDelayThenInterval()
    {
        QFETCH(int, delay);
        QFETCH(int, interval);
        QFETCH(int, presses);
        QWidget parent;
        auto* spin = spinButton(Qt::Vertical, SpinButton::Scheme::Standard, &parent);
        spin->resize(15, 23);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        spin->setAutoRepeatDelay(delay);
        spin->setAutoRepeatInterval(interval);
        QSignalSpy ups(spin, &SpinButton::upPressed);
        const QPoint up = spin->partRect(Part::Up).center();
        QTest::mousePress(spin, Qt::LeftButton, {}, up);
        QTRY_COMPARE(ups.count(), presses);
        // Time for dozens of presses at the short one; none may come.
        QTest::qWait(40);
        QCOMPARE(ups.count(), presses);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, up);
    }

    // Each arrow, as painted, points the way its half steps: the half whose
    // arrow points up (right, when horizontal) gives the up press.
    void arrowsPointTheWayTheirHalfSteps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("coefficient") << QStringLiteral("generalASpin");
        QTest::newRow("domain end") << QStringLiteral("domainRightSpin");
        QTest::newRow("domain shift") << QStringLiteral("domainShiftSpin");
    }

    void arrowsPointTheWayTheirHalfSteps()
    {
        QFETCH(QString, name);
        auto w = openWindow();
        auto* spin = control<SpinButton>(*w, name);
        const QImage image = look(spin);
        const QColor ink = spin->palette().color(QPalette::ButtonText);
        const Qt::Orientation orientation = spin->orientation();
        const QRect all = spin->rect();
        // The two halves across the arrows' direction: top and bottom, or
        // left and right.
        const bool vertical = orientation == Qt::Vertical;
        const QRect first = vertical ? QRect(0, 0, all.width(), all.height() / 2)
                                     : QRect(0, 0, all.width() / 2, all.height());
        const QRect second = vertical ? all.adjusted(0, first.height(), 0, 0)
                                      : all.adjusted(first.width(), 0, 0, 0);
        const Points upWay = vertical ? Points::Up : Points::Right;
        const Points downWay = vertical ? Points::Down : Points::Left;
        QSignalSpy ups(spin, &SpinButton::upPressed);
        QSignalSpy downs(spin, &SpinButton::downPressed);
        for (const QRect& half : {first, second}) {
            const Points way = arrowIn(image, half, orientation, ink);
            QVERIFY2(way == upWay || way == downWay, qPrintable(name + " has no arrow there"));
            const int upsBefore = ups.count();
            const int downsBefore = downs.count();
            QTest::mouseClick(spin, Qt::LeftButton, {}, half.center());
            QCOMPARE(ups.count() - upsBefore, way == upWay ? 1 : 0);
            QCOMPARE(downs.count() - downsBefore, way == downWay ? 1 : 0);
        }
        QCOMPARE(ups.count(), 1);
        QCOMPARE(downs.count(), 1);
    }

    // The core's views of the controls, over the window's widgets, each
    // read and write their own widget: every text box (showWritten() paints
    // it, and only it, at once), every check box in all three states, and
    // the slider.
    void eachAdapterReadsAndWritesItsOwnWidget()
    {
        auto w = openWindow();
        std::vector<std::unique_ptr<LineEditTextBox>> textPorts;
        QList<std::pair<QLineEdit*, TextBox*>> texts;
        for (const QString& name : CoefficientBoxes + DomainEndBoxes
                                       + QStringList{"coefficientStepBox", "domainStepBox"}) {
            textPorts.push_back(std::make_unique<LineEditTextBox>(box(*w, name)));
            texts.append({box(*w, name), textPorts.back().get()});
        }
        for (int k = 0; k < texts.size(); ++k)
            typeInto(texts[k].first, QString::number(k + 10));
        for (int k = 0; k < texts.size(); ++k) {
            QVERIFY2(texts[k].second->text() == std::to_string(k + 10),
                     qPrintable(texts[k].first->objectName()));
            texts[k].second->setText(std::to_string(k + 20));
        }
        for (int k = 0; k < texts.size(); ++k)
            QCOMPARE(texts[k].first->text(), QString::number(k + 20));
        QCoreApplication::processEvents();
        for (const auto& port : textPorts)
            port->showWritten();
        for (int k = 0; k < texts.size(); ++k) {
            std::vector<std::unique_ptr<PaintCounter>> paints;
            for (const auto& text : texts)
                paints.push_back(std::make_unique<PaintCounter>(text.first));
            texts[k].second->setText("1");
            for (const auto& port : textPorts)
                port->showWritten();
            for (int j = 0; j < texts.size(); ++j)
                QVERIFY2(paints[j]->count == (j == k ? 1 : 0),
                         qPrintable(texts[k].first->objectName() + " painted "
                                    + texts[j].first->objectName()));
        }

        std::vector<std::unique_ptr<CheckBoxAdapter>> checkPorts;
        QList<std::pair<QCheckBox*, CheckBox*>> checks;
        for (const QString& name :
             QStringList{"domainInForceCheck", "showDomainCheck", "keepCurvesCheck"}
                 + ShowExtremeChecks + KeepTrailChecks) {
            auto* widget = control<QCheckBox>(*w, name);
            checkPorts.push_back(std::make_unique<CheckBoxAdapter>(widget));
            checks.append({widget, checkPorts.back().get()});
        }
        const auto verifyAllAgree = [&](const QString& step) {
            for (const auto& [widget, port] : checks)
                QVERIFY2(port->checkState() == stateOf(widget),
                         qPrintable(step + ": " + widget->objectName()));
        };
        for (const auto& [widget, port] : checks) {
            for (Qt::CheckState state : {Qt::Checked, Qt::PartiallyChecked, Qt::Unchecked}) {
                widget->setCheckState(state);
                verifyAllAgree(widget->objectName() + " set");
            }
            for (CheckState state :
                 {CheckState::PartiallyChecked, CheckState::Checked, CheckState::Unchecked}) {
                port->setCheckState(state);
                QCOMPARE(stateOf(widget), state);
                verifyAllAgree(widget->objectName() + " written");
            }
        }

        auto* slider = control<QSlider>(*w, "densitySlider");
        const SliderAdapter sliderPort(slider);
        for (int position : {1, 8, 10}) {
            slider->setValue(position);
            QCOMPARE(sliderPort.value(), position);
        }
    }

    // Only the control with the keyboard focus shows it. Before the keyboard
    // first moves the focus no control but the plot draws a focus frame (the
    // style draws them only after the keyboard has moved the focus), so
    // that look is each control's look without the focus; Tab then visits
    // every control, which alone changes its look, and the plot's border takes
    // the highlight color only while it has the focus.
    void onlyTheFocusedControlShowsFocus()
    {
        auto w = openWindow();
        QList<QWidget*> controls;
        for (const QString& name : FocusOrder)
            controls << control(*w, name);
        QWidget* graph = plotOf(*w);
        QCOMPARE(QApplication::focusWidget(), graph);
        const QColor highlight = graph->palette().color(QPalette::Highlight);
        const auto graphHighlighted = [&] {
            return look(graph).pixelColor(0, graph->height() / 2) == highlight;
        };
        QVERIFY(graphHighlighted());

        QHash<QWidget*, QImage> unfocused;
        for (QWidget* widget : controls)
            if (widget != graph)
                unfocused[widget] = look(widget);
        for (int step = 1; step <= controls.size(); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Painted whole, as the screen shows it: the style draws a
            // slider's tick marks in the focus color when it first draws
            // the slider in a new state, and correctly from then on.
            w->grab();
            QWidget* focused = controls[step % controls.size()];
            QCOMPARE(QApplication::focusWidget(), focused);
            if (step == 1)
                unfocused[graph] = look(graph);
            QCOMPARE(graphHighlighted(), focused == graph);
            for (QWidget* widget : controls) {
                const bool same = look(widget) == unfocused[widget];
                QVERIFY2(same != (widget == focused),
                         qPrintable(widget->objectName()
                                    + (same ? " shows no focus" : " shows focus") + " while "
                                    + focused->objectName() + " has it"));
            }
        }
    }

    // The density slider stops at 1 and 10 and steps by 1 with the arrows,
    // by 5 with a click beside the thumb.
    void densitySliderLimits()
    {
        auto w = openWindow();
        auto* slider = control<QSlider>(*w, "densitySlider");
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->value(), 4);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->value(), 1);
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(slider->value(), 1);
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->value(), 10);
        QTest::keyClick(slider, Qt::Key_PageUp);
        QCOMPARE(slider->value(), 10);

        slider->setValue(5);
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.tickPosition = slider->tickPosition();
        option.tickInterval = slider->tickInterval();
        const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                             QStyle::SC_SliderHandle, slider);
        QTest::mouseClick(slider, Qt::LeftButton, {},
                          QPoint(slider->width() - 3, handle.center().y()));
        QCOMPARE(slider->value(), 10);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(2, handle.center().y()));
        QCOMPARE(slider->value(), 5);
    }
};

QTEST_MAIN(WindowControlsTest)
#include "window_controls_test.moc"
