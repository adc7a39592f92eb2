// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakewindow.h"
#include "model/coefficients.h"
#include "plot/curve.h"
#include "plot/plotrecord.h"

#include <array>

enum class Row { General, Vertex };

// A curve as the window plots it: the row's three texts taken up, the
// domain in force when it has ends, the markers shown when asked.
struct CurveCase {
    Row row = Row::General;
    std::array<const char*, 3> texts{};
    const char* x0 = nullptr;  // nullptr: no domain in force
    const char* x1 = nullptr;
    bool markers = false;
    bool maximumMarker = true;  // with markers: false shows the minimum's alone
};

struct CurveForm : FakeWindow {
    CurveForm()
    {
        keepCurvesCheck.state = CheckState::Unchecked;
        for (FakeCheckBox& check : keepTrailChecks)
            check.state = CheckState::Unchecked;
    }

    const DrawnCurve& plotted(const CurveCase& c)
    {
        const int first = c.row == Row::General ? 0 : 3;
        for (int i = 0; i < 3; ++i)
            coefficientBoxes[first + i].contents = c.texts[i];
        state.generalRowIsSource = c.row == Row::General;
        updateCoefficients(state);
        domainInForceCheck.state = c.x0 != nullptr ? CheckState::Checked : CheckState::Unchecked;
        if (c.x0 != nullptr) {
            domainEndBoxes[0].contents = c.x0;
            domainEndBoxes[1].contents = c.x1;
        }
        const std::array<bool, 2> shown{c.markers && c.maximumMarker, c.markers};
        for (ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum})
            showExtremeChecks[index(box)].state = shown[index(box)] ? CheckState::Checked
                                                                    : CheckState::Unchecked;
        plotCurve(state, plot);
        return plot.record.curve(0);
    }
};
