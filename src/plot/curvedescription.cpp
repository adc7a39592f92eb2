// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curvedescription.h"

#include "model/exactcoefficients.h"
#include "model/exacttext.h"
#include "model/extremes.h"
#include "model/numbertext.h"
#include "model/quadratic.h"
#include "model/quadraticroots.h"
#include "model/windowstate.h"
#include "plot/curvenumbers.h"
#include "plot/exactcurve.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "plot/plotwords.h"
#include "plot/spokennumbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The boxes as the window names them: the coefficients by their letters,
// the domain's ends by their names and letters.
constexpr std::array<const char*, 3> GeneralLetters{"a", "b", "c"};
constexpr std::array<const char*, 3> VertexLetters{"a", "p", "q"};
constexpr std::array<const char*, 2> DomainLetters{"x0", "x1"};

constexpr const char* NoCommonPoint = "x 軸との共有点はありません。";
constexpr const char* Ellipsis = "\u2026";
// The decimal places of a square root in an approximate root.
constexpr unsigned long RootPlaces = 40;

std::string minusText() { return std::string(notation::MinusSign); }
std::string between(bool negative)
{
    return " " + std::string(negative ? notation::MinusSign : notation::PlusSign) + " ";
}

// The text without the blanks around it, ASCII and ideographic; a text cut
// short keeps the blanks at its cut.
std::string_view withoutBlanks(const KeptText& text)
{
    constexpr std::array<std::string_view, 2> Blanks{" ", "\u3000"};
    std::string_view view = text.view();
    for (bool trimmed = true; trimmed;) {
        trimmed = false;
        for (std::string_view blank : Blanks) {
            if (view.starts_with(blank)) {
                view.remove_prefix(blank.size());
                trimmed = true;
            }
            if (text.whole() && view.ends_with(blank)) {
                view.remove_suffix(blank.size());
                trimmed = true;
            }
        }
    }
    return view;
}

// "a の欄の「nani」は数として読めないため 0 として…": a text that holds no
// number, which the plot takes as 0.
std::string readAsZero(const std::string& fieldName, const ReadText& read, const char* taken)
{
    const std::string field = fieldName + " の欄";
    const std::string_view shown = withoutBlanks(read.text);
    if (shown.empty())
        return field + "は空のため 0 として" + taken + "。";
    return field + "の「" + std::string(shown) + (read.text.whole() ? "" : Ellipsis)
           + "」は数として読めないため 0 として" + taken + "。";
}

struct Term {
    const WrittenNumber* number;
    const char* power;
};

// A coefficient before a power of x: a fraction in parentheses.
std::string coefficientBody(const WrittenNumber& n, bool beforePower)
{
    const std::string about = n.rough ? std::string(spoken::About) : "";
    if (beforePower && n.fraction)
        return about + "(" + n.magnitude + ")";
    return about + n.magnitude;
}

// The terms as a student writes them: zero terms left out, a coefficient of
// 1 or -1 before a power of x written as its sign alone; "0" when nothing is
// left.
std::string polynomial(std::initializer_list<Term> terms)
{
    std::string text;
    for (const Term& term : terms) {
        const WrittenNumber& n = *term.number;
        if (n.zero)
            continue;
        const bool power = *term.power != '\0';
        const std::string body = (n.one && power ? "" : coefficientBody(n, power)) + term.power;
        if (text.empty())
            text = (n.negative ? minusText() : "") + body;
        else
            text += between(n.negative) + body;
    }
    return text.empty() ? "0" : text;
}

std::string xSquared() { return "x" + std::string(spoken::Squared); }

using Numbers = CurveNumbers;

// a(x - p)² + q; for a = 0 the constant c.
std::string vertexForm(const Numbers& n)
{
    if (n.a.zero)
        return polynomial({{&n.c, ""}});
    const std::string square = n.p.zero
                                   ? xSquared()
                                   : "(x" + between(!n.p.negative) + coefficientBody(n.p, false)
                                         + ")" + std::string(spoken::Squared);
    const std::string lead = n.a.one
                                 ? (n.a.negative ? minusText() : "")
                                 : (n.a.negative ? minusText() : "") + coefficientBody(n.a, true);
    if (n.q.zero)
        return lead + square;
    return lead + square + between(n.q.negative) + coefficientBody(n.q, false);
}

