// SPDX-License-Identifier: GPL-3.0-or-later
// The control adapters and the spin button on their own: what the core
// reads and writes through them and what a user's keys and clicks do.
#include "windowtest.h"

#include "ui/qt/adapters.h"
#include "ui/qt/spinbutton.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

using namespace windowtest;
using Part = SpinButton::Part;

class WindowControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { pinLocale(); }

    // The UTF-8 copy follows every change, typed or written, and a program
    // write reads back at once.
    void textBoxKeepsItsUtf8Text()
    {
        QWidget parent;
        auto* edit = new LineEdit(QStringLiteral("0.1"), &parent);
        LineEditTextBox box(edit);
        QCOMPARE(box.Text(), std::string_view("0.1"));
        box.setText("×");
        QCOMPARE(edit->text(), QStringLiteral("×"));
        QCOMPARE(box.Text(), std::string_view("\xC3\x97"));
        // Full-width digits arrive through an input method.
        edit->selectAll();
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("２.5"));
        QApplication::sendEvent(edit, &composed);
        QCOMPARE(box.Text(), std::string_view("\xEF\xBC\x92.5"));
        box.setText("-5");
        box.setText("-5");
        QCOMPARE(box.Text(), std::string_view("-5"));
        box.Refresh();
    }

    // Enter from either key and with any modifier is key code 13; no other
    // key is reported, and typing still goes to the box.
    void onlyEnterReachesTheHandler()
    {
        QWidget parent;
        auto* edit = new LineEdit(&parent);
        QSignalSpy keys(edit, &LineEdit::keyDown);
        QTest::keyClicks(edit, QStringLiteral("12"));
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Left, Qt::Key_Delete, Qt::Key_Space})
            QTest::keyClick(edit, key);
        QCOMPARE(keys.count(), 0);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(edit, Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(keys.count(), 3);
        for (const QList<QVariant>& args : keys)
            QCOMPARE(args.at(0).value<std::int16_t>(), std::int16_t(13));
        QCOMPARE(edit->text(), QStringLiteral("1 "));
    }

    void checkBoxValues()
    {
        QWidget parent;
        auto* widget = new GreyableCheckBox(QStringLiteral("box"), &parent);
        CheckBoxAdapter box(widget);
        QCOMPARE(box.Value(), CheckBox::Unchecked);
        for (std::int16_t v : {CheckBox::Grayed, CheckBox::Checked, CheckBox::Unchecked,
                               CheckBox::Grayed}) {
            box.setValue(v);
            QCOMPARE(box.Value(), v);
        }
        // A program write raises no click.
        QSignalSpy clicks(widget, &QCheckBox::clicked);
        box.setValue(CheckBox::Checked);
        QCOMPARE(clicks.count(), 0);
    }

    // A greyed box is ticked by a user click; clicks and the space bar then
    // toggle it and never grey it. The click arrives with the new value.
    void userClicksNeverGrey()
    {
        QWidget parent;
        auto* widget = new GreyableCheckBox(QStringLiteral("最大値の表示を残す"), &parent);
        widget->resize(200, 20);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        CheckBoxAdapter box(widget);
        box.setValue(CheckBox::Grayed);
        std::vector<std::int16_t> seen;
        QObject::connect(widget, &QCheckBox::clicked, [&] { seen.push_back(box.Value()); });

        QStyleOptionButton option;
        option.initFrom(widget);
        const QPoint indicator =
            widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget).center();
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(widget, Qt::LeftButton, {}, indicator);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Space);
        QCOMPARE(seen, (std::vector<std::int16_t>{1, 0, 1, 0}));

        box.setValue(CheckBox::Grayed);
        QTest::keyClick(widget, Qt::Key_Space);
        QCOMPARE(box.Value(), CheckBox::Checked);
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
        auto* spin = new SpinButton(Qt::Orientation(orientation), SpinButton::Scheme::Standard,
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
        QTest::newRow("horizontal") << int(Qt::Horizontal) << int(Qt::Key_Right)
                                    << int(Qt::Key_Left) << int(Qt::Key_Up);
    }

    void spinArrowKeys()
    {
        QFETCH(int, orientation);
        QFETCH(int, upKey);
        QFETCH(int, downKey);
        QFETCH(int, otherKey);
        QWidget parent;
        auto* spin = new SpinButton(Qt::Orientation(orientation), SpinButton::Scheme::Standard,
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
    // stops when released or left.
    void spinAutoRepeat()
    {
        QWidget parent;
        auto* spin = new SpinButton(Qt::Vertical, SpinButton::Scheme::Coefficient, &parent);
        spin->resize(15, 23);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        spin->setAutoRepeatDelay(1);
        spin->setAutoRepeatInterval(1);
        QSignalSpy ups(spin, &SpinButton::upPressed);
        QSignalSpy downs(spin, &SpinButton::downPressed);
        const QPoint up = spin->partRect(Part::Up).center();
        QTest::mousePress(spin, Qt::LeftButton, {}, up);
        QCOMPARE(ups.count(), 1);
        QTRY_VERIFY(ups.count() >= 4);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, up);
        const int released = ups.count();
        QCoreApplication::processEvents();
        QCOMPARE(ups.count(), released);
        QCOMPARE(downs.count(), 0);

        // Dragged off the arrow, the repeat pauses; back on, it goes on.
        const QPoint down = spin->partRect(Part::Down).center();
        QTest::mousePress(spin, Qt::LeftButton, {}, down);
        QMouseEvent off(QEvent::MouseMove, QPointF(up), spin->mapToGlobal(QPointF(up)),
                        Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spin, &off);
        const int pressedOff = downs.count();
        QCoreApplication::processEvents();
        QCOMPARE(downs.count(), pressedOff);
        QMouseEvent on(QEvent::MouseMove, QPointF(down), spin->mapToGlobal(QPointF(down)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(spin, &on);
        QTRY_VERIFY(downs.count() >= pressedOff + 2);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, down);
        QCOMPARE(ups.count(), released);
    }

    // The window's spin buttons, held, step their box repeatedly.
    void heldSpinStepsTheBoxRepeatedly()
    {
        auto w = openWindow();
        auto* spin = control<SpinButton>(*w, arrayName("Spin1", 0));
        spin->setAutoRepeatDelay(1);
        spin->setAutoRepeatInterval(1);
        QTest::mousePress(spin, Qt::LeftButton, {}, spin->partRect(Part::Up).center());
        QTRY_VERIFY(w->state().coefA >= 1.35);
        QTest::mouseRelease(spin, Qt::LeftButton, {}, spin->partRect(Part::Up).center());
        QCOMPARE(box(*w, "Value", 3)->text(), box(*w, "Value", 0)->text());
    }

    // The density slider stops at 1 and 10 and steps by 1 with the arrows,
    // by 5 with a click beside the thumb.
    void densitySliderLimits()
    {
        auto w = openWindow();
        auto* slider = control<QSlider>(*w, "densityBar");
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
        const QRect handle =
            slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, handle.center().y()));
        QCOMPARE(slider->value(), 10);
        QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(2, handle.center().y()));
        QCOMPARE(slider->value(), 5);
    }
};

QTEST_MAIN(WindowControlsTest)
#include "window_controls_test.moc"
