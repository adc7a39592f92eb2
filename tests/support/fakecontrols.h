// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ports.h"

#include <functional>
#include <string>
#include <string_view>

// Plain in-memory controls for the core's tests.

class FakeTextBox : public TextBox {
public:
    // How many copies of a text are being made on this thread: the copy the
    // port hands out is its own allocation, which a watch on the core's
    // allocations leaves out.
    static inline thread_local int copying = 0;

    explicit FakeTextBox(std::string_view text = {}) : contents(text) {}
    std::string text() const override
    {
        ++copying;
        std::string copy = contents;
        --copying;
        return copy;
    }
    void setText(std::string_view text) override
    {
        contents.assign(text);
        ++writes;
    }

    std::string contents;
    int writes = 0;
};

class FakeCheckBox : public CheckBox {
public:
    explicit FakeCheckBox(CheckState state = CheckState::Unchecked) : state(state) {}
    CheckState checkState() const override { return state; }
    // A program write may raise the box's click, as some toolkits do when the
    // state changes; tests set onProgramChange to model that.
    void setCheckState(CheckState s) override
    {
        const bool changed = s != state;
        state = s;
        if (changed && onProgramChange)
            onProgramChange();
    }

    CheckState state;
    std::function<void()> onProgramChange;
};

class FakeSlider : public Slider {
public:
    explicit FakeSlider(int position) : position(position) {}
    int value() const override { return position; }
    int position;
};

class FakeProgramEnd : public ProgramEnd {
public:
    void endProgram() override { ended = true; }
    bool ended = false;
};
