// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "markers/trail.h"
#include "plot/frame/plotframe.h"

class Surface;

// What the plot keeps from one drawing to the next: the surface it is drawn
// on, the grid unit the last background set, and the kept markers. It lives
// for the whole run; the trails are stored in place, so plotting never
// allocates.
struct PlotState {
    Surface* surface = nullptr;
    int gridUnit = 0;  // surface units per graph unit, negative once drawn
    Trails trails;

    PlotFrame frame() const { return {*surface, gridUnit}; }
};
