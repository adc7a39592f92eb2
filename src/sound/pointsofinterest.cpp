// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pointsofinterest.h"

#include "model/exactcoefficients.h"
#include "model/exactnumber.h"
#include "model/exacttext.h"
#include "model/numbertext.h"
#include "model/windowstate.h"
#include "plot/exactcurve.h"
#include "plot/numberreading.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "plot/plotwords.h"
#include "plot/spokennumbers.h"

#include <array>
#include <cmath>

namespace {

// After an extreme's name: the marker drawn for it, "最小値の印".
constexpr std::string_view MarkerOf = "の印";
constexpr const char* InfinityMarkup = "\\infty";

// A number known only roughly, told as its short decimal after 約.
WrittenNumber roughly(const mpq_class& v)
{
    WrittenNumber number;
    number.negative = v < 0;
    number.zero = v == 0;
    number.rough = true;
    number.magnitude = approximateText(abs(v));
    number.markup = number.magnitude;
    return number;
}

// A surd told as its short decimal after 約, rounded from its exact value.
WrittenNumber roughSurd(const Surd& s)
{
    const std::string text = approximateSurdText(s.center, s.coefficient, s.radicand, s.sign);
    const bool negative = text.starts_with(notation::MinusSign);
    WrittenNumber number;
    number.negative = negative;
    number.zero = text == "0";
    number.rough = true;
    number.magnitude = negative ? text.substr(notation::MinusSign.size()) : text;
    number.markup = number.magnitude;
    return number;
}

WrittenNumber surdNumber(const Surd& s)
{
    WrittenNumber number;
    number.magnitude = surdText(s.center, s.coefficient, s.radicand, s.sign);
    number.markup = surdMarkup(s.center, s.coefficient, s.radicand, s.sign);
    number.approximate = approximateSurdText(s.center, s.coefficient, s.radicand, s.sign);
    return number;
}

// A double as the boxes show it, an infinity in words.
WrittenNumber asShown(double v)
{
    if (std::isinf(v)) {
        WrittenNumber number;
        number.negative = v < 0;
        number.magnitude = std::string(spoken::Infinity);
        number.markup = InfinityMarkup;
        return number;
    }
    return writtenDouble(v);
}

// The numbers of one curve as the description writes them.
class NumberWriter {
public:
    explicit NumberWriter(const DrawnCurve& curve) : curve_(curve), f_(exactCoefficientsOf(curve))
    {}

    // x: exact where it is, a surd written out where f(x) is rational (a
    // root, a crossing of the grid's edge), else its short decimal after 約.
    WrittenNumber x(const CurveX& x) const
    {
        if (x.exact)
            return writtenExact(*x.exact);
        if (x.surd)
            return surdValueAt(f_, x) ? roughSurd(*x.surd) : surdNumber(*x.surd);
        return f_ ? roughly(mpq_class(x.value)) : asShown(x.value);
    }

    // f(x): exact where x is (a rational, or a surd whose value is one),
    // else its short decimal after 約, rounded from the exact value (of the
    // surd it is, or at x's double).
    WrittenNumber y(const CurveX& x) const
    {
        if (const std::optional<mpq_class> exact = exactValueAt(f_, x))
            return writtenExact(*exact);
        if (const std::optional<Surd> surd = surdValueAt(f_, x))
            return roughSurd(*surd);
        if (f_ && std::isfinite(x.value))
            return roughly(valueAt(*f_, mpq_class(x.value)));
        const double v = x.value;
        const double y = valueOf(curve_, v);
        // Rounded as the boxes round a sum, without the residue of terms that cancel.
        return asShown(roundSum(y, (curve_.a * v) * v, curve_.b * v, curve_.c));
    }

private:
    const DrawnCurve& curve_;
    std::optional<ExactCoefficients> f_;
};

std::string joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "、") + part;
    return text;
}

std::string namesOf(const CurvePlace& place)
{
    std::vector<std::string> names;
    if (place.vertex)
        names.emplace_back(plotwords::Vertex);
    if (place.xIntercept)
        names.emplace_back(place.touching ? plotwords::XTouching : plotwords::XCrossing);
    if (place.yIntercept)
        names.emplace_back(plotwords::YIntercept);
    for (int end = 0; end < 2; ++end) {
        if (place.domainEnd[end])
            names.emplace_back(plotwords::DomainEnds[end]);
    }
    return joined(names);
}

