// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/extremes.h"

#include "model/domain.h"
#include "model/numbertext.h"
#include "model/quadratic.h"
#include "model/windowstate.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace {

// One place where an extreme may lie, with its value when it takes part:
// none when it was never computed (the ends without a domain, the vertex
// of a straight line) or when its value is no number.
struct Candidate {
    double x = 0;
    std::optional<double> y;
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
    return roundSum(quadraticAt(state, x), (state.coefficients.a * x) * x, state.coefficients.b * x,
                    state.coefficients.c);
}

// The value of f at a candidate; at an infinite end the limit of f, that of
// its leading term: (a·x)·x for a parabola, b·x for a line, and a constant
// keeps the value it has at every x.
double valueAt(const WindowState& state, double x)
{
    if (!std::isinf(x))
        return roundedValueAt(state, x);
    if (state.coefficients.a != 0)
        return state.coefficients.a * std::numeric_limits<double>::infinity();
    if (state.coefficients.b != 0)
        return state.coefficients.b * x;
    return roundedValueAt(state, 0);
}

// A value that is no number (from coefficients beyond a double) takes no
// part, like a candidate that was never computed.
Candidate computedAt(const WindowState& state, double x)
{
    const double y = valueAt(state, x);
    return {x, std::isnan(y) ? std::nullopt : std::optional<double>(y)};
}

Candidates findCandidates(const WindowState& state, const Domain& domain)
{
    Candidates candidates{};
    if (domain.inForce) {
        candidates[LeftEnd] = computedAt(state, domain.x0);
        candidates[RightEnd] = computedAt(state, domain.x1);
    }
    if (state.coefficients.a != 0)
        candidates[Vertex] = computedAt(state,
                                        markedVertexX(state.coefficients.a, state.coefficients.b));
    return candidates;
}

// The search over the domain: start at the left end and take a later
// candidate only when it beats the result strictly; the vertex counts only
// inside the closed domain. None is left when no candidate takes part.
template <typename Beats>
std::optional<double> searchDomain(const Candidates& candidates, const Domain& domain, Beats beats)
{
    std::optional<double> result;
    const auto consider = [&](const Candidate& candidate) {
        if (candidate.y && (!result || beats(*candidate.y, *result)))
            result = candidate.y;
    };
    consider(candidates[LeftEnd]);
    consider(candidates[RightEnd]);
    if (domain.contains(candidates[Vertex].x))
        consider(candidates[Vertex]);
    return result;
}

// The extreme value y (NaN when no candidate took part) and the candidates
// that attain it. An infinite extreme does not exist: none attains it.
Extreme attaining(const Candidates& candidates, std::optional<double> y)
{
    Extreme extreme;
    extreme.sought = true;
    extreme.y = y.value_or(std::numeric_limits<double>::quiet_NaN());
    if (!std::isfinite(extreme.y))
        return extreme;
    for (const Candidate& candidate : candidates) {
        if (candidate.y == y)
            extreme.x[extreme.count++] = candidate.x;
    }
    return extreme;
}

}  // namespace

Extremes findExtremes(const WindowState& state)
{
    const Domain domain = readDomain(state.controls);
    const Candidates candidates = findCandidates(state, domain);
    const double a = state.coefficients.a;
    Extremes found;
    if (domain.inForce) {
        found.minimum = attaining(candidates,
                                  searchDomain(candidates, domain, std::less<double>{}));
        found.maximum = attaining(candidates,
                                  searchDomain(candidates, domain, std::greater<double>{}));
    } else if (a < 0) {
        found.maximum = attaining(candidates, candidates[Vertex].y);
    } else if (a > 0) {
        found.minimum = attaining(candidates, candidates[Vertex].y);
    }
    return found;  // a straight line over the whole line has no extreme
}
