// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Watches every call of plotCurve and drawBackground, the handlers' own
// calls included: the link of the event target routes them through
// wrappers (ld's --wrap) that count the heap allocations made on this
// thread while a plot runs. Plotting must never allocate: the trails are
// stored in place and the surface keeps its own storage. The copy of a text
// that a text box hands out is the box's own and is not counted.
namespace plotwatch {

// Starts counting; call once before the first plot.
void install();
// Plots and backgrounds drawn so far, and allocations made inside them.
long plots();
long allocationsInPlots();

}  // namespace plotwatch
