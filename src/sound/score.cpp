// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/score.h"

#include "model/windowstate.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "sound/cuesound.h"
#include "sound/curveplaces.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
// Cues that fall together or close sound one after another, each this long
// after the last onset of the one before, so that each is heard for itself.
constexpr double CueSpacing = 0.12;

bool onGrid(double y) { return std::isfinite(y) && std::fabs(y) <= Extent; }

bool insideDomain(const DrawnCurve& curve, double x)
{
    return curve.domainEnds[0].value <= x && x <= curve.domainEnds[1].value;
}

// Where the curve is off the grid: above or below it (neither where y is no
// number).
OffGrid offGridAt(double y)
{
    if (y > Extent)
        return OffGrid::Above;
    if (y < -Extent)
        return OffGrid::Below;
    return OffGrid::No;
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
    tone.offGrid = offGridAt(y);
    return tone;
}

// The cues of one place in the order the trace speaks its names: the
// maximum and the minimum, the vertex, the x-axis, the y-axis, the domain's
// end. A domain end is marked wherever the curve is, as its band is drawn
// on the grid; the rest only where the curve is on it.
std::vector<Cue> cuesAt(const CurvePlace& place)
{
    std::vector<Cue> cues;
    if (onGrid(place.y)) {
        if (place.extreme[index(ExtremeBox::Maximum)])
            cues.push_back(Cue::Maximum);
        if (place.extreme[index(ExtremeBox::Minimum)])
            cues.push_back(Cue::Minimum);
        if (place.vertex)
            cues.push_back(Cue::Vertex);
        if (place.xIntercept)
            cues.push_back(place.touching ? Cue::AxisTouching : Cue::AxisCrossing);
        if (place.yIntercept)
            cues.push_back(Cue::YIntercept);
    }
    if (place.domainEnd[0] || place.domainEnd[1])
        cues.push_back(Cue::DomainEnd);
    return cues;
}

// The cues of the places, each at its place's time unless the one before
// still sounds: then one spacing after that one's last onset.
std::vector<CueMark> placeCues(const std::vector<CurvePlace>& places,
                               const std::function<double(double)>& timeOf)
{
    std::vector<CueMark> marks;
    for (const CurvePlace& place : places) {
        for (Cue cue : cuesAt(place)) {
            double time = timeOf(place.x.value);
            if (!marks.empty()) {
                const CueMark& before = marks.back();
                time = std::max(time, before.time + cueRhythmSeconds(before.cue) + CueSpacing);
            }
            marks.push_back(CueMark{time, panOf(place.x.value), cue});
        }
    }
    return marks;
}

// The grid's ticks at each integer x of the sweep.
std::vector<CueMark> gridTicks(const std::function<double(double)>& timeOf)
{
    std::vector<CueMark> ticks;
    for (int x = -static_cast<int>(Extent); x <= static_cast<int>(Extent); ++x)
        ticks.push_back(CueMark{timeOf(x), panOf(x), x == 0 ? Cue::OriginTick : Cue::GridTick});
    return ticks;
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
    tone.offGrid = offGridAt(y);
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
    const auto timeOf = [seconds](double x) { return (x + Extent) / (2 * Extent) * seconds; };
    score.cues = placeCues(placesOf(curve), timeOf);
    const std::vector<CueMark> ticks = gridTicks(timeOf);
    score.cues.insert(score.cues.end(), ticks.begin(), ticks.end());
    std::stable_sort(score.cues.begin(), score.cues.end(),
                     [](const CueMark& l, const CueMark& r) { return l.time < r.time; });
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
    std::vector<CurvePlace> here = placesOf(curve);
    std::erase_if(here, [x](const CurvePlace& place) { return place.x.value != x; });
    score.cues = placeCues(here, [](double) { return 0.0; });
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