std::string generalForm(const Numbers& n)
{
    const std::string square = xSquared();
    return polynomial({{&n.a, square.c_str()}, {&n.b, "x"}, {&n.c, ""}});
}

std::string formulaOf(const DrawnCurve& curve, const Numbers& n)
{
    return "y = " + (curve.generalRowIsSource ? generalForm(n) : vertexForm(n));
}

std::string functionSentence(const DrawnCurve& curve, const Numbers& n)
{
    const std::string general = "y = " + generalForm(n);
    const std::string vertex = "y = " + vertexForm(n);
    if (!curve.generalRowIsSource)
        return "標準形 " + vertex + " のグラフ。一般形では " + general + "。";
    if (n.a.zero)
        return "一般形 " + general + " のグラフ。a = 0 なので標準形はありません。";
    return "一般形 " + general + " のグラフ。標準形では " + vertex + "。";
}

std::string shapeSentence(const Numbers& n)
{
    if (n.a.zero) {
        if (!n.b.zero)
            return "グラフは直線で、頂点はありません。";
        if (!n.c.zero)
            return "グラフは x 軸に平行な直線で、頂点はありません。";
        return "グラフは x 軸そのもの（直線 y = 0）で、頂点はありません。";
    }
    return std::string("グラフは") + (n.a.negative ? "上に凸" : "下に凸")
           + "の放物線で、頂点の座標は " + pointText(n.p, n.q)
           + "、軸は直線 x = " + approximatedText(n.p) + "。";
}

WrittenNumber zero() { return writtenExact(0); }

// "(x, 0)", with the approximation of x beside it.
std::string onXAxis(const WrittenNumber& x)
{
    WrittenNumber exact = x;
    exact.approximate.clear();
    const std::string point = pointText(exact, zero());
    if (x.approximate.empty())
        return point;
    return point + "\uFF08" + std::string(spoken::About) + x.approximate + "\uFF09";
}

// A short decimal of center + sign·√(radicand) for a rational radicand > 0,
// rounded down to RootPlaces places before approximateText rounds it.
std::string approximateRoot(const mpq_class& center, const mpq_class& radicand, int sign)
{
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, RootPlaces);
    const mpz_class product = radicand.get_num() * radicand.get_den() * scale * scale;
    mpq_class root(sqrt(product), radicand.get_den() * scale);
    root.canonicalize();
    return approximateText(sign < 0 ? mpq_class(center - root) : mpq_class(center + root));
}

// "(3 - ルート2, 0)": one of two irrational roots, each told whole so it
// reads clearly.
std::string irrationalRoot(const QuadraticRoots& roots, int sign)
{
    return "(" + surdText(roots.center, roots.coefficient, roots.radicand, sign) + ", 0)";
}

std::string exactCrossings(const ExactCoefficients& f)
{
    if (!f.hasVertex) {
        if (f.b != 0)
            return "x 軸との共有点は " + onXAxis(writtenExact(mpq_class(-f.c / f.b))) + "。";
        return f.c == 0 ? "x 軸と重なります。" : NoCommonPoint;
    }
    const QuadraticRoots roots = rootsOf(f);
    switch (roots.kind) {
    case QuadraticRoots::Kind::None:
        return NoCommonPoint;
    case QuadraticRoots::Kind::Touching:
        return "x 軸と " + onXAxis(writtenExact(roots.first)) + " で接します。";
    case QuadraticRoots::Kind::TwoRational:
        return "x 軸との共有点は " + onXAxis(writtenExact(roots.first)) + " と "
               + onXAxis(writtenExact(roots.second)) + "。";
    case QuadraticRoots::Kind::TwoIrrational:
        return "x 軸との共有点は " + irrationalRoot(roots, -1) + " と " + irrationalRoot(roots, 1)
               + "（" + std::string(spoken::About)
               + approximateSurdText(roots.center, roots.coefficient, roots.radicand, -1) + " と "
               + std::string(spoken::About)
               + approximateSurdText(roots.center, roots.coefficient, roots.radicand, 1) + "）。";
    case QuadraticRoots::Kind::BeyondReach:
        break;
    }
    // center ± √(D / 4a²)
    const mpq_class spread = discriminant(f) / (4 * f.a * f.a);
    return "x 軸との共有点は 2 点で、x は" + std::string(spoken::About)
           + approximateRoot(roots.center, spread, -1) + " と" + std::string(spoken::About)
           + approximateRoot(roots.center, spread, 1) + "。";
}

