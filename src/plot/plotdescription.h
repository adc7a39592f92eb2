// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class PlotRecord;

// What the plot shows, in Japanese, for a screen reader: told from the
// record of what the plot drew, not from the controls as they stand, so the
// words match the picture at every moment.
//  - After 画面消去, and before anything is plotted, that the plot is
//    cleared.
//  - Otherwise the newest curve in full (describeCurve), then the earlier
//    curves still on the plot, newest first, by their formulas: up to
//    PlotRecord::Told - 1 of them, and how many others ("ほかに N 本").
//  - The domain's band, while one is drawn, and the kept trail points.
//  - The colors of the markers, while a marker is on the plot.
std::string describePlot(const PlotRecord& record);

// The newest curve in short: its shape, its vertex and its extremes
// (summarizeCurve), or that the plot is cleared. A control carries it, so a
// student on the control hears where the vertex went without moving to the
// plot.
std::string summarizePlot(const PlotRecord& record);
