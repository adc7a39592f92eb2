// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/curveplaces.h"

#include "model/quadraticroots.h"
#include "model/windowstate.h"
#include "plot/exactcurve.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Extent = plotframe::GridExtent;

struct Root {
    CurveX x;
    bool touching = false;
};

// The real roots of a·x² + b·x + c in doubles, ascending; a double root once.
std::vector<double> realRoots(double a, double b, double c, bool& touching)
{
    touching = false;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return {};
    if (a == 0) {
        if (b == 0)
            return {};
        return {-c / b};
    }
    const double d = b * b - (4 * a) * c;
    if (d < 0)
        return {};
    if (d == 0) {
        touching = true;
        return {(-b) / (2 * a)};
    }
    // The root that does not cancel first, the other from their product.
    const double t = -(b + std::copysign(std::sqrt(d), b)) / 2;
    double x1 = t / a;
    double x2 = c / t;
    if (x2 < x1)
        std::swap(x1, x2);
    return {x1, x2};
}

CurveX rootX(const QuadraticRoots& roots, int sign)
{
    return surdX(Surd{roots.center, roots.coefficient, roots.radicand, sign});
}

std::vector<Root> exactXIntercepts(const ExactCoefficients& f)
{
    if (!f.hasVertex) {
        if (f.b == 0)
            return {};
        return {{exactX(mpq_class(-f.c / f.b))}};
    }
    const QuadraticRoots roots = rootsOf(f);
    switch (roots.kind) {
    case QuadraticRoots::Kind::None:
        return {};
    case QuadraticRoots::Kind::Touching:
        return {{exactX(roots.first), true}};
    case QuadraticRoots::Kind::TwoRational:
        return {{exactX(roots.first)}, {exactX(roots.second)}};
    case QuadraticRoots::Kind::TwoIrrational:
        return {{rootX(roots, -1)}, {rootX(roots, 1)}};
    case QuadraticRoots::Kind::BeyondReach:
        break;
    }
    bool touching = false;
    std::vector<Root> found;
    for (double x : realRoots(f.a.get_d(), f.b.get_d(), f.c.get_d(), touching))
        found.push_back({doubleX(x), touching});
    return found;
}

std::vector<Root> xIntercepts(const DrawnCurve& curve, const std::optional<ExactCoefficients>& f)
{
    if (f)
        return exactXIntercepts(*f);
    bool touching = false;
    std::vector<Root> found;
    for (double x : realRoots(curve.a, curve.b, curve.c, touching))
        found.push_back({doubleX(x), touching});
    return found;
}

CurveX vertexOf(const DrawnCurve& curve, const std::optional<ExactCoefficients>& f)
{
    if (f)
        return exactX(f->p);
    return doubleX(curve.p);
}

// Whether x lies within x = -10..10, its ends included: exactly where x is
// exact.
bool withinXRange(const CurveX& x)
{
    if (x.exact)
        return abs(*x.exact) <= Extent;
    return std::isfinite(x.value) && std::fabs(x.value) <= Extent;
}

CurveX clampedToXRange(const CurveX& x)
{
    if (withinXRange(x))
        return x;
    return exactX(x.value > 0 ? Extent : -Extent);
}

// f(m + t·√r) = P + Q·√r, with t = sign·coefficient.
struct SurdValue {
    mpq_class rational;
    mpq_class irrational;
};

SurdValue valueAtSurd(const ExactCoefficients& f, const Surd& x)
{
    const mpq_class& m = x.center;
    const mpq_class t = x.sign < 0 ? mpq_class(-x.coefficient) : x.coefficient;
    const mpq_class r(x.radicand);
    return {f.a * (m * m + t * t * r) + f.b * m + f.c, t * (2 * f.a * m + f.b)};
}

double doubleOf(const Surd& s)
{
    return s.center.get_d() + s.sign * s.coefficient.get_d() * std::sqrt(s.radicand.get_d());
}

double yAt(const DrawnCurve& curve, const std::optional<ExactCoefficients>& f, const CurveX& x)
{
    if (const std::optional<mpq_class> exact = exactValueAt(f, x))
        return exact->get_d();
    if (const std::optional<Surd> surd = surdValueAt(f, x))
        return doubleOf(*surd);
    return valueOf(curve, x.value);
}

// The square of x's distance from the vertex, exactly where it can be had:
// x rational, or a surd about the vertex's x (a crossing of a level).
std::optional<mpq_class> squaredDistance(const CurveX& x, const CurveX& vertex)
{
    if (!vertex.exact)
        return std::nullopt;
    if (x.exact)
        return mpq_class((*x.exact - *vertex.exact) * (*x.exact - *vertex.exact));
    if (x.surd && x.surd->center == *vertex.exact)
        return mpq_class(x.surd->coefficient * x.surd->coefficient * x.surd->radicand);
    return std::nullopt;
}

