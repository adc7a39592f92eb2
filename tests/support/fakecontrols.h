// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ports.h"

#include <functional>
#include <string>

// Plain in-memory controls for the core's tests.

class FakeTextBox : public TextBox {
public:
    explicit FakeTextBox(std::string text = {}) : text(std::move(text)) {}
    std::string_view Text() const override { return text; }
    void setText(std::string_view t) override
    {
        text.assign(t);
        ++writes;
    }
    void Refresh() override { ++refreshes; }

    std::string text;
    int writes = 0;
    int refreshes = 0;
};

class FakeCheckBox : public CheckBox {
public:
    explicit FakeCheckBox(std::int16_t value = Unchecked) : value(value) {}
    std::int16_t Value() const override { return value; }
    // A program write may raise the box's click, as some toolkits do when the
    // value changes; tests set onProgramChange to model that.
    void setValue(std::int16_t v) override
    {
        const bool changed = v != value;
        value = v;
        if (changed && onProgramChange)
            onProgramChange();
    }

    std::int16_t value;
    std::function<void()> onProgramChange;
};

class FakeSlider : public Slider {
public:
    explicit FakeSlider(int value = 5) : value(value) {}
    int Value() const override { return value; }
    int value;
};

class FakeProgramEnd : public ProgramEnd {
public:
    void endProgram() override { ended = true; }
    bool ended = false;
};
