// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tactile/tactilepage.h"

class PlotRecord;
struct Trails;

// The paper sizes offered, landscape.
enum class PaperSize { A4, B4, A3 };

// For the hand (raised lines, Braille labels, a small print caption) or
// for low vision (the same plot in large print, black on white).
enum class PageKind { Tactile, LargePrint };

// The plot as the record and the trails tell it, laid out on a landscape
// page: the whole -10..10 grid, its grid unit a whole number of millimetres
// (8 on A4, 10 on B4, 12 on A3: the largest that leaves room for the
// labels), the grid dotted and broken beside the curve, the axes solid, the
// curves (the newest solid, dashed outside a domain in force, its domain's
// ends as dots; the earlier kept ones dotted), the band as a dot texture,
// the kept trail points, the maximum as a solid disc and the minimum as a
// ring, and the labels: the numbers at ±5 and ±10 beside the grid and the
// newest curve's formula at the top, in Braille on a tactile page and in
// large print on the other.
TactilePage layOutPage(const PlotRecord& record, const Trails& trails, PaperSize paper,
                       PageKind kind);
