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
#include "plot/formulareading.h"
#include "plot/numberreading.h"
#include "plot/plotframe.h"
#include "plot/plotrecord.h"
#include "plot/plotwords.h"
#include "plot/reading.h"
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

constexpr const char* Ellipsis = "\u2026";
// A full-width closing parenthesis: what follows it needs no blank.
constexpr std::string_view FullWidthClose = "\uFF09";
// The decimal places of a square root in an approximate root.
constexpr unsigned long RootPlaces = 40;

std::string minusText() { return std::string(notation::MinusSign); }
std::string word(std::string_view text) { return std::string(text); }

// "x = 3 です", "x = -6分の1（約 -0.167）です": a word after a formula or a
// number, with a blank between them unless the text ends in a full-width
// parenthesis.
std::string followedBy(const std::string& text, std::string_view next)
{
    return text + (text.ends_with(FullWidthClose) ? "" : " ") + std::string(next);
}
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

// "y = x2乗 - 6x + 7 のグラフは下に凸の放物線で、頂点は点 (3, -2)、軸は直線
// x = 3 です。": the function in the source row's form and its shape; a = 0
// is a linear function (1 次関数) with its slope, or a constant function.
std::string shapeSentence(const DrawnCurve& curve, const Numbers& n)
{
    const std::string formula = formulaOf(curve, n);
    if (n.a.zero) {
        if (!n.b.zero)
            return formula + " は 1 次関数で、グラフは傾き "
                   + followedBy(approximatedText(n.b), "の直線です。");
        if (!n.c.zero)
            return formula + " は定数関数で、グラフは x 軸に平行な直線です。";
        return formula + " は定数関数で、グラフは x 軸そのもの（直線 y = 0）です。";
    }
    return formula + " のグラフは" + (n.a.negative ? "上に凸" : "下に凸") + "の放物線で、"
           + word(plotwords::Vertex) + "は点 " + pointText(n.p, n.q) + "、" + word(plotwords::Axis)
           + "は直線 x = " + followedBy(approximatedText(n.p), "です。");
}

// The reading of shapeSentence.
Reading shapeReading(const DrawnCurve& curve, const Numbers& n)
{
    Reading r;
    if (curve.generalRowIsSource)
        appendGeneralForm(r, n);
    else
        appendVertexForm(r, n);
    if (n.a.zero) {
        if (!n.b.zero) {
            r.words("ワ").formula("1").wordsOn("ジ カンスーデ、 グラフワ カタムキ");
            appendApproximated(r, n.b);
            return r.words("ノ チョクセンデス。");
        }
        if (!n.c.zero)
            return r.words(
                "ワ テイスー カンスーデ、 グラフワ $x$ ジクニ ヘイコーナ チョクセンデス。");
        return r.words(
            "ワ テイスー カンスーデ、 グラフワ $x$ ジク ソノモノ（チョクセン $y=0$）デス。");
    }
    r.words("ノ グラフワ ")
        .words(n.a.negative ? "ウエニ" : "シタニ")
        .words(" トツノ ホーブツセンデ、 ");
    r.words(plotwords::VertexReading).words("ワ テン");
    appendPoint(r, n.p, n.q);
    r.words("\u3001 ").words(plotwords::AxisReading).words("ワ チョクセン").formula("x=");
    appendApproximated(r, n.p);
    return r.words("デス。");
}

// "標準形では y = (x - 3)2乗 - 2 です。": the function in the other form; a
// line or a constant has one form only.
std::string otherFormSentence(const DrawnCurve& curve, const Numbers& n)
{
    if (n.a.zero)
        return {};
    if (curve.generalRowIsSource)
        return "標準形では y = " + vertexForm(n) + " です。";
    return "一般形では y = " + generalForm(n) + " です。";
}

// The reading of otherFormSentence.
Reading otherFormReading(const DrawnCurve& curve, const Numbers& n)
{
    Reading r;
    if (n.a.zero)
        return r;
    if (curve.generalRowIsSource) {
        r.words("ヒョージュンケイデワ");
        appendVertexForm(r, n);
    } else {
        r.words("イッパンケイデワ");
        appendGeneralForm(r, n);
    }
    return r.words("デス。");
}

WrittenNumber zero() { return writtenExact(0); }

constexpr const char* NoCommonPoint = "x 軸との共有点はありません";
constexpr const char* OnTheAxis = "x 軸と重なります";
constexpr const char* BeyondReckoning = "x 軸との共有点は求められません";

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