// The boxes' doubles, where exact arithmetic could not read the texts: the
// discriminant rounded as the boxes round a sum, the roots approximate.
std::string doubleCrossings(const Numbers& n)
{
    const double a = n.generalA;
    const double b = n.generalB;
    const double c = n.generalC;
    const auto about = [](double x) {
        WrittenNumber n = writtenDouble(x);
        n.rough = true;
        return onXAxis(n);
    };
    constexpr const char* BeyondReckoning = "x 軸との共有点は求められません。";
    if (a == 0) {
        if (b == 0)
            return c == 0 ? "x 軸と重なります。" : NoCommonPoint;
        const double x = -c / b;
        return std::isfinite(x) ? "x 軸との共有点は " + about(x) + "。" : BeyondReckoning;
    }
    const Discriminant d = discriminant(a, b, c);
    const double rounded = roundSum(d.value(), d.square, d.product);
    if (rounded < 0)
        return NoCommonPoint;
    if (rounded == 0) {
        const double x = vertexX(a, b);
        return std::isfinite(x) ? "x 軸と " + about(x) + " で接します。" : BeyondReckoning;
    }
    const double t = -(b + std::copysign(std::sqrt(rounded), b)) / 2;
    double x1 = t / a;
    double x2 = c / t;
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return BeyondReckoning;
    if (x2 < x1)
        std::swap(x1, x2);
    return "x 軸との共有点は " + about(x1) + " と " + about(x2) + "。";
}

std::string interceptSentence(const Numbers& n)
{
    const std::string yIntercept = "y 軸との交点は " + pointText(zero(), n.c) + "。";
    return yIntercept + (n.exact ? exactCrossings(*n.exact) : doubleCrossings(n));
}

// ---- The extremes ----

// A domain end as the plot read it, exactly where it can be.
struct End {
    const ReadText* read;
    std::optional<mpq_class> exact;
    bool infinite = false;
};

End endOf(const ReadText& read) { return End{&read, exactDomainEnd(read), std::isinf(read.value)}; }

std::string endText(const End& end)
{
    if (end.infinite)
        return (end.read->value < 0 ? minusText() : "") + std::string(spoken::Infinity);
    if (end.exact)
        return approximatedText(writtenExact(*end.exact));
    return signedText(writtenDouble(end.read->value));
}

class ExtremeTeller {
public:
    ExtremeTeller(const DrawnCurve& curve, const Numbers& numbers)
        : curve_(curve),
          numbers_(numbers),
          ends_{endOf(curve.domainEnds[0]), endOf(curve.domainEnds[1])}
    {}

    std::string sentence() const
    {
        if (!curve_.domainInForce)
            return wholeLine();
        return overDomain();
    }

    std::string markerNotes() const
    {
        const bool maximum = offGrid(ExtremeBox::Maximum);
        const bool minimum = offGrid(ExtremeBox::Minimum);
        const std::string off = "の印は" + std::string(plotwords::OffGrid) + "にあります。";
        if (maximum && minimum)
            return "最大値と最小値" + off;
        if (maximum)
            return "最大値" + off;
        if (minimum)
            return "最小値" + off;
        return {};
    }

    std::string domainNotes() const
    {
        if (!curve_.domainInForce)
            return {};
        std::string notes;
        for (int i = 0; i < 2; ++i) {
            if (!curve_.domainEnds[i].holdsNumber)
                notes += readAsZero(std::string(plotwords::DomainEnds[i]) + " " + DomainLetters[i],
                                    curve_.domainEnds[i], "います");
        }
        return notes;
    }

private:
    const Extreme& extreme(ExtremeBox box) const
    {
        return box == ExtremeBox::Maximum ? curve_.extremes.maximum : curve_.extremes.minimum;
    }

    bool constant() const { return numbers_.a.zero && numbers_.b.zero; }

