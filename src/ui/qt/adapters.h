// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ports.h"

#include <QCheckBox>
#include <QLineEdit>

#include <cstdint>
#include <string>

class QSlider;
class QWidget;

// The core's control interfaces over real Qt widgets. The widgets belong to
// the window; an adapter only reads and writes them.

// A single-line box that reports a key-down of Enter (Return or the keypad's
// Enter, whatever modifiers are held) as key code 13. Every other key goes to
// the line edit as usual and is not reported.
class LineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void keyDown(std::int16_t keyCode);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A check box whose greyed state only the program sets: a user click on a
// greyed box ticks it, a click on a ticked box unticks it, a click on an
// unticked box ticks it; no click ever greys a box. `clicked` is emitted
// after the box has taken its new state. The state is a property, so a form
// can grey a box from the start.
//
// The program writes the state with setCheckState, which raises nothing.
// Every other change comes from the user and acts as a click, `clicked`
// included: the mouse, the space bar, the accessible Press action and the
// accessible Toggle action, which calls toggle() (so setChecked() too).
class GreyableCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(Qt::CheckState checkState READ checkState WRITE setCheckState)
public:
    explicit GreyableCheckBox(QWidget* parent = nullptr);
    explicit GreyableCheckBox(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
    void checkStateSet() override;

private:
    void tickAfterToggleFromGrey();

    bool tickAfterToggle_ = false;
};

// TextBox over a QLineEdit. A UTF-8 copy of the text is kept in step with
// every change, so Text() hands out a view without converting each time. A
// text the program writes shows from its start, however narrow the box.
class LineEditTextBox : public TextBox {
public:
    explicit LineEditTextBox(QLineEdit* edit);
    ~LineEditTextBox() override;
    LineEditTextBox(const LineEditTextBox&) = delete;
    LineEditTextBox& operator=(const LineEditTextBox&) = delete;

    std::string_view Text() const override { return utf8_; }
    void setText(std::string_view text) override;
    void Refresh() override;

private:
    QLineEdit* edit_;
    std::string utf8_;
    QMetaObject::Connection tracking_;
};

// CheckBox over a QCheckBox: 0 unticked, 1 ticked, 2 greyed.
class CheckBoxAdapter : public CheckBox {
public:
    explicit CheckBoxAdapter(QCheckBox* box) : box_(box) {}
    std::int16_t Value() const override;
    void setValue(std::int16_t value) override;

private:
    QCheckBox* box_;
};

// Slider over a QSlider: its position.
class SliderAdapter : public Slider {
public:
    explicit SliderAdapter(const QSlider* slider) : slider_(slider) {}
    int Value() const override;

private:
    const QSlider* slider_;
};

// Ends the program by closing its window; the window's close ends the event
// loop with status 0.
class WindowProgramEnd : public ProgramEnd {
public:
    explicit WindowProgramEnd(QWidget* window) : window_(window) {}
    void endProgram() override;

private:
    QWidget* window_;
};
