// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

// The few things the core needs of the window's controls. The Qt layer
// implements them over real widgets; the tests implement them with fakes.

// A single-line text box.
class TextBox {
public:
    virtual ~TextBox() = default;
    // The current text, UTF-8. Valid until the next write to the box.
    virtual std::string_view Text() const = 0;
    // Replaces the text; it reads back at once.
    virtual void setText(std::string_view text) = 0;
    // Repaints the box at once, inside the running handler.
    virtual void Refresh() = 0;
};

// A check box with a third, greyed state that only the program sets.
class CheckBox {
public:
    static constexpr std::int16_t Unchecked = 0;
    static constexpr std::int16_t Checked = 1;
    static constexpr std::int16_t Grayed = 2;

    virtual ~CheckBox() = default;
    virtual std::int16_t Value() const = 0;
    virtual void setValue(std::int16_t value) = 0;
};

// A slider; only the integer position of its thumb is read.
class Slider {
public:
    virtual ~Slider() = default;
    virtual int Value() const = 0;
};

// Ends the program at once.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void endProgram() = 0;
};
