// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "plot/trail.h"

class Surface;

// What the plot keeps from one drawing to the next: the surface it is drawn
// on, the mapping the last background set, the kept markers, and the
// record of what the surface shows, which the plot's description tells. It
// lives for the whole run; the trails and the record are stored in place,
// so plotting never allocates.
struct PlotState {
    Surface* surface = nullptr;
    GraphMapping mapping;  // the last background's; its grid unit is 0 before the first
    Trails trails;
    PlotRecord record;

    PlotFrame frame() const { return {*surface, mapping}; }
};
