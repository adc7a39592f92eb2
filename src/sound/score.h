// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

struct DrawnCurve;

// The timbre of the tone: one above the x-axis, another below it.
enum class Timbre { Above, Below };

// Where the curve is while it is off the grid: a soft sound above or below
// takes the place of the tone, so that the sweep is never silent.
enum class OffGrid { No, Above, Below };

// The short sounds that mark a place on the curve as the sweep passes it
// (an x-axis crossing, a double root where the curve touches the axis, the
// y-intercept, the vertex, a domain end, the maximum and the minimum), and
// the ticks of the x grid under the whole sweep: one at each integer x, a
// stronger one at x = 0.
enum class Cue {
    AxisCrossing,
    AxisTouching,
    YIntercept,
    Vertex,
    DomainEnd,
    Maximum,
    Minimum,
    GridTick,
    OriginTick,
};

// One stretch of the continuous tone: its frequency and pan glide linearly
// from their start values to their end values over its duration.
struct Tone {
    double start = 0;      // seconds from the start of the play
    double duration = 0;   // seconds
    double frequency = 0;  // Hz at its start
    double endFrequency = 0;
    double pan = 0;  // -1 left .. 1 right, at its start
    double endPan = 0;
    double gain = 0;  // 0 silent (off the grid), soft outside the domain, 1 full
    Timbre timbre = Timbre::Above;
    OffGrid offGrid = OffGrid::No;  // off the grid, where the curve is instead
};

struct CueMark {
    double time = 0;  // seconds from the start of the play
    double pan = 0;   // -1 left .. 1 right
    Cue cue = Cue::Vertex;
};

// What to play: the tones one after another, covering [0, seconds], and the
// cues over them, in time order. The cues of one place sound one after
// another, in the order its names are spoken.
struct Score {
    double seconds = 0;
    std::vector<Tone> tones;
    std::vector<CueMark> cues;
    double volume = 1;  // the share of the full level it is played at, 0..1
};

// The curve swept from x = -10 to 10 in `seconds`: the pitch follows y, the
// pan follows x from the left speaker to the right; where the curve is off
// the grid the tone is silent and the soft sound of its side plays; soft
// outside the domain while it is in force, the Below timbre under the
// x-axis (the x-axis itself, y = 0, sounds Above). Cues mark the x-axis
// crossings and touchings, the y-intercept, the vertex, the domain's ends
// while it is in force, and the maximum and minimum whose markers were
// drawn; the grid's ticks sound at each integer x. seconds <= 0 gives an
// empty score.
Score scoreOf(const DrawnCurve& curve, double seconds);

// The tone of the curve at x held for `seconds`, as the sweep plays it
// there, with the cues of the place of interest at x, if any. seconds <= 0
// gives an empty score.
Score pointScore(const DrawnCurve& curve, double x, double seconds);

// What a step of the coefficients did to the vertex: two short tones, the
// vertex's old place (fromX, fromY) and then its new one, each pitched by y
// and panned by x as the sweep plays the curve there, with the sweep's
// timbre for y below the x-axis and its soft sound above or below the grid
// off it.
Score stepScore(double fromX, double fromY, double toX, double toY);

// The pitch of y: 220 Hz at y = -10 to 880 Hz at y = 10, the same musical
// step for each unit of y (two octaves over twenty units); beyond the grid
// it keeps rising and falling on the same scale.
double frequencyOf(double y);
