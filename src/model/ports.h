// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The few things the core needs of the window's controls. The Qt layer
// implements them over real widgets; the tests implement them with fakes.

// A single-line text box.
class TextBox {
public:
    virtual ~TextBox() = default;
    // The current text, UTF-8.
    virtual std::string text() const = 0;
    // Replaces the text; it reads back at once. The window shows it once
    // the running handler has finished.
    virtual void setText(std::string_view text) = 0;
};

// The state of a check box. Only the program grays a box; a grayed box is
// ticked underneath, so it counts as checked.
enum class CheckState { Unchecked, Checked, PartiallyChecked };

// A check box with a third, grayed state that only the program sets.
class CheckBox {
public:
    virtual ~CheckBox() = default;
    virtual CheckState checkState() const = 0;
    virtual void setCheckState(CheckState state) = 0;

    // Ticked or grayed.
    bool isChecked() const { return checkState() != CheckState::Unchecked; }
};

// A slider; only the integer position of its thumb is read.
class Slider {
public:
    virtual ~Slider() = default;
    virtual int value() const = 0;
};

// Ends the program at once.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram() = 0;
};
