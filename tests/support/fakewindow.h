// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakecontrols.h"
#include "formvalues.h"
#include "model/windowstate.h"
#include "plot/plotstate.h"
#include "recordingsurface.h"

#include <array>
#include <memory>

// A WindowState wired to fake controls that hold the form's start values,
// and a PlotState on a recording surface of the window's size. The plot's
// state is kept on the heap: it holds both trails.
struct FakeWindow {
    WindowState state;
    std::unique_ptr<PlotState> plotState = std::make_unique<PlotState>();
    PlotState& plot = *plotState;

    std::array<FakeTextBox, 6> coefficientBoxes{
        FakeTextBox{formvalues::text("generalABox")}, FakeTextBox{formvalues::text("generalBBox")},
        FakeTextBox{formvalues::text("generalCBox")}, FakeTextBox{formvalues::text("vertexABox")},
        FakeTextBox{formvalues::text("vertexPBox")},  FakeTextBox{formvalues::text("vertexQBox")}};
    std::array<FakeTextBox, 2> domainEndBoxes{FakeTextBox{formvalues::text("domainLeftBox")},
                                              FakeTextBox{formvalues::text("domainRightBox")}};
    FakeTextBox coefficientStepBox{formvalues::text("coefficientStepBox")};
    FakeTextBox domainStepBox{formvalues::text("domainStepBox")};
    FakeCheckBox domainInForceCheck{formvalues::checkState("domainInForceCheck")};
    FakeCheckBox showDomainCheck{formvalues::checkState("showDomainCheck")};
    FakeCheckBox keepCurvesCheck{formvalues::checkState("keepCurvesCheck")};
    std::array<FakeCheckBox, 2> showExtremeChecks{
        FakeCheckBox{formvalues::checkState("showMaximumCheck")},
        FakeCheckBox{formvalues::checkState("showMinimumCheck")}};
    std::array<FakeCheckBox, 2> keepTrailChecks{
        FakeCheckBox{formvalues::checkState("keepMaximumCheck")},
        FakeCheckBox{formvalues::checkState("keepMinimumCheck")}};
    FakeSlider densitySlider{formvalues::sliderValue("densitySlider")};
    RecordingSurface surface;
    FakeProgramEnd programEnd;

    FakeWindow()
    {
        Controls& c = state.controls;
        for (int i = 0; i < 6; ++i)
            c.coefficientBoxes[i] = &coefficientBoxes[i];
        for (int i = 0; i < 2; ++i) {
            c.domainEndBoxes[i] = &domainEndBoxes[i];
            c.showExtremeChecks[i] = &showExtremeChecks[i];
            c.keepTrailChecks[i] = &keepTrailChecks[i];
        }
        c.coefficientStepBox = &coefficientStepBox;
        c.domainStepBox = &domainStepBox;
        c.domainInForceCheck = &domainInForceCheck;
        c.showDomainCheck = &showDomainCheck;
        c.keepCurvesCheck = &keepCurvesCheck;
        c.densitySlider = &densitySlider;
        c.programEnd = &programEnd;
        plot.surface = &surface;
    }
    FakeWindow(const FakeWindow&) = delete;
    FakeWindow& operator=(const FakeWindow&) = delete;

    void setCoefficients(double a, double b, double c)
    {
        state.coefficients.a = a;
        state.coefficients.b = b;
        state.coefficients.c = c;
    }
};
