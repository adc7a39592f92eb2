// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/markers.h"

#include "model/extremes.h"
#include "model/windowstate.h"
#include "plot/colors.h"
#include "plot/plotframe.h"
#include "plot/trail.h"
#include "surface/surface.h"

namespace {

// Circles every candidate that attains the extreme and returns the x of the
// last of them, or markedX when none does.
double markMatches(const PlotFrame& frame, const Extreme& extreme, double markedX)
{
    for (int i = 0; i < extreme.count; ++i) {
        frame.drawMarker({extreme.x[i], extreme.y});
        markedX = extreme.x[i];
    }
    return markedX;
}

// An extreme that none attains is not recorded.
void record(Trail& trail, double x, const Extreme& extreme)
{
    if (extreme.count > 0)
        trail.record({x, extreme.y});
}

void setMarkerColor(Surface& surface, Rgb color)
{
    surface.setPenColor(color);
    surface.setFilled(true);
    surface.setFillColor(color);
}

}  // namespace

void markExtremes(const WindowState& state, const PlotFrame& frame, Trails& trails)
{
    const Controls& controls = state.controls;
    const Extremes found = findExtremes(state);

    double markedX = 0;
    if (found.maximum.sought
        && controls.showExtremeChecks[index(ExtremeBox::Maximum)]->isChecked()) {
        setMarkerColor(frame.surface(), colors::Maximum);
        markedX = markMatches(frame, found.maximum, markedX);
        record(trails.maximum, markedX, found.maximum);
    }
    if (found.minimum.sought
        && controls.showExtremeChecks[index(ExtremeBox::Minimum)]->isChecked()) {
        setMarkerColor(frame.surface(), colors::Minimum);
        markedX = markMatches(frame, found.minimum, markedX);
        record(trails.minimum, markedX, found.minimum);
    }
}
