// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Watches every call of plotCurve and drawBackground, the handlers' own
// calls included: the link of the event target routes them through
// wrappers (ld's --wrap) that count the heap allocations made on this
// thread while a plot runs. Plotting must never allocate: the trails are
// fixed tables and the surface keeps its own storage.
namespace plotwatch {

// Starts counting; call once before the first plot.
void install();
// Plots and backgrounds drawn so far, and allocations made inside them.
long plots();
long allocationsInPlots();

}  // namespace plotwatch
