// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/score.h"

#include <optional>
#include <string>
#include <vector>

struct DrawnCurve;
class PlotRecord;

// A place on the curve: the trace point and the ring drawn round it.
struct TracePoint {
    double x = 0;
    double y = 0;
};

// The trace point on the newest curve and the keys that play and move it,
// without Qt: each key gives what the window is to do.
class AudioTrace {
public:
    // What a key press asks of the window: the text to speak (empty: none),
    // where the ring is (nullopt: no ring), a score to play (empty: none),
    // and whether to stop what is playing first.
    struct Reply {
        std::string spoken;
        std::optional<TracePoint> ring;
        Score score;
        bool stop = false;
    };

    Reply play(const PlotRecord& record);      // H: the newest curve
    Reply playKept(const PlotRecord& record);  // Shift+H: each kept curve in turn, newest first
    Reply step(const PlotRecord& record, int direction, bool fine);  // ←/→, fine: a tenth
    Reply toEnd(const PlotRecord& record, int direction);  // Home/End: -10/10 or the domain's ends
    Reply jump(const PlotRecord& record, int direction);   // Page Up/Down: the points of interest
    Reply setSpeed(int digit);  // 1..9, remembered for the run (5 = about 4 s)
    Reply escape();             // stops the sound, clears the ring
    void plotted();  // a new plot: the ring goes, the next ← or → starts at the vertex again

private:
    std::optional<double> traceX_;
    int speed_ = 5;
};

// The points of interest of a curve, in x order, each with its spoken text:
// "頂点 (1, 4)", "x 軸との交点 (3, 0)", "最小値 -32（定義域の左端）",
// "y 軸との交点 (0, 3)", "定義域の左端 (-2, 5)".
struct PointOfInterest {
    double x = 0;
    double y = 0;
    std::string spoken;
};
std::vector<PointOfInterest> pointsOfInterest(const DrawnCurve& curve);

// "x = 2, y = 4": the point of the curve at x, its numbers by the
// description's rule (exact where exact).
std::string spokenCoordinates(const DrawnCurve& curve, double x);