    bool offGrid(ExtremeBox box) const
    {
        if (!curve_.marked(box))
            return false;
        const Extreme& e = extreme(box);
        const auto inside = [](double v) { return std::fabs(v) <= plotframe::GridExtent; };
        for (int i = 0; i < e.count; ++i) {
            if (!inside(e.x[i]) || !inside(e.y))
                return true;
        }
        return false;
    }

    // The exact x of a place the markers were given: a domain end or the
    // vertex.
    std::optional<mpq_class> exactX(double x) const
    {
        if (curve_.domainInForce) {
            for (const End& end : ends_) {
                if (x == end.read->value)
                    return end.exact;
            }
        }
        if (numbers_.exact && numbers_.exact->hasVertex)
            return numbers_.exact->p;
        return std::nullopt;
    }

    WrittenNumber placeText(double x) const
    {
        const std::optional<mpq_class> exact = exactX(x);
        return exact ? writtenExact(*exact) : writtenDouble(x);
    }

    WrittenNumber valueText(const Extreme& e) const
    {
        const std::optional<mpq_class> x = numbers_.exact ? exactX(e.x[0]) : std::nullopt;
        if (x)
            return writtenExact(valueAt(*numbers_.exact, *x));
        return writtenDouble(e.y);
    }

    // "x = -5、x = 5": every place written once.
    std::string places(const Extreme& e) const
    {
        std::vector<std::string> written;
        for (int i = 0; i < e.count; ++i) {
            const std::string x = signedText(placeText(e.x[i]));
            if (std::find(written.begin(), written.end(), x) == written.end())
                written.push_back(x);
        }
        std::string text;
        for (const std::string& x : written)
            text += (text.empty() ? "x = " : "、x = ") + x;
        return text;
    }

    // "最大値 4（x = 1 のとき）", or none when there is no such extreme.
    std::optional<std::string> clause(ExtremeBox box) const
    {
        const Extreme& e = extreme(box);
        if (!e.sought || e.count == 0)
            return std::nullopt;
        const WrittenNumber value = valueText(e);
        const std::string about = value.approximate.empty()
                                      ? ""
                                      : std::string(spoken::About) + value.approximate + "、";
        return std::string(box == ExtremeBox::Maximum ? "最大値 " : "最小値 ") + signedText(value)
               + "（" + about + places(e) + " のとき）";
    }

    // An extreme that was sought but that no candidate gave, though the
    // domain has no infinite end: its value lies beyond a double, and it
    // exists though it cannot be told.
    bool beyondReckoning(ExtremeBox box) const
    {
        const Extreme& e = extreme(box);
        const bool infiniteEnd = curve_.domainInForce && (ends_[0].infinite || ends_[1].infinite);
        return e.sought && e.count == 0 && !infiniteEnd;
    }

    std::string absent(ExtremeBox box) const
    {
        return std::string(box == ExtremeBox::Maximum ? "最大値" : "最小値")
               + (beyondReckoning(box) ? "は求められません" : "はありません");
    }

    // The two extremes, those that exist first.
    std::string bothClauses() const
    {
        const std::optional<std::string> maximum = clause(ExtremeBox::Maximum);
        const std::optional<std::string> minimum = clause(ExtremeBox::Minimum);
        if (maximum && minimum)
            return *maximum + "、" + *minimum;
        if (maximum)
            return *maximum + "、" + absent(ExtremeBox::Minimum);
        if (minimum)
            return *minimum + "、" + absent(ExtremeBox::Maximum);
        if (!beyondReckoning(ExtremeBox::Maximum) && !beyondReckoning(ExtremeBox::Minimum))
            return "最大値も最小値もありません";
        return absent(ExtremeBox::Maximum) + "、" + absent(ExtremeBox::Minimum);
    }

    std::string constantValue() const { return approximatedText(numbers_.c); }

    std::string wholeLine() const
    {
        if (constant())
            return "すべての x で値は " + constantValue() + " です。";
        return bothClauses() + "。";
    }

    // "x が -4.3 以上 -0.7 以下", "x が 2 以下", "すべての x"; an end at
    // an infinity on the far side is told as such.
    std::string domainText() const
    {
        const bool noLeft = ends_[0].infinite && curve_.domainEnds[0].value < 0;
        const bool noRight = ends_[1].infinite && curve_.domainEnds[1].value > 0;
        if (noLeft && noRight)
            return "すべての x";
        const std::string left = endText(ends_[0]) + std::string(spoken::AtLeast);
        const std::string right = endText(ends_[1]) + std::string(spoken::AtMost);
        if (noLeft)
            return "x が " + right;
        if (noRight)
            return "x が " + left;
        return "x が " + left + " " + right;
    }

