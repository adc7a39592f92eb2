// SPDX-License-Identifier: GPL-3.0-or-later
#include "markers/extremes.h"

#include "model/domain.h"
#include "model/form1.h"
#include "model/quadratic.h"
#include "surface/colours.h"
#include "surface/frame.h"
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

// A value that is no number (0·∞ of an infinite domain end) takes no part,
// like a candidate that was never computed.
Candidate computedAt(const Form1& form, double x)
{
    const double y = quadraticAt(form, x);
    return {x, y, !std::isnan(y)};
}

Candidates findCandidates(const Form1& form, const Domain& domain)
{
    Candidates candidates{};
    if (domain.inForce) {
        candidates[LeftEnd] = computedAt(form, domain.x0);
        candidates[RightEnd] = computedAt(form, domain.x1);
    }
    if (form.coefA != 0)
        candidates[Vertex] = computedAt(form, (-form.coefB / form.coefA) / 2);
    return candidates;
}

// The search over the domain: start at the left end and take a later
// candidate only when it beats the result strictly. A value that is no
// number takes no part; NaN is left when none does.
template <typename Beats>
double searchDomain(const Form1& form, double yL, double yR, double yv, double xv, bool hasVertex,
                    Beats beats)
{
    const Domain domain = readDomain(form.controls);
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

double domainExtreme(const Form1& form, const Candidates& c, bool maximum)
{
    const Candidate& v = c[Vertex];
    return maximum ? findMaximum(form, c[LeftEnd].y, c[RightEnd].y, v.y, v.x, v.computed)
                   : findMinimum(form, c[LeftEnd].y, c[RightEnd].y, v.y, v.x, v.computed);
}

// The extreme value y and the candidates that attain it.
Extreme attaining(const Candidates& candidates, double y)
{
    Extreme extreme;
    extreme.sought = true;
    extreme.y = y;
    for (const Candidate& candidate : candidates) {
        if (candidate.computed && candidate.y == y)
            extreme.x[extreme.count++] = candidate.x;
    }
    return extreme;
}

// Circles every candidate that attains the extreme and returns the x of the
// last of them, or markedX when none does.
double markMatches(Surface& graph, const Extreme& extreme, double markedX, std::int16_t u)
{
    const float radius = frame::markerRadius(u);
    for (int i = 0; i < extreme.count; ++i) {
        graph.Circle(-extreme.x[i] * u, extreme.y * u, radius);
        markedX = extreme.x[i];
    }
    return markedX;
}

// An extreme that is no number (no candidate took part) is not recorded.
void record(MarkTable& marks, std::int16_t& count, double x, double y)
{
    if (count >= MarkCapacity || std::isnan(y))
        return;
    ++count;
    marks[count][1] = x;
    marks[count][2] = y;
}

void setMarkerColor(Surface& graph, Rgb color)
{
    graph.setForeColor(color);
    graph.setFillStyle(SurfaceSettings::SolidStyle);
    graph.setFillColor(color);
}

}  // namespace

double findMinimum(const Form1& form, double yL, double yR, double yv, double xv, bool hasVertex)
{
    return searchDomain(form, yL, yR, yv, xv, hasVertex, std::less<double>{});
}

double findMaximum(const Form1& form, double yL, double yR, double yv, double xv, bool hasVertex)
{
    return searchDomain(form, yL, yR, yv, xv, hasVertex, std::greater<double>{});
}

Extremes findExtremes(const Form1& form)
{
    const Domain domain = readDomain(form.controls);
    const Candidates candidates = findCandidates(form, domain);
    const double a = form.coefA;
    Extremes found;
    if (domain.inForce) {
        found.minimum = attaining(candidates, domainExtreme(form, candidates, false));
        found.maximum = attaining(candidates, domainExtreme(form, candidates, true));
    } else if (a < 0) {
        found.maximum = attaining(candidates, candidates[Vertex].y);
    } else if (a > 0) {
        found.minimum = attaining(candidates, candidates[Vertex].y);
    }
    return found;  // a straight line over the whole line has no extreme
}

void markExtremes(Form1& form)
{
    const FormControls& controls = form.controls;
    Surface& graph = *controls.Graph;
    const Extremes found = findExtremes(form);

    double markedX = 0;
    if (found.maximum.sought && controls.maxMinCheck[0]->Value() != 0) {
        setMarkerColor(graph, colours::Maximum);
        markedX = markMatches(graph, found.maximum, markedX, form.gridUnit);
        record(form.maxMarks, form.maxMarkCount, markedX, found.maximum.y);
    }
    if (found.minimum.sought && controls.maxMinCheck[1]->Value() != 0) {
        setMarkerColor(graph, colours::Minimum);
        markedX = markMatches(graph, found.minimum, markedX, form.gridUnit);
        record(form.minMarks, form.minMarkCount, markedX, found.minimum.y);
    }
}
