// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audiotrace.h"

#include "plot/plotrecord.h"

AudioTrace::Reply AudioTrace::play(const PlotRecord&) { return {}; }
AudioTrace::Reply AudioTrace::playKept(const PlotRecord&) { return {}; }
AudioTrace::Reply AudioTrace::step(const PlotRecord&, int, bool) { return {}; }
AudioTrace::Reply AudioTrace::toEnd(const PlotRecord&, int) { return {}; }
AudioTrace::Reply AudioTrace::jump(const PlotRecord&, int) { return {}; }
AudioTrace::Reply AudioTrace::setSpeed(int) { return {}; }
AudioTrace::Reply AudioTrace::escape() { return {}; }
void AudioTrace::plotted() {}

std::vector<PointOfInterest> pointsOfInterest(const DrawnCurve&) { return {}; }
std::string spokenCoordinates(const DrawnCurve&, double) { return {}; }