// Whether x is nearer the vertex than y; where the two are equally near, the
// one on the side of direction.
bool nearer(const CurveX& x, const CurveX& y, const CurveX& vertex, int direction)
{
    const std::optional<mpq_class> dx = squaredDistance(x, vertex);
    const std::optional<mpq_class> dy = squaredDistance(y, vertex);
    if (dx && dy && *dx != *dy)
        return *dx < *dy;
    const double fx = std::fabs(x.value - vertex.value);
    const double fy = std::fabs(y.value - vertex.value);
    if (!(dx && dy) && fx != fy)
        return fx < fy;
    return direction > 0 ? x.value > y.value : x.value < y.value;
}

// Where the curve crosses the level y = level, exactly where it can be.
std::vector<CurveX> levelCrossingXs(const DrawnCurve& curve,
                                    const std::optional<ExactCoefficients>& f, double level)
{
    std::vector<CurveX> found;
    if (f && f->hasVertex) {
        ExactCoefficients shifted = *f;
        shifted.c -= level;
        shifted.q -= level;
        const QuadraticRoots roots = rootsOf(shifted);
        switch (roots.kind) {
        case QuadraticRoots::Kind::None:
            return {};
        case QuadraticRoots::Kind::Touching:
            return {exactX(roots.first)};
        case QuadraticRoots::Kind::TwoRational:
            return {exactX(roots.first), exactX(roots.second)};
        case QuadraticRoots::Kind::TwoIrrational:
            return {rootX(roots, -1), rootX(roots, 1)};
        case QuadraticRoots::Kind::BeyondReach:
            break;
        }
    }
    for (double x : levelCrossings(curve, level, -Extent, Extent))
        found.push_back(doubleX(x));
    return found;
}

// The ends of the stretches of the curve that lie on the grid: where it
// crosses the grid's top or bottom edge, and the grid's left and right
// edges where the curve is on the grid there.
std::vector<CurveX> gridEdgePoints(const DrawnCurve& curve,
                                   const std::optional<ExactCoefficients>& f)
{
    std::vector<CurveX> points;
    for (double level : {-Extent, Extent}) {
        for (const CurveX& x : levelCrossingXs(curve, f, level)) {
            if (withinXRange(x))
                points.push_back(x);
        }
    }
    for (double side : {-Extent, Extent}) {
        const CurveX x = exactX(side);
        if (onGrid(yAt(curve, f, x)))
            points.push_back(x);
    }
    return points;
}

bool sameX(const CurveX& x, const CurveX& y)
{
    if (x.exact && y.exact)
        return *x.exact == *y.exact;
    return x.value == y.value;
}

class PlaceList {
public:
    PlaceList(const DrawnCurve& curve, const std::optional<ExactCoefficients>& f)
        : curve_(curve), f_(f)
    {}

    // The place at x, added where there is none; none off the grid's x range.
    CurvePlace* at(const CurveX& x)
    {
        if (!withinXRange(x))
            return nullptr;
        for (CurvePlace& place : places_) {
            if (sameX(place.x, x))
                return &place;
        }
        CurvePlace place;
        place.x = x;
        place.exactY = exactValueAt(f_, x);
        place.y = yAt(curve_, f_, x);
        places_.push_back(place);
        return &places_.back();
    }

    std::vector<CurvePlace> sorted()
    {
        std::stable_sort(places_.begin(), places_.end(),
                         [](const CurvePlace& l, const CurvePlace& r) {
                             return l.x.value < r.x.value;
                         });
        return std::move(places_);
    }

private:
    const DrawnCurve& curve_;
    const std::optional<ExactCoefficients>& f_;
    std::vector<CurvePlace> places_;
};

std::optional<CurveX> domainEndX(const DrawnCurve& curve, int end)
{
    const ReadText& read = curve.domainEnds[end];
    if (!curve.domainInForce || !std::isfinite(read.value))
        return std::nullopt;
    CurveX x = doubleX(read.value);
    x.exact = exactDomainEnd(read);
    return x;
}

// Where the extremes' search put an extreme: a domain end or the vertex.
CurveX extremeX(const DrawnCurve& curve, const std::optional<ExactCoefficients>& f, double x)
{
    for (int end = 0; end < 2; ++end) {
        const std::optional<CurveX> endX = domainEndX(curve, end);
        if (endX && endX->value == x)
            return *endX;
    }
    if (curve.a != 0)
        return vertexOf(curve, f);
    return doubleX(x);
}

