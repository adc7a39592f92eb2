// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/score.h"

#include "model/windowstate.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "sound/curveplaces.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Extent = plotframe::GridExtent;
// The pitch of the middle of the grid, y = 0, and how many units of y make
// an octave: 220 Hz at y = -10, 880 Hz at y = 10.
constexpr double MiddleFrequency = 440;
constexpr double UnitsPerOctave = 10;
// The curve outside the domain, as it is drawn pale.
constexpr double SoftGain = 0.3;
// Stretches of the tone per sweep: short enough that each glide follows the
// curve closely.
constexpr int TonesPerSweep = 100;
// The two tones of a step and the silence between them.
constexpr double StepToneSeconds = 0.25;
constexpr double StepGapSeconds = 0.1;
// Breaks closer than this in x are one.
constexpr double SameX = 1e-9;

bool onGrid(double y) { return std::isfinite(y) && std::fabs(y) <= Extent; }

bool insideDomain(const DrawnCurve& curve, double x)
{
    return curve.domainEnds[0].value <= x && x <= curve.domainEnds[1].value;
}

double gainAt(const DrawnCurve& curve, double x, double y)
{
    if (!onGrid(y))
        return 0;
    if (curve.domainInForce && !insideDomain(curve, x))
        return SoftGain;
    return 1;
}

// The pitch where the curve is, or where it leaves the grid: a silent
// stretch keeps the pitch at which the tone stops or comes back.
double pitchOf(double y)
{
    if (!std::isfinite(y))
        return frequencyOf(0);
    return frequencyOf(std::clamp(y, -Extent, Extent));
}

// The pan of x: the grid's left edge on the left speaker, its right edge on
// the right one; an x that is no number in the middle.
double panOf(double x) { return std::isnan(x) ? 0 : std::clamp(x / Extent, -1.0, 1.0); }

// Where the tone may change: the even steps of the sweep, the crossings of
// the x-axis (its timbre), of the grid's edges (silence) and the domain's
// ends (its gain).
std::vector<double> breaksOf(const DrawnCurve& curve)
{
    std::vector<double> breaks;
    for (int i = 0; i <= TonesPerSweep; ++i)
        breaks.push_back(-Extent + 2 * Extent * i / TonesPerSweep);
    for (double level : {-Extent, 0.0, Extent}) {
        for (double x : levelCrossings(curve, level, -Extent, Extent))
            breaks.push_back(x);
    }
    if (curve.domainInForce) {
        for (const ReadText& end : curve.domainEnds) {
            if (std::fabs(end.value) < Extent)
                breaks.push_back(end.value);
        }
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end(),
                             [](double l, double r) { return r - l < SameX; }),
                 breaks.end());
    return breaks;
}

Tone toneBetween(const DrawnCurve& curve, double from, double to, double seconds)
{
    const auto timeOf = [&](double x) { return (x + Extent) / (2 * Extent) * seconds; };
    const double middle = (from + to) / 2;
    const double y = valueOf(curve, middle);
    Tone tone;
    tone.start = timeOf(from);
    tone.duration = timeOf(to) - tone.start;
    tone.frequency = pitchOf(valueOf(curve, from));
    tone.endFrequency = pitchOf(valueOf(curve, to));
    tone.pan = panOf(from);
    tone.endPan = panOf(to);
    tone.gain = gainAt(curve, middle, y);
    tone.timbre = y < 0 ? Timbre::Below : Timbre::Above;
    return tone;
}

// The cues of one place, the crossings and ends before the vertex and the
// bells. A domain end is marked wherever the curve is, as its band is drawn
// on the grid; the rest only where the curve is on it.
std::vector<Cue> cuesAt(const CurvePlace& place)
{
    std::vector<Cue> cues;
    if (place.domainEnd[0] || place.domainEnd[1])
        cues.push_back(Cue::DomainEnd);
    if (!onGrid(place.y))
        return cues;
    if (place.xIntercept)
        cues.push_back(Cue::AxisCrossing);
    if (place.yIntercept)
        cues.push_back(Cue::YIntercept);
    if (place.vertex)
        cues.push_back(Cue::Vertex);
    if (place.extreme[index(ExtremeBox::Maximum)])
        cues.push_back(Cue::Maximum);
    if (place.extreme[index(ExtremeBox::Minimum)])
        cues.push_back(Cue::Minimum);
    return cues;
}

// The tone of the curve's point (x, y), held from `start` for `seconds`.
Tone heldTone(double x, double y, double start, double seconds)
{
    Tone tone;
    tone.start = start;
    tone.duration = seconds;
    tone.frequency = tone.endFrequency = pitchOf(y);
    tone.pan = tone.endPan = panOf(x);
    tone.gain = onGrid(y) ? 1 : 0;
    tone.timbre = y < 0 ? Timbre::Below : Timbre::Above;
    return tone;
}

}  // namespace

Score scoreOf(const DrawnCurve& curve, double seconds)
{
    if (!(seconds > 0))
        return {};
    Score score;
    score.seconds = seconds;
    const std::vector<double> breaks = breaksOf(curve);
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i)
        score.tones.push_back(toneBetween(curve, breaks[i], breaks[i + 1], seconds));
    for (const CurvePlace& place : placesOf(curve)) {
        const double time = (place.x.value + Extent) / (2 * Extent) * seconds;
        for (Cue cue : cuesAt(place))
            score.cues.push_back(CueMark{time, panOf(place.x.value), cue});
    }
    return score;
}

Score pointScore(const DrawnCurve& curve, double x, double seconds)
{
    if (!(seconds > 0))
        return {};
    const double y = valueOf(curve, x);
    Score score;
    score.seconds = seconds;
    Tone tone = heldTone(x, y, 0, seconds);
    tone.gain = gainAt(curve, x, y);
    score.tones.push_back(tone);
    for (const CurvePlace& place : placesOf(curve)) {
        if (place.x.value != x)
            continue;
        for (Cue cue : cuesAt(place))
            score.cues.push_back(CueMark{0, tone.pan, cue});
    }
    return score;
}

Score stepScore(double fromX, double fromY, double toX, double toY)
{
    Score score;
    const Tone from = heldTone(fromX, fromY, 0, StepToneSeconds);
    Tone gap = from;
    gap.start = StepToneSeconds;
    gap.duration = StepGapSeconds;
    gap.gain = 0;
    const Tone to = heldTone(toX, toY, gap.start + gap.duration, StepToneSeconds);
    score.tones = {from, gap, to};
    score.seconds = to.start + to.duration;
    return score;
}

double frequencyOf(double y) { return MiddleFrequency * std::exp2(y / UnitsPerOctave); }
