// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/curveplaces.h"
#include "sound/pointsofinterest.h"
#include "sound/score.h"

#include <optional>
#include <string>
#include <vector>

class PlotRecord;
struct DrawnCurve;

// A place on the curve: the trace point and the ring drawn round it.
struct TracePoint {
    double x = 0;
    double y = 0;
};

// The trace point on the newest curve and the keys that play and move it,
// without Qt: each key gives what the window is to do. The window plays a
// reply's score and says its text; it is the window that knows whether a
// sweep is still playing, so pressing H again to stop is its affair.
class AudioTrace {
public:
    // What a key press asks of the window: the text to speak (empty: none),
    // where the ring is (nullopt: no ring, also when the trace point lies
    // above or below the grid), a score to play (empty: none), and whether
    // to stop what is playing first (with every score, and on Escape);
    // and texts to speak while the score plays, each at its seconds from
    // the start of the play, in time order.
    struct TimedText {
        double seconds = 0;
        std::string spoken;
    };
    struct Reply {
        std::string spoken;
        std::optional<TracePoint> ring;
        Score score;
        bool stop = false;
        std::vector<TimedText> later;
    };

    // H: the newest curve, swept at the speed set. No curve: says so.
    Reply play(const PlotRecord& record);
    // Shift+H: each kept curve in turn, newest first, its formula said in
    // `later` just before its sweep, in a pause left for the words.
    Reply playKept(const PlotRecord& record);
    // ←/→ (direction -1/1): the first press puts the trace point at the
    // vertex (for a line at x = 0) and says "頂点、x = 1, y = 4"; where the
    // vertex is off the grid, at the point of the curve on the grid nearest
    // it (on the side of the arrow where two are as near), saying where the
    // vertex is first. Each further press moves it by 1, or by a tenth when
    // fine, exactly (a root stays a surd), and says "x = 2, y = 4". It stays
    // within x = -10..10.
    Reply step(const PlotRecord& record, int direction, bool fine);
    // Home/End (direction -1/1): to x = -10 or 10, or to the domain's end
    // on that side while it is in force (within the grid).
    Reply toEnd(const PlotRecord& record, int direction);
    // Page Up/Down (direction -1/1): to the previous or next point of
    // interest in x order, saying what it is; from no trace point, to the
    // first or the last. Past the last one it says there is none and stays.
    Reply jump(const PlotRecord& record, int direction);
    // 1..9, remembered for the run: the sweep takes 4 s at 5, twice as long
    // at 1 and half as long at 9. Other digits change nothing.
    Reply setSpeed(int digit);
    // V / Shift+V (direction 1/-1): the trace's volume one level louder or
    // softer, from 1 to 5, remembered for the run and carried by every score
    // that follows; says "音量 4". At either end it stays and says so.
    Reply changeVolume(int direction);
    Reply escape();  // stops the sound, clears the ring
    // The score at the volume set, for a sound the window plays beside the
    // trace's own (the two tones of a step of the coefficients).
    Score atVolume(Score score) const;
    void plotted();  // a new plot: the ring goes, the next ← or → starts at the vertex again

private:
    double sweepSeconds() const;
    Reply moveTo(const DrawnCurve& curve, const CurveX& x, const std::string& prefix);
    Reply ringAndTone(const DrawnCurve& curve, std::string spoken) const;

    std::optional<CurveX> traceX_;
    int speed_ = 5;
    int volumeLevel_ = 5;
};
