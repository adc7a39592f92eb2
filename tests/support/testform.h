// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakecontrols.h"
#include "model/form1.h"
#include "recordingsurface.h"
#include "startvalues.h"

#include <memory>

// A Form1 wired to fake controls that hold the window's start values, and a
// recording surface of the window's size. Kept on the heap: the state record
// holds both trails.
struct TestForm {
    std::unique_ptr<Form1> state = std::make_unique<Form1>();
    Form1& form = *state;

    std::array<FakeTextBox, 6> Value;
    std::array<FakeTextBox, 2> rangeText;
    FakeTextBox intervalText{startvalues::intervalText};
    FakeTextBox intervalText2{startvalues::intervalText2};
    FakeCheckBox rangeEnableCheck;
    FakeCheckBox dispRangeCheck;
    FakeCheckBox remainOldCheck;
    std::array<FakeCheckBox, 2> maxMinCheck;
    std::array<FakeCheckBox, 2> remainMaxMinCheck{FakeCheckBox{startvalues::remainMaxMinCheck},
                                                  FakeCheckBox{startvalues::remainMaxMinCheck}};
    FakeSlider densityBar{startvalues::densityBar};
    RecordingSurface Graph;
    FakeProgramEnd program;

    TestForm()
    {
        FormControls& c = form.controls;
        for (int i = 0; i < 6; ++i) {
            Value[i].text = startvalues::Value[i];
            c.Value[i] = &Value[i];
        }
        for (int i = 0; i < 2; ++i) {
            rangeText[i].text = startvalues::rangeText[i];
            c.rangeText[i] = &rangeText[i];
            c.maxMinCheck[i] = &maxMinCheck[i];
            c.remainMaxMinCheck[i] = &remainMaxMinCheck[i];
        }
        c.intervalText = &intervalText;
        c.intervalText2 = &intervalText2;
        c.rangeEnableCheck = &rangeEnableCheck;
        c.dispRangeCheck = &dispRangeCheck;
        c.remainOldCheck = &remainOldCheck;
        c.densityBar = &densityBar;
        c.Graph = &Graph;
        c.program = &program;
    }
    TestForm(const TestForm&) = delete;
    TestForm& operator=(const TestForm&) = delete;

    void setCoefficients(double a, double b, double c)
    {
        form.coefA = a;
        form.coefB = b;
        form.coefC = c;
    }
};
