// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ports.h"

class QCheckBox;
class QLineEdit;
class QSlider;
class QWidget;

// The core's control ports over real Qt widgets. The widgets belong to the
// window; an adapter only reads and writes them.

// TextBox over a QLineEdit. A text the program writes shows from its start,
// however narrow the box, and is painted by showWritten().
class LineEditTextBox : public TextBox {
public:
    explicit LineEditTextBox(QLineEdit* edit) : edit_(edit) {}

    std::string text() const override;
    void setText(std::string_view text) override;

    // Paints the box at once if the program has written it since the last
    // call, so a spin button held down shows every value it passes.
    void showWritten();

private:
    QLineEdit* edit_;
    bool written_ = false;
};

// CheckBox over a QCheckBox; a partly checked box is grayed.
class CheckBoxAdapter : public CheckBox {
public:
    explicit CheckBoxAdapter(QCheckBox* box) : box_(box) {}
    CheckState checkState() const override;
    void setCheckState(CheckState state) override;

private:
    QCheckBox* box_;
};

// Slider over a QSlider: its position.
class SliderAdapter : public Slider {
public:
    explicit SliderAdapter(const QSlider* slider) : slider_(slider) {}
    int value() const override;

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