// "x 軸との交点は点 (0.5, 0) です": the one point where a line crosses.
std::string crossingAt(const WrittenNumber& x)
{
    return word(plotwords::XCrossing) + "は点 " + followedBy(onXAxis(x), "です");
}

// "x 軸とは点 (0.1, 0) で接します".
std::string touchingAt(const WrittenNumber& x)
{
    return "x 軸とは点 " + followedBy(onXAxis(x), "で接します");
}

// "x 軸との共有点の x 座標は -3 と 1 です": the x of two common points, told
// apart from their y, which is 0.
std::string commonXs(const std::string& xs)
{
    return word(plotwords::XCommonPoints) + "の x 座標は " + followedBy(xs, "です");
}

std::string twoXs(const std::string& first, const std::string& second)
{
    return followedBy(first, "と ") + second;
}

// Where the curve meets the x-axis, told from exact numbers, as a clause
// that ends the sentence.
std::string exactCrossings(const ExactCoefficients& f)
{
    if (!f.hasVertex) {
        if (f.b != 0)
            return crossingAt(writtenExact(mpq_class(-f.c / f.b)));
        return f.c == 0 ? OnTheAxis : NoCommonPoint;
    }
    const QuadraticRoots roots = rootsOf(f);
    const std::string about = word(spoken::About);
    switch (roots.kind) {
    case QuadraticRoots::Kind::None:
        return NoCommonPoint;
    case QuadraticRoots::Kind::Touching:
        return touchingAt(writtenExact(roots.first));
    case QuadraticRoots::Kind::TwoRational:
        return commonXs(twoXs(approximatedText(writtenExact(roots.first)),
                              approximatedText(writtenExact(roots.second))));
    case QuadraticRoots::Kind::TwoIrrational:
        return commonXs(
            plusMinusSurdText(roots.center, roots.coefficient, roots.radicand) + "（" + about
            + approximateSurdText(roots.center, roots.coefficient, roots.radicand, -1) + "、"
            + approximateSurdText(roots.center, roots.coefficient, roots.radicand, 1) + "）");
    case QuadraticRoots::Kind::BeyondReach:
        break;
    }
    // center ± √(D / 4a²)
    const mpq_class spread = discriminant(f) / (4 * f.a * f.a);
    return commonXs(twoXs(about + approximateRoot(roots.center, spread, -1),
                          about + approximateRoot(roots.center, spread, 1)));
}

// The boxes' doubles, where exact arithmetic could not read the texts: the
// discriminant rounded as the boxes round a sum, the roots approximate.
// Where the curve meets the x-axis by the boxes' doubles: its kind, and
// the x of each point, known roughly.
struct DoubleCrossings {
    enum class Kind { OnTheAxis, None, BeyondReckoning, Crossing, Touching, Two } kind;
    WrittenNumber first, second;
};

DoubleCrossings doubleCrossingsOf(const Numbers& n)
{
    using Kind = DoubleCrossings::Kind;
    const double a = n.generalA;
    const double b = n.generalB;
    const double c = n.generalC;
    const auto about = [](double x) {
        WrittenNumber n = writtenDouble(x);
        n.rough = true;
        return n;
    };
    const auto at = [&](Kind kind, double x) {
        return std::isfinite(x) ? DoubleCrossings{kind, about(x), {}}
                                : DoubleCrossings{Kind::BeyondReckoning, {}, {}};
    };
    if (a == 0) {
        if (b == 0)
            return {c == 0 ? Kind::OnTheAxis : Kind::None, {}, {}};
        return at(Kind::Crossing, -c / b);
    }
    const Discriminant d = discriminant(a, b, c);
    const double rounded = roundSum(d.value(), d.square, d.product);
    if (rounded < 0)
        return {Kind::None, {}, {}};
    if (rounded == 0)
        return at(Kind::Touching, vertexX(a, b));
    const double t = -(b + std::copysign(std::sqrt(rounded), b)) / 2;
    double x1 = t / a;
    double x2 = c / t;
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return {Kind::BeyondReckoning, {}, {}};
    if (x2 < x1)
        std::swap(x1, x2);
    return {Kind::Two, about(x1), about(x2)};
}

std::string doubleCrossings(const Numbers& n)
{
    const DoubleCrossings crossings = doubleCrossingsOf(n);
    switch (crossings.kind) {
    case DoubleCrossings::Kind::OnTheAxis:
        return OnTheAxis;
    case DoubleCrossings::Kind::None:
        return NoCommonPoint;
    case DoubleCrossings::Kind::BeyondReckoning:
        return BeyondReckoning;
    case DoubleCrossings::Kind::Crossing:
        return crossingAt(crossings.first);
    case DoubleCrossings::Kind::Touching:
        return touchingAt(crossings.first);
    case DoubleCrossings::Kind::Two:
        break;
    }
    return commonXs(twoXs(signedText(crossings.first), signedText(crossings.second)));
}