bool marked(const CurvePlace& place) { return place.extreme[0] || place.extreme[1]; }

// "最大値 4（x = 1、頂点）", "最小値 -32（x = -2、定義域の左端）": the value,
// its short decimal, the x and what lies there.
std::string extremeText(const CurvePlace& place, const WrittenNumber& x, const WrittenNumber& y)
{
    std::vector<std::string> clauses;
    for (int box = 0; box < 2; ++box) {
        if (place.extreme[box])
            clauses.push_back(std::string(plotwords::Extremes[box]) + " " + signedText(y));
    }
    std::vector<std::string> about;
    if (!y.approximate.empty())
        about.push_back(std::string(spoken::About) + y.approximate);
    about.push_back("x = " + approximatedText(x));
    const std::string names = namesOf(place);
    if (!names.empty())
        about.push_back(names);
    return joined(clauses) + "（" + joined(about) + "）";
}

// "定義域の右端、最小値の印 (-5, -55)": a place of an empty domain, where no
// value is an extreme, and the markers that compare its two ends.
std::string emptyDomainText(const CurvePlace& place, const std::string& point)
{
    std::vector<std::string> names{namesOf(place)};
    for (int box = 0; box < 2; ++box) {
        if (place.extreme[box])
            names.push_back(std::string(plotwords::Extremes[box]) + std::string(MarkerOf));
    }
    return joined(names) + " " + point;
}

std::string placeText(const DrawnCurve& curve, const CurvePlace& place, const NumberWriter& numbers)
{
    const WrittenNumber x = numbers.x(place.x);
    // A root known only as a double is still a root.
    const WrittenNumber y = place.xIntercept ? writtenExact(0) : numbers.y(place.x);
    const std::string point = pointText(x, y);
    if (marked(place) && emptyDomain(curve))
        return emptyDomainText(place, point);
    if (marked(place))
        return extremeText(place, x, y);
    return namesOf(place) + " " + point;
}

}  // namespace

std::vector<PointOfInterest> pointsOfInterest(const DrawnCurve& curve)
{
    const NumberWriter numbers(curve);
    std::vector<PointOfInterest> points;
    for (const CurvePlace& place : placesOf(curve))
        points.push_back(
            PointOfInterest{place.x.value, place.y, placeText(curve, place, numbers), place.x});
    return points;
}

std::string spokenCoordinates(const DrawnCurve& curve, double x)
{
    for (const CurvePlace& place : placesOf(curve)) {
        if (place.x.value == x)
            return spokenCoordinates(curve, place.x);
    }
    CurveX known = doubleX(x);
    if (std::isfinite(x)) {
        const ExactNumber decimal = readExactNumber(numberText(x));
        if (decimal.reading == NumberReading::Number)
            known.exact = decimal.value;
    }
    return spokenCoordinates(curve, known);
}

std::string spokenCoordinates(const DrawnCurve& curve, const CurveX& x)
{
    const NumberWriter numbers(curve);
    return "x = " + approximatedText(numbers.x(x)) + ", y = " + approximatedText(numbers.y(x))
           + offGridNote(yAt(curve, x));
}

std::string coordinatesReading(const DrawnCurve& curve, const CurveX& x)
{
    const NumberWriter numbers(curve);
    Reading reading;
    reading.formula("x=");
    appendApproximated(reading, numbers.x(x));
    reading.words("\u3001").formula("y=");
    appendApproximated(reading, numbers.y(x));
    if (!onGrid(yAt(curve, x)))
        reading.words("\u3001").words(plotwords::OffGridReading);
    return reading.text();
}

std::string vertexOffGrid(const DrawnCurve& curve)
{
    const NumberWriter numbers(curve);
    const CurveX vertex = vertexX(curve);
    return std::string(plotwords::Vertex) + " " + pointText(numbers.x(vertex), numbers.y(vertex))
           + " は" + std::string(plotwords::OffGrid) + "にあります。";
}

std::string offGridNote(double y)
{
    return onGrid(y) ? "" : "、" + std::string(plotwords::OffGrid);
}
