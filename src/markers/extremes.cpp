// SPDX-License-Identifier: GPL-3.0-or-later
#include "markers/extremes.h"

#include "markers/trail.h"
#include "model/domain.h"
#include "model/numbertext.h"
#include "model/quadratic.h"
#include "model/windowstate.h"
#include "plot/frame/colours.h"
#include "plot/frame/plotframe.h"
#include "surface/surface.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double UnsetValue = 10000;  // the y of a candidate before it is computed

// One place where an extreme may lie.
struct Candidate {
    double x = 0;
    double y = UnsetValue;
    bool computed = false;
};

// The left end, the right end and the vertex, in the order they are tested.
using Candidates = std::array<Candidate, 3>;
constexpr int LeftEnd = 0;
constexpr int RightEnd = 1;
constexpr int Vertex = 2;

// f(x) at a finite x, rounded to the 15 significant digits of its largest
// term, (a·x)·x, b·x or c, as the boxes round a sum: the residue the double
// arithmetic leaves of terms that cancel is no part of the value, so values
// that are equal compare equal.
double roundedValueAt(const WindowState& state, double x)
{
    return roundSum(quadraticAt(state, x), (state.coefA * x) * x, state.coefB * x, state.coefC);
}

// The value of f at a candidate; at an infinite end the limit of f, that of
// its leading term: (a·x)·x for a parabola, b·x for a line, and a constant
// keeps the value it has at every x.
double valueAt(const WindowState& state, double x)
{
    if (!std::isinf(x))
        return roundedValueAt(state, x);
    if (state.coefA != 0)
        return state.coefA * std::numeric_limits<double>::infinity();
    if (state.coefB != 0)
        return state.coefB * x;
    return roundedValueAt(state, 0);
}

// A value that is no number (from coefficients beyond a double) takes no
// part, like a candidate that was never computed.
Candidate computedAt(const WindowState& state, double x)
{
    const double y = valueAt(state, x);
    return {x, y, !std::isnan(y)};
}

Candidates findCandidates(const WindowState& state, const Domain& domain)
{
    Candidates candidates{};
    if (domain.inForce) {
        candidates[LeftEnd] = computedAt(state, domain.x0);
        candidates[RightEnd] = computedAt(state, domain.x1);
    }
    if (state.coefA != 0)
        candidates[Vertex] = computedAt(state, (-state.coefB / state.coefA) / 2);
    return candidates;
}

// The search over the domain: start at the left end and take a later
// candidate only when it beats the result strictly. A value that is no
// number takes no part; NaN is left when none does.
template <typename Beats>
double searchDomain(const WindowState& state, double yL, double yR, double yv, double xv,
                    bool hasVertex, Beats beats)
{
    const Domain domain = readDomain(state.controls);
    double result = std::numeric_limits<double>::quiet_NaN();
    const auto consider = [&](double y) {
        if (!std::isnan(y) && (std::isnan(result) || beats(y, result)))
            result = y;
    };
    consider(yL);
    consider(yR);
    if (hasVertex && domain.contains(xv))
        consider(yv);
    return result;
}

double domainExtreme(const WindowState& state, const Candidates& c, bool maximum)
{
    const Candidate& v = c[Vertex];
    return maximum ? findMaximum(state, c[LeftEnd].y, c[RightEnd].y, v.y, v.x, v.computed)
                   : findMinimum(state, c[LeftEnd].y, c[RightEnd].y, v.y, v.x, v.computed);
}

// The extreme value y and the candidates that attain it. An infinite
// extreme does not exist, and a NaN is left when no candidate took part:
// none attains either.
Extreme attaining(const Candidates& candidates, double y)
{
    Extreme extreme;
    extreme.sought = true;
    extreme.y = y;
    if (!std::isfinite(y))
        return extreme;
    for (const Candidate& candidate : candidates) {
        if (candidate.computed && candidate.y == y)
            extreme.x[extreme.count++] = candidate.x;
    }
    return extreme;
}

// Circles every candidate that attains the extreme and returns the x of the
// last of them, or markedX when none does.
double markMatches(const PlotFrame& frame, const Extreme& extreme, double markedX)
{
    for (int i = 0; i < extreme.count; ++i) {
        frame.drawMarker({extreme.x[i], extreme.y});
        markedX = extreme.x[i];
    }
    return markedX;
}

// An extreme that none attains is not recorded.
void record(Trail& trail, double x, const Extreme& extreme)
{
    if (extreme.count > 0)
        trail.record({x, extreme.y});
}

void setMarkerColor(Surface& surface, Rgb color)
{
    surface.setPenColor(color);
    surface.setFilled(true);
    surface.setFillColor(color);
}

}  // namespace

double findMinimum(const WindowState& state, double yL, double yR, double yv, double xv,
                   bool hasVertex)
{
    return searchDomain(state, yL, yR, yv, xv, hasVertex, std::less<double>{});
}

double findMaximum(const WindowState& state, double yL, double yR, double yv, double xv,
                   bool hasVertex)
{
    return searchDomain(state, yL, yR, yv, xv, hasVertex, std::greater<double>{});
}

Extremes findExtremes(const WindowState& state)
{
    const Domain domain = readDomain(state.controls);
    const Candidates candidates = findCandidates(state, domain);
    const double a = state.coefA;
    Extremes found;
    if (domain.inForce) {
        found.minimum = attaining(candidates, domainExtreme(state, candidates, false));
        found.maximum = attaining(candidates, domainExtreme(state, candidates, true));
    } else if (a < 0) {
        found.maximum = attaining(candidates, candidates[Vertex].y);
    } else if (a > 0) {
        found.minimum = attaining(candidates, candidates[Vertex].y);
    }
    return found;  // a straight line over the whole line has no extreme
}

void markExtremes(const WindowState& state, const PlotFrame& frame, Trails& trails)
{
    const Controls& controls = state.controls;
    const Extremes found = findExtremes(state);

    double markedX = 0;
    if (found.maximum.sought && controls.showExtremeChecks[ExtremeBox::Maximum]->isChecked()) {
        setMarkerColor(frame.surface(), colours::Maximum);
        markedX = markMatches(frame, found.maximum, markedX);
        record(trails.maximum, markedX, found.maximum);
    }
    if (found.minimum.sought && controls.showExtremeChecks[ExtremeBox::Minimum]->isChecked()) {
        setMarkerColor(frame.surface(), colours::Minimum);
        markedX = markMatches(frame, found.minimum, markedX);
        record(trails.minimum, markedX, found.minimum);
    }
}