// "y 軸との交点は点 (0, 7) で、x 軸との共有点の x 座標は 3 ± ルート2（約 1.59、
// 4.41）です。"
std::string interceptSentence(const Numbers& n)
{
    return word(plotwords::YIntercept) + "は点 " + followedBy(pointText(zero(), n.c), "で、")
           + (n.exact ? exactCrossings(*n.exact) : doubleCrossings(n)) + "。";
}

// The readings of the clauses above, each beside its print in the same
// order.
constexpr const char* NoCommonPointReading = "$x$ ジクトノ キョーユーテンワ アリマセン";
constexpr const char* OnTheAxisReading = "$x$ ジクト カサナリマス";
constexpr const char* BeyondReckoningReading = "$x$ ジクトノ キョーユーテンワ モトメラレマセン";
constexpr const char* AboutReading = "\u30E4\u30AF";  // ヤク (約)

void appendOnXAxis(Reading& r, const WrittenNumber& x)
{
    WrittenNumber exact = x;
    exact.approximate.clear();
    appendPoint(r, exact, zero());
    if (!x.approximate.empty())
        r.words("\uFF08").words(AboutReading).formula(x.approximate).words("\uFF09");
}

Reading crossingAtReading(const WrittenNumber& x)
{
    Reading r;
    r.words(plotwords::XCrossingReading).words("ワ テン");
    appendOnXAxis(r, x);
    return r.words("デス");
}

Reading touchingAtReading(const WrittenNumber& x)
{
    Reading r;
    r.words("$x$ ジクトワ テン");
    appendOnXAxis(r, x);
    return r.words("デ セッシマス");
}

Reading commonXsReading(const Reading& xs)
{
    Reading r;
    r.words(plotwords::XCommonPointsReading).words("ノ $x$ ザヒョーワ").then(xs);
    return r.words("デス");
}

Reading twoXsReading(const Reading& first, const Reading& second)
{
    Reading r;
    return r.then(first).words("ト").then(second);
}

Reading approximatedReading(const WrittenNumber& x)
{
    Reading r;
    appendApproximated(r, x);
    return r;
}

Reading roughReading(const std::string& decimal)
{
    Reading r;
    return r.words(AboutReading).formula(decimal);
}

Reading said(const char* reading)
{
    Reading r;
    return r.words(reading);
}

Reading exactCrossingsReading(const ExactCoefficients& f)
{
    if (!f.hasVertex) {
        if (f.b != 0)
            return crossingAtReading(writtenExact(mpq_class(-f.c / f.b)));
        return said(f.c == 0 ? OnTheAxisReading : NoCommonPointReading);
    }
    const QuadraticRoots roots = rootsOf(f);
    switch (roots.kind) {
    case QuadraticRoots::Kind::None:
        return said(NoCommonPointReading);
    case QuadraticRoots::Kind::Touching:
        return touchingAtReading(writtenExact(roots.first));
    case QuadraticRoots::Kind::TwoRational:
        return commonXsReading(twoXsReading(approximatedReading(writtenExact(roots.first)),
                                            approximatedReading(writtenExact(roots.second))));
    case QuadraticRoots::Kind::TwoIrrational: {
        Reading xs;
        xs.formula(plusMinusSurdMarkup(roots.center, roots.coefficient, roots.radicand))
            .words("\uFF08")
            .words(AboutReading)
            .formula(approximateSurdText(roots.center, roots.coefficient, roots.radicand, -1))
            .words("\u3001 ")
            .formula(approximateSurdText(roots.center, roots.coefficient, roots.radicand, 1))
            .words("\uFF09");
        return commonXsReading(xs);
    }
    case QuadraticRoots::Kind::BeyondReach:
        break;
    }
    const mpq_class spread = discriminant(f) / (4 * f.a * f.a);
    return commonXsReading(twoXsReading(roughReading(approximateRoot(roots.center, spread, -1)),
                                        roughReading(approximateRoot(roots.center, spread, 1))));
}