    bool sameExtremeAtAllX() const
    {
        return constant() && clause(ExtremeBox::Maximum) && clause(ExtremeBox::Minimum);
    }

    std::string overDomain() const
    {
        const double x0 = curve_.domainEnds[0].value;
        const double x1 = curve_.domainEnds[1].value;
        if (x0 > x1 || (x0 == x1 && std::isinf(x0)))
            return "定義域は " + domainText() + "で、これを満たす x はありません。"
                   + markersOnEnds();
        const std::string where = x0 == x1
                                      ? "定義域（x = " + endText(ends_[0]) + " の 1 点だけ）では、"
                                      : "定義域（" + domainText() + "）では、";
        if (sameExtremeAtAllX())
            return where + "最大値 " + constantValue() + "、最小値 " + constantValue()
                   + "（定義域のすべての x で）。";
        return where + bothClauses() + "。";
    }

    // The markers of an empty domain, which compare its two ends.
    std::string markersOnEnds() const
    {
        std::string marks;
        for (ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum}) {
            if (!curve_.marked(box))
                continue;
            const Extreme& e = extreme(box);
            marks += std::string(marks.empty() ? "" : "、")
                     + (box == ExtremeBox::Maximum ? "最大値の印を " : "最小値の印を ") + places(e)
                     + "（y = " + approximatedText(valueText(e)) + "）に";
        }
        return marks.empty() ? "" : "両端の値を比べて、" + marks + "付けています。";
    }

    const DrawnCurve& curve_;
    const Numbers& numbers_;
    std::array<End, 2> ends_;
};

// The source texts the plot could not draw: beyond the range of a double.
std::string tooLargeSentence(const DrawnCurve& curve, const Numbers& n)
{
    const auto& letters = curve.generalRowIsSource ? GeneralLetters : VertexLetters;
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (std::isinf(curve.source[i].value))
            text += std::string(letters[i]) + " の欄の「"
                    + std::string(withoutBlanks(curve.source[i].text))
                    + "」は大きすぎて、グラフを描けません。";
    }
    if (text.empty() && !n.finite)
        text = "係数から求めた値が大きすぎて、グラフを描けません。";
    return text;
}

std::string sourceNotes(const DrawnCurve& curve)
{
    const auto& letters = curve.generalRowIsSource ? GeneralLetters : VertexLetters;
    std::string notes;
    for (int i = 0; i < 3; ++i) {
        if (!curve.source[i].holdsNumber)
            notes += readAsZero(letters[i], curve.source[i], "描いています");
    }
    return notes;
}

std::string notOnGrid()
{
    return "グラフはどこも" + std::string(plotwords::OffGrid) + "にあり、描かれていません。";
}

}  // namespace

std::string domainEndText(const ReadText& end) { return endText(endOf(end)); }

std::string describeCurve(const DrawnCurve& curve)
{
    const Numbers n = numbersOf(curve);
    const std::string notes = sourceNotes(curve);
    const std::string tooLarge = tooLargeSentence(curve, n);
    if (!tooLarge.empty())
        return notes + tooLarge;
    const ExtremeTeller extremes(curve, n);
    return notes + functionSentence(curve, n) + (curve.drawnOnGrid ? "" : notOnGrid())
           + shapeSentence(n) + interceptSentence(n) + extremes.domainNotes() + extremes.sentence()
           + extremes.markerNotes();
}

std::string summarizeCurve(const DrawnCurve& curve)
{
    const Numbers n = numbersOf(curve);
    const std::string tooLarge = tooLargeSentence(curve, n);
    if (!tooLarge.empty())
        return tooLarge;
    return shapeSentence(n) + ExtremeTeller(curve, n).sentence();
}

std::string curveFormula(const DrawnCurve& curve)
{
    const Numbers n = numbersOf(curve);
    if (!tooLargeSentence(curve, n).empty())
        return {};
    return formulaOf(curve, n);
}
