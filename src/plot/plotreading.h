// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

class PlotRecord;

// What the plot shows, as Braille reads it (braille/brailleline.h): one
// reading for each sentence of the newest curve's description that a
// student reads line by line (its formula in both forms, its shape with
// the vertex and the axis, the intercepts, the extremes), or that the plot
// is cleared. Told from the record, as the description is, so the lines
// match the picture at every moment.
std::vector<std::string> plotReadings(const PlotRecord& record);