Reading doubleCrossingsReading(const Numbers& n)
{
    const DoubleCrossings crossings = doubleCrossingsOf(n);
    switch (crossings.kind) {
    case DoubleCrossings::Kind::OnTheAxis:
        return said(OnTheAxisReading);
    case DoubleCrossings::Kind::None:
        return said(NoCommonPointReading);
    case DoubleCrossings::Kind::BeyondReckoning:
        return said(BeyondReckoningReading);
    case DoubleCrossings::Kind::Crossing:
        return crossingAtReading(crossings.first);
    case DoubleCrossings::Kind::Touching:
        return touchingAtReading(crossings.first);
    case DoubleCrossings::Kind::Two:
        break;
    }
    return commonXsReading(
        twoXsReading(approximatedReading(crossings.first), approximatedReading(crossings.second)));
}

// The reading of interceptSentence.
Reading interceptReading(const Numbers& n)
{
    Reading r;
    r.words(plotwords::YInterceptReading).words("ワ テン");
    appendPoint(r, zero(), n.c);
    r.words("デ、 ").then(n.exact ? exactCrossingsReading(*n.exact) : doubleCrossingsReading(n));
    return r.words("\u3002");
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

// The reading of endText.
void appendEnd(Reading& r, const End& end)
{
    if (end.infinite) {
        if (end.read->value < 0)
            r.formula("-");
        r.formula("\\infty");
    } else if (end.exact) {
        appendApproximated(r, writtenExact(*end.exact));
    } else {
        appendSigned(r, writtenDouble(end.read->value));
    }
}

// Whether a coordinate lies within the grid's -10..10: exactly where it is
// known exactly, else as drawn.
bool insideGrid(const std::optional<mpq_class>& exact, double drawn)
{
    if (exact)
        return abs(*exact) <= plotframe::GridExtent;
    return std::fabs(drawn) <= plotframe::GridExtent;
}

class ExtremeTeller {
public:
    ExtremeTeller(const DrawnCurve& curve, const Numbers& numbers)
        : curve_(curve),
          numbers_(numbers),
          ends_{endOf(curve.domainEnds[0]), endOf(curve.domainEnds[1])}
    {}

    // "定義域（x が -3 以上 3 以下）では、最大値は 9（x = -3, 3 のとき）、最小値は
    // 0（x = 0 のとき）です。"
    std::string sentence() const
    {
        if (!curve_.domainInForce)
            return wholeLine();
        return overDomain();
    }

    // The reading of sentence().
    Reading sentenceReading() const
    {
        if (!curve_.domainInForce)
            return wholeLineReading();
        return overDomainReading();
    }

    // The reading of offGridNote().
    Reading offGridNoteReading() const
    {
        const OffGridPlaces maximum = offGrid(ExtremeBox::Maximum);
        const OffGridPlaces minimum = offGrid(ExtremeBox::Minimum);
        Reading r;
        if (maximum.all && minimum.all)
            return appendOffGridEnding(
                r.words("サイダイチト サイショーチノ ").words(offGridNounReading()));
        return r.then(offGridSentenceReading(ExtremeBox::Maximum, maximum))
            .then(offGridSentenceReading(ExtremeBox::Minimum, minimum));
    }

    // The told extremes, or the markers of an empty domain, that lie outside
    // the grid as drawn, extreme by extreme and place by place.
    std::string offGridNote() const
    {
        const OffGridPlaces maximum = offGrid(ExtremeBox::Maximum);
        const OffGridPlaces minimum = offGrid(ExtremeBox::Minimum);
        if (maximum.all && minimum.all)
            return "最大値と最小値の" + offGridNoun() + offGridEnding();
        return offGridSentence(ExtremeBox::Maximum, maximum)
               + offGridSentence(ExtremeBox::Minimum, minimum);
    }

    std::string domainNotes() const
    {
        if (!curve_.domainInForce)
            return {};
        std::string notes;
        for (int i = 0; i < 2; ++i) {
            if (!curve_.domainEnds[i].holdsNumber)
                notes += readAsZero(word(plotwords::DomainEnds[i]) + " " + DomainLetters[i],
                                    curve_.domainEnds[i], "います");
        }
        return notes;
    }

private:
    // A place the markers were given, by its x as drawn and as written.
    struct Place {
        std::string written;
        bool inside = true;    // x lies within the grid's range
        WrittenNumber number;  // x, for the reading
    };
    // The places of one extreme that lie outside the grid; all: every place
    // does, and there is one.
    struct OffGridPlaces {
        std::vector<Place> places;
        bool all = false;
    };

    const Extreme& extreme(ExtremeBox box) const
    {
        return box == ExtremeBox::Maximum ? curve_.extremes.maximum : curve_.extremes.minimum;
    }

    bool constant() const { return numbers_.a.zero && numbers_.b.zero; }

    // x0 > x1, or both ends at the same infinity: no x lies in the domain.
    bool emptyDomain() const
    {
        const double x0 = curve_.domainEnds[0].value;
        const double x1 = curve_.domainEnds[1].value;
        return curve_.domainInForce && (x0 > x1 || (x0 == x1 && std::isinf(x0)));
    }

    // The extreme is told where it lies: by its value, or over an empty
    // domain by its marker.
    bool told(ExtremeBox box) const
    {
        return emptyDomain() ? curve_.marked(box) : clause(box).has_value();
    }

    OffGridPlaces offGrid(ExtremeBox box) const
    {
        OffGridPlaces off;
        if (!told(box))
            return off;
        const Extreme& e = extreme(box);
        const bool valueInside = insideGrid(exactValue(e), e.y);
        const std::vector<Place> all = places(e);
        for (const Place& place : all) {
            if (!place.inside || !valueInside)
                off.places.push_back(place);
        }
        off.all = !all.empty() && off.places.size() == all.size();
        return off;
    }

    // What lies outside the grid: the extremes' points, or over an empty
    // domain the markers put at its ends.
    std::string offGridNoun() const { return emptyDomain() ? "印" : "点"; }
    static std::string offGridEnding() { return "は" + word(plotwords::OffGrid) + "にあります。"; }
    const char* offGridNounReading() const { return emptyDomain() ? "シルシ" : "テン"; }
    static Reading& appendOffGridEnding(Reading& r)
    {
        return r.words("ワ ").words(plotwords::OffGridReading).words("ニ アリマス。");
    }

    // "最大値の点はグラフの範囲（-10 から 10）の外にあります。", "最大値の点のうち
    // x = 11 は…", or nothing where every place is inside.
    std::string offGridSentence(ExtremeBox box, const OffGridPlaces& off) const
    {
        const std::string name = word(plotwords::extreme(box)) + "の" + offGridNoun();
        if (off.all)
            return name + offGridEnding();
        if (!off.places.empty())
            return name + "のうち " + placesText(off.places) + " " + offGridEnding();
        return {};
    }

    Reading offGridSentenceReading(ExtremeBox box, const OffGridPlaces& off) const
    {
        Reading r;
        if (off.places.empty())
            return r;
        r.words(plotwords::extremeReading(box)).words("ノ ").words(offGridNounReading());
        if (!off.all)
            r.words("ノ ウチ").then(placesReading(off.places)).words(" ");
        return appendOffGridEnding(r);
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

    std::optional<mpq_class> exactValue(const Extreme& e) const
    {
        const std::optional<mpq_class> x = numbers_.exact ? exactX(e.x[0]) : std::nullopt;
        if (x)
            return valueAt(*numbers_.exact, *x);
        return std::nullopt;
    }

    WrittenNumber valueText(const Extreme& e) const
    {
        const std::optional<mpq_class> value = exactValue(e);
        return value ? writtenExact(*value) : writtenDouble(e.y);
    }

    // The places of an extreme, each written once; a place at an infinite
    // domain end, where no marker can be drawn, is left out.
    std::vector<Place> places(const Extreme& e) const
    {
        std::vector<Place> written;
        for (int i = 0; i < e.count; ++i) {
            if (std::isinf(e.x[i]))
                continue;
            const std::optional<mpq_class> exact = exactX(e.x[i]);
            const WrittenNumber x = exact ? writtenExact(*exact) : writtenDouble(e.x[i]);
            Place place{signedText(x), insideGrid(exact, e.x[i]), x};
            const bool known = std::any_of(written.begin(), written.end(), [&](const Place& p) {
                return p.written == place.written;
            });
            if (!known)
                written.push_back(std::move(place));
        }
        return written;
    }

    // "x = -3, 3".
    static std::string placesText(const std::vector<Place>& places)
    {
        std::string text;
        for (const Place& place : places)
            text += (text.empty() ? "x = " : ", ") + place.written;
        return text;
    }

    static Reading placesReading(const std::vector<Place>& places)
    {
        Reading r;
        for (const Place& place : places) {
            r.formula(&place == &places.front() ? "x=" : ",");
            appendSigned(r, place.number);
        }
        return r;
    }

    // "最大値は 4（x = 1 のとき）", or none when there is no such extreme.
    std::optional<std::string> clause(ExtremeBox box) const
    {
        const Extreme& e = extreme(box);
        if (!e.sought || e.count == 0)
            return std::nullopt;
        const WrittenNumber value = valueText(e);
        const std::string where = placesText(places(e));
        std::string aside = value.approximate.empty() ? ""
                                                      : word(spoken::About) + value.approximate;
        if (!where.empty())
            aside += (aside.empty() ? "" : "、") + where + " のとき";
        const std::string told = word(plotwords::extreme(box)) + "は " + signedText(value);
        return aside.empty() ? told : told + "（" + aside + "）";
    }

    std::optional<Reading> clauseReading(ExtremeBox box) const
    {
        const Extreme& e = extreme(box);
        if (!e.sought || e.count == 0)
            return std::nullopt;
        const WrittenNumber value = valueText(e);
        const Reading where = placesReading(places(e));
        Reading r;
        r.words(plotwords::extremeReading(box)).words("ワ");
        appendSigned(r, value);
        if (value.approximate.empty() && where.empty())
            return r;
        r.words("\uFF08");
        if (!value.approximate.empty())
            r.words("ヤク").formula(value.approximate);
        if (!where.empty())
            r.words(value.approximate.empty() ? "" : "\u3001 ").then(where).words("ノ トキ");
        return r.words("\uFF09");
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

    // "最小値はありません"; continued: "最小値はなく".
    std::string absent(ExtremeBox box, bool continued) const
    {
        const bool beyond = beyondReckoning(box);
        const char* ending = continued ? (beyond ? "は求められず" : "はなく")
                                       : (beyond ? "は求められません" : "はありません");
        return word(plotwords::extreme(box)) + ending;
    }

    Reading absentReading(ExtremeBox box, bool continued) const
    {
        const bool beyond = beyondReckoning(box);
        const char* ending = continued ? (beyond ? "ワ モトメラレズ" : "ワ ナク")
                                       : (beyond ? "ワ モトメラレマセン" : "ワ アリマセン");
        Reading r;
        return r.words(plotwords::extremeReading(box)).words(ending);
    }

    Reading bothClausesReading() const
    {
        const std::optional<Reading> maximum = clauseReading(ExtremeBox::Maximum);
        const std::optional<Reading> minimum = clauseReading(ExtremeBox::Minimum);
        Reading r;
        if (maximum && minimum)
            return r.then(*maximum).words("\u3001 ").then(*minimum).words("デス");
        if (maximum)
            return r.then(*maximum).words("デ、 ").then(absentReading(ExtremeBox::Minimum, false));
        if (minimum)
            return r.then(*minimum).words("デ、 ").then(absentReading(ExtremeBox::Maximum, false));
        if (!beyondReckoning(ExtremeBox::Maximum) && !beyondReckoning(ExtremeBox::Minimum))
            return r.words("サイダイチモ サイショーチモ アリマセン");
        return r.then(absentReading(ExtremeBox::Maximum, true))
            .words("\u3001 ")
            .then(absentReading(ExtremeBox::Minimum, false));
    }

    Reading constantValueReading() const
    {
        Reading r;
        appendApproximated(r, numbers_.c);
        return r;
    }

    Reading wholeLineReading() const
    {
        Reading r;
        if (constant())
            return r.words("スベテノ $x$ デ アタイワ").then(constantValueReading()).words("デス。");
        return r.then(bothClausesReading()).words("\u3002");
    }

    Reading domainTextReading() const
    {
        const bool noLeft = ends_[0].infinite && curve_.domainEnds[0].value < 0;
        const bool noRight = ends_[1].infinite && curve_.domainEnds[1].value > 0;
        Reading r;
        if (noLeft && noRight)
            return r.words("スベテノ $x$");
        r.words("$x$ ガ");
        if (!noLeft) {
            appendEnd(r, ends_[0]);
            r.words("イジョー");
        }
        if (!noRight) {
            appendEnd(r, ends_[1]);
            r.words("イカ");
        }
        return r;
    }

    Reading overDomainReading() const
    {
        Reading r;
        if (emptyDomain())
            return r.then(emptyDomainReading()).then(markersOnEndsReading());
        if (curve_.domainEnds[0].value == curve_.domainEnds[1].value)
            return onePointReading();
        r.words("テイギイキ（").then(domainTextReading()).words("）デワ、 ");
        if (sameExtremeAtAllX())
            return r.words("スベテノ $x$ デ アタイワ")
                .then(constantValueReading())
                .words("ナノデ、 サイダイチモ サイショーチモ")
                .then(constantValueReading())
                .words("デス。");
        return r.then(bothClausesReading()).words("\u3002");
    }

    Reading onePointReading() const
    {
        Reading point;
        point.formula("x=");
        appendEnd(point, ends_[0]);
        point.words("ノ").formula("1").wordsOn("テン ダケ");
        Reading r;
        if (!clause(ExtremeBox::Maximum) || !clause(ExtremeBox::Minimum))
            return r.words("テイギイキ（")
                .then(point)
                .words("）デワ、 ")
                .then(bothClausesReading())
                .words("\u3002");
        r.words("テイギイキワ").then(point).words("デ、 ソコデノ アタイワ");
        appendApproximated(r, valueText(extreme(ExtremeBox::Maximum)));
        return r.words("デス。");
    }

    Reading emptyDomainReading() const
    {
        constexpr const char* NoX = "\u3001 テイギイキニ アテハマル $x$ ワ アリマセン。";
        Reading r;
        if (curve_.domainEnds[0].value == curve_.domainEnds[1].value) {
            r.words("テイギイキノ リョータンガ ドチラモ");
            appendEnd(r, ends_[0]);
            return r.words("ナノデ").words(NoX);
        }
        return r.words(plotwords::DomainEndsReading[0])
            .words("ガ ミギハシヨリ オオキイノデ")
            .words(NoX);
    }

    Reading markersOnEndsReading() const
    {
        Reading marks;
        for (ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum}) {
            if (!curve_.marked(box))
                continue;
            const Extreme& e = extreme(box);
            const Reading where = placesReading(places(e));
            if (where.empty())
                continue;
            if (!marks.empty())
                marks.words("\u3001 ");
            marks.words(plotwords::extremeReading(box))
                .words("ノ シルシヲ")
                .then(where)
                .words("\uFF08")
                .formula("y=");
            appendApproximated(marks, valueText(e));
            marks.words("\uFF09ニ");
        }
        Reading r;
        if (marks.empty())
            return r;
        return r.words("リョータンノ アタイヲ クラベテ、 ").then(marks).words(" ツケテ イマス。");
    }

    // The two extremes, those that exist first, as one clause that ends the
    // sentence.
    std::string bothClauses() const
    {
        const std::optional<std::string> maximum = clause(ExtremeBox::Maximum);
        const std::optional<std::string> minimum = clause(ExtremeBox::Minimum);
        if (maximum && minimum)
            return *maximum + "、" + followedBy(*minimum, "です");
        if (maximum)
            return followedBy(*maximum, "で、") + absent(ExtremeBox::Minimum, false);
        if (minimum)
            return followedBy(*minimum, "で、") + absent(ExtremeBox::Maximum, false);
        if (!beyondReckoning(ExtremeBox::Maximum) && !beyondReckoning(ExtremeBox::Minimum))
            return "最大値も最小値もありません";
        return absent(ExtremeBox::Maximum, true) + "、" + absent(ExtremeBox::Minimum, false);
    }

    std::string constantValue() const { return approximatedText(numbers_.c); }

    std::string wholeLine() const
    {
        if (constant())
            return "すべての x で値は " + followedBy(constantValue(), "です。");
        return bothClauses() + "。";
    }

    // "x が -4.3 以上 -0.7 以下", "x が 2 以下", "すべての x"; an end at
    // an infinity on the far side is told as no bound.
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
        if (emptyDomain())
            return emptyDomainSentence() + markersOnEnds();
        if (curve_.domainEnds[0].value == curve_.domainEnds[1].value)
            return onePoint();
        const std::string where = "定義域（" + domainText() + "）では、";
        if (sameExtremeAtAllX())
            return where + "すべての x で値は " + followedBy(constantValue(), "なので、")
                   + "最大値も最小値も " + followedBy(constantValue(), "です。");
        return where + bothClauses() + "。";
    }

    // "定義域は x = 2 の 1 点だけで、そこでの値は 4 です。"
    std::string onePoint() const
    {
        const std::string point = "x = " + endText(ends_[0]) + " の 1 点だけ";
        if (!clause(ExtremeBox::Maximum) || !clause(ExtremeBox::Minimum))
            return "定義域（" + point + "）では、" + bothClauses() + "。";
        return "定義域は " + point + "で、そこでの値は "
               + followedBy(approximatedText(valueText(extreme(ExtremeBox::Maximum))), "です。");
    }

    std::string emptyDomainSentence() const
    {
        constexpr const char* NoX = "、定義域にあてはまる x はありません。";
        if (curve_.domainEnds[0].value == curve_.domainEnds[1].value)
            return "定義域の両端がどちらも" + endText(ends_[0]) + "なので" + NoX;
        return word(plotwords::DomainEnds[0]) + "が右端より大きいので" + NoX;
    }

    // The markers of an empty domain, which compare its two ends; none is
    // told at an infinite end, where none is drawn.
    std::string markersOnEnds() const
    {
        std::string marks;
        for (ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum}) {
            if (!curve_.marked(box))
                continue;
            const Extreme& e = extreme(box);
            const std::string where = placesText(places(e));
            if (where.empty())
                continue;
            marks += (marks.empty() ? "" : "、") + word(plotwords::extreme(box)) + "の印を " + where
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

// The readings of tooLargeSentence, one for each of its sentences. The box's
// text, which may hold anything, is left out: "a の欄の数は大きすぎて…".
std::vector<std::string> tooLargeReadings(const DrawnCurve& curve, const Numbers& n)
{
    const auto& letters = curve.generalRowIsSource ? GeneralLetters : VertexLetters;
    std::vector<std::string> readings;
    for (int i = 0; i < 3; ++i) {
        if (std::isinf(curve.source[i].value))
            readings.push_back(Reading()
                                   .formula(letters[i])
                                   .words("ノ ランノ カズワ オオキスギテ、 グラフヲ カケマセン。")
                                   .text());
    }
    if (readings.empty() && !n.finite)
        readings.emplace_back(
            "ケイスーカラ モトメタ アタイガ オオキスギテ、 グラフヲ カケマセン。");
    return readings;
}

// The readings of sourceNotes, one for each box, its text left out: "a の欄
// は空のため…", "a の欄の文字は数として読めないため…".
std::vector<std::string> sourceNoteReadings(const DrawnCurve& curve)
{
    const auto& letters = curve.generalRowIsSource ? GeneralLetters : VertexLetters;
    std::vector<std::string> readings;
    for (int i = 0; i < 3; ++i) {
        if (curve.source[i].holdsNumber)
            continue;
        const bool empty = withoutBlanks(curve.source[i].text).empty();
        readings.push_back(Reading()
                               .formula(letters[i])
                               .words(empty ? "ノ ランワ カラノ タメ"
                                            : "ノ ランノ モジワ カズトシテ ヨメナイ タメ")
                               .formula("0")
                               .words("トシテ エガイテ イマス。")
                               .text());
    }
    return readings;
}

std::string notOnGrid(const Numbers& n)
{
    return std::string(n.a.zero ? "この直線" : "この放物線") + "はどこも" + word(plotwords::OffGrid)
           + "にあり、描かれていません。";
}

// The reading of notOnGrid.
Reading notOnGridReading(const Numbers& n)
{
    Reading r;
    return r.words(n.a.zero ? "コノ チョクセンワ" : "コノ ホーブツセンワ")
        .words(" ドコモ ")
        .words(plotwords::OffGridReading)
        .words("ニ アリ、 エガカレテ イマセン。");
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
    return notes + shapeSentence(curve, n) + (curve.drawnOnGrid ? "" : notOnGrid(n))
           + otherFormSentence(curve, n) + interceptSentence(n) + extremes.domainNotes()
           + extremes.sentence() + extremes.offGridNote();
}

std::string summarizeCurve(const DrawnCurve& curve)
{
    const Numbers n = numbersOf(curve);
    const std::string tooLarge = tooLargeSentence(curve, n);
    if (!tooLarge.empty())
        return tooLarge;
    return shapeSentence(curve, n) + ExtremeTeller(curve, n).sentence();
}

std::string curveFormula(const DrawnCurve& curve)
{
    const Numbers n = numbersOf(curve);
    if (!tooLargeSentence(curve, n).empty())
        return {};
    return formulaOf(curve, n);
}

std::vector<std::string> curveReadings(const DrawnCurve& curve)
{
    const Numbers n = numbersOf(curve);
    std::vector<std::string> readings = sourceNoteReadings(curve);
    if (!tooLargeSentence(curve, n).empty()) {
        for (std::string& reading : tooLargeReadings(curve, n))
            readings.push_back(std::move(reading));
        return readings;
    }
    readings.push_back(shapeReading(curve, n).text());
    if (!curve.drawnOnGrid)
        readings.push_back(notOnGridReading(n).text());
    if (const Reading other = otherFormReading(curve, n); !other.empty())
        readings.push_back(other.text());
    readings.push_back(interceptReading(n).text());
    const ExtremeTeller extremes(curve, n);
    readings.push_back(extremes.sentenceReading().text());
    if (const Reading offGrid = extremes.offGridNoteReading(); !offGrid.empty())
        readings.push_back(offGrid.text());
    return readings;
}
