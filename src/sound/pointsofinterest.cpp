// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/pointsofinterest.h"

#include "model/exactcoefficients.h"
#include "model/exactnumber.h"
#include "model/exacttext.h"
#include "model/numbertext.h"
#include "model/windowstate.h"
#include "plot/exactcurve.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "plot/spokennumbers.h"

#include <cmath>

namespace {

constexpr const char* OffGrid = "、グラフの範囲の外";

// A number known only as a double, told as a short decimal after 約.
WrittenNumber roughly(double v)
{
    WrittenNumber number;
    number.negative = v < 0;
    number.zero = v == 0;
    number.rough = true;
    number.magnitude = approximateText(mpq_class(std::fabs(v)));
    return number;
}

// A double as the boxes show it, an infinity in words.
WrittenNumber asShown(double v)
{
    if (std::isinf(v)) {
        WrittenNumber number;
        number.negative = v < 0;
        number.magnitude = std::string(spoken::Infinity);
        return number;
    }
    return writtenDouble(v);
}

// The numbers of one curve as the description writes them.
class NumberWriter {
public:
    explicit NumberWriter(const DrawnCurve& curve) : curve_(curve), f_(exactCoefficientsOf(curve))
    {}

    WrittenNumber x(const CurveX& x) const
    {
        if (x.exact)
            return writtenExact(*x.exact);
        if (x.surd) {
            const Surd& s = *x.surd;
            WrittenNumber number;
            number.magnitude = surdText(s.center, s.coefficient, s.radicand, s.sign);
            number.approximate = approximateSurdText(s.center, s.coefficient, s.radicand, s.sign);
            return number;
        }
        return f_ ? roughly(x.value) : asShown(x.value);
    }

    std::optional<mpq_class> exactY(const CurveX& x) const { return exactValueAt(f_, x); }

    WrittenNumber y(const std::optional<mpq_class>& exact, double xValue) const
    {
        if (exact)
            return writtenExact(*exact);
        const double y = valueOf(curve_, xValue);
        if (f_ && std::isfinite(y))
            return roughly(y);
        // Rounded as the boxes round a sum, without the residue of terms that cancel.
        return asShown(roundSum(y, (curve_.a * xValue) * xValue, curve_.b * xValue, curve_.c));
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
        names.push_back("頂点");
    if (place.xIntercept)
        names.push_back(place.touching ? "x 軸との接点" : "x 軸との交点");
    if (place.yIntercept)
        names.push_back("y 軸との交点");
    if (place.domainEnd[0])
        names.push_back("定義域の左端");
    if (place.domainEnd[1])
        names.push_back("定義域の右端");
    return joined(names);
}

// "最大値 4（頂点 (1, 4)）", "最小値 -32（定義域の左端）": the value, its
// short decimal, and what lies there, with the point unless a domain end
// gives the x.
std::string extremeText(const CurvePlace& place, const WrittenNumber& value,
                        const std::string& point)
{
    std::vector<std::string> clauses;
    if (place.extreme[index(ExtremeBox::Maximum)])
        clauses.push_back("最大値 " + signedText(value));
    if (place.extreme[index(ExtremeBox::Minimum)])
        clauses.push_back("最小値 " + signedText(value));
    const bool endGivesX = place.domainEnd[0] || place.domainEnd[1];
    const std::string about = value.approximate.empty()
                                  ? ""
                                  : std::string(spoken::About) + value.approximate + "、";
    return joined(clauses) + "（" + about + namesOf(place) + (endGivesX ? "" : " " + point) + "）";
}

std::string placeText(const CurvePlace& place, const NumberWriter& numbers)
{
    const WrittenNumber y = numbers.y(place.exactY, place.x.value);
    const std::string point = pointText(numbers.x(place.x), y);
    if (place.extreme[0] || place.extreme[1])
        return extremeText(place, y, point);
    return namesOf(place) + " " + point;
}

}  // namespace

std::vector<PointOfInterest> pointsOfInterest(const DrawnCurve& curve)
{
    const NumberWriter numbers(curve);
    std::vector<PointOfInterest> points;
    for (const CurvePlace& place : placesOf(curve))
        points.push_back(
            PointOfInterest{place.x.value, place.y, placeText(place, numbers), place.x});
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
    const std::optional<mpq_class> exactY = numbers.exactY(x);
    const double y = exactY ? exactY->get_d() : valueOf(curve, x.value);
    return "x = " + approximatedText(numbers.x(x))
           + ", y = " + approximatedText(numbers.y(exactY, x.value)) + offGridNote(y);
}

std::string offGridNote(double y) { return std::fabs(y) <= plotframe::GridExtent ? "" : OffGrid; }
