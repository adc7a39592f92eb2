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

CurveX surdX(const QuadraticRoots& roots, int sign)
{
    const double value = roots.center.get_d()
                         + sign * roots.coefficient.get_d() * std::sqrt(roots.radicand.get_d());
    return CurveX{value, std::nullopt, Surd{roots.center, roots.coefficient, roots.radicand, sign}};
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
        return {{surdX(roots, -1)}, {surdX(roots, 1)}};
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
        if (!std::isfinite(x.value) || std::fabs(x.value) > Extent)
            return nullptr;
        for (CurvePlace& place : places_) {
            if (sameX(place.x, x))
                return &place;
        }
        CurvePlace place;
        place.x = x;
        place.exactY = exactValueAt(f_, x);
        place.y = place.exactY ? place.exactY->get_d() : valueOf(curve_, x.value);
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

std::optional<mpq_class> exactValueAt(const std::optional<ExactCoefficients>& f, const CurveX& x)
{
    if (x.surd)
        return mpq_class(0);  // only the roots are written as surds
    if (x.exact && f)
        return valueAt(*f, *x.exact);
    return std::nullopt;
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