template <typename Mark>
void mark(CurvePlace* place, Mark set)
{
    if (place != nullptr)
        set(*place);
}

}  // namespace

std::vector<CurvePlace> placesOf(const DrawnCurve& curve)
{
    const std::optional<ExactCoefficients> f = exactCoefficientsOf(curve);
    PlaceList places(curve, f);
    if (curve.a != 0)
        mark(places.at(vertexOf(curve, f)), [](CurvePlace& p) { p.vertex = true; });
    mark(places.at(exactX(0)), [](CurvePlace& p) { p.yIntercept = true; });
    for (const Root& root : xIntercepts(curve, f)) {
        mark(places.at(root.x), [&](CurvePlace& p) {
            p.xIntercept = true;
            p.touching = root.touching;
        });
    }
    for (int end = 0; end < 2; ++end) {
        if (const std::optional<CurveX> x = domainEndX(curve, end))
            mark(places.at(*x), [&](CurvePlace& p) { p.domainEnd[end] = true; });
    }
    for (ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum}) {
        const Extreme& e = box == ExtremeBox::Maximum ? curve.extremes.maximum
                                                      : curve.extremes.minimum;
        if (!curve.marked(box))
            continue;
        for (int i = 0; i < e.count; ++i)
            mark(places.at(extremeX(curve, f, e.x[i])),
                 [&](CurvePlace& p) { p.extreme[index(box)] = true; });
    }
    return places.sorted();
}

CurveX vertexX(const DrawnCurve& curve) { return vertexOf(curve, exactCoefficientsOf(curve)); }

TraceStart nearestToVertex(const DrawnCurve& curve, int direction)
{
    const std::optional<ExactCoefficients> f = exactCoefficientsOf(curve);
    const CurveX vertex = vertexOf(curve, f);
    if (withinXRange(vertex) && onGrid(yAt(curve, f, vertex)))
        return {vertex, true};
    const std::vector<CurveX> points = gridEdgePoints(curve, f);
    if (points.empty())
        return {clampedToXRange(vertex), withinXRange(vertex)};
    CurveX best = points.front();
    for (const CurveX& x : points) {
        if (nearer(x, best, vertex, direction))
            best = x;
    }
    return {best, false};
}

bool onGrid(double y) { return std::fabs(y) <= Extent; }

bool emptyDomain(const DrawnCurve& curve)
{
    const double x0 = curve.domainEnds[0].value;
    const double x1 = curve.domainEnds[1].value;
    return curve.domainInForce && (x0 > x1 || (x0 == x1 && std::isinf(x0)));
}

double yAt(const DrawnCurve& curve, const CurveX& x)
{
    return yAt(curve, exactCoefficientsOf(curve), x);
}

CurveX doubleX(double x)
{
    CurveX known;
    known.value = x;
    return known;
}

CurveX exactX(const mpq_class& x)
{
    CurveX known = doubleX(x.get_d());
    known.exact = x;
    return known;
}

CurveX surdX(const Surd& x)
{
    CurveX known = doubleX(doubleOf(x));
    known.surd = x;
    return known;
}

CurveX shiftedX(const CurveX& x, const mpq_class& delta)
{
    if (x.exact)
        return exactX(*x.exact + delta);
    if (x.surd) {
        Surd moved = *x.surd;
        moved.center += delta;
        return surdX(moved);
    }
    return doubleX(x.value + delta.get_d());
}

std::optional<mpq_class> exactValueAt(const std::optional<ExactCoefficients>& f, const CurveX& x)
{
    if (!f)
        return std::nullopt;
    if (x.exact)
        return valueAt(*f, *x.exact);
    if (x.surd) {
        const SurdValue y = valueAtSurd(*f, *x.surd);
        if (y.irrational == 0)
            return y.rational;
    }
    return std::nullopt;
}

std::optional<Surd> surdValueAt(const std::optional<ExactCoefficients>& f, const CurveX& x)
{
    if (!f || !x.surd)
        return std::nullopt;
    const SurdValue y = valueAtSurd(*f, *x.surd);
    if (y.irrational == 0)
        return std::nullopt;
    return Surd{y.rational, abs(y.irrational), x.surd->radicand, sgn(y.irrational)};
}

double valueOf(const DrawnCurve& curve, double x)
{
    return (curve.a * x) * x + curve.b * x + curve.c;
}

std::vector<double> levelCrossings(const DrawnCurve& curve, double level, double from, double to)
{
    bool touching = false;
    std::vector<double> found;
    for (double x : realRoots(curve.a, curve.b, curve.c - level, touching)) {
        if (from <= x && x <= to)
            found.push_back(x);
    }
    return found;
}
