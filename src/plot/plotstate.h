// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/trail.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"

class Surface;

// What the plot keeps from one drawing to the next: the surface it is drawn
// on, the grid unit the last background set, the kept markers, and the
// record of what the surface shows, which the plot's description tells. It
// lives for the whole run; the trails and the record are stored in place,
// so plotting never allocates.
struct PlotState {
    Surface* surface = nullptr;
    int gridUnit = 0;  // surface units per graph unit, negative once drawn
    Trails trails;
    PlotRecord record;

    PlotFrame frame() const { return {*surface, gridUnit}; }
};
