// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotdescription.h"

#include "markers/extremes.h"
#include "model/domain.h"
#include "model/form1.h"
#include "model/numbertext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

// Operators between terms, as the window's own texts write formulas.
constexpr const char* Plus = " + ";
constexpr const char* Minus = " \u2212 ";

// How close a box's number must lie to the value in force to count as
// showing it: the other row holds the conversion to 15 digits with the
// residue of cancelling terms rounded away; text typed and not yet taken up
// lies farther off.
constexpr double Agreement = 1e-9;

// The text formatNumber writes, without the blank before zero and positive
// values.
std::string number(double value)
{
    std::string text = formatNumber(value);
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

bool agrees(double shown, double inForce)
{
    if (shown == inForce)
        return true;
    return std::isfinite(inForce)
           && std::fabs(shown - inForce) <= Agreement * std::max(1.0, std::fabs(inForce));
}

// The number the box shows when it holds the value in force, else that value.
double boxValue(const Form1& form, int index, double inForce)
{
    const double shown = readNumber(form.controls.Value[index]->Text());
    return agrees(shown, inForce) ? shown : inForce;
}

// A coefficient with the power of x it multiplies ("x²", "x" or "").
struct Term {
    double coefficient;
    const char* power;
};

// The terms as a student writes them: zero terms left out, a coefficient of
// 1 or -1 before a power of x written as its sign alone; "0" when nothing is
// left.
std::string polynomial(std::initializer_list<Term> terms)
{
    std::string text;
    for (const Term& term : terms) {
        if (term.coefficient == 0)
            continue;
        const bool negative = term.coefficient < 0;
        const double magnitude = std::fabs(term.coefficient);
        const bool bare = magnitude == 1 && *term.power != '\0';
        const std::string body = (bare ? std::string() : number(magnitude)) + term.power;
        if (text.empty())
            text = (negative ? "-" : "") + body;
        else
            text += (negative ? Minus : Plus) + body;
    }
    return text.empty() ? "0" : text;
}

// a(x − p)² + q, with the same rules.
std::string vertexForm(double a, double p, double q)
{
    if (a == 0)
        return polynomial({{q, ""}});
    const std::string square = p == 0 ? "x²"
                                      : "(x" + std::string(p < 0 ? Plus : Minus)
                                            + number(std::fabs(p)) + ")²";
    const std::string lead = a == 1 ? "" : a == -1 ? "-" : number(a);
    return q == 0 ? lead + square : lead + square + (q < 0 ? Minus : Plus) + number(std::fabs(q));
}

struct Coefficients {
    double a, b, c;  // the general row as shown
    double p, q;     // the vertex row as shown
};

Coefficients shownCoefficients(const Form1& form)
{
    return {boxValue(form, 0, form.coefA), boxValue(form, 1, form.coefB),
            boxValue(form, 2, form.coefC), boxValue(form, 4, form.coefP),
            boxValue(form, 5, form.coefQ)};
}

std::string point(const std::string& x, const std::string& y) { return "(" + x + ", " + y + ")"; }

std::string functionSentence(const Form1& form, const Coefficients& shown)
{
    const std::string general = "y = "
                                + polynomial({{shown.a, "x²"}, {shown.b, "x"}, {shown.c, ""}});
    const std::string vertex = "y = " + vertexForm(shown.a, shown.p, shown.q);
    if (form.generalMode == 0)
        return "標準形 " + vertex + " のグラフ。一般形では " + general + "。";
    if (form.coefA == 0)
        return "一般形 " + general + " のグラフ。a = 0 なので標準形はありません。";
    return "一般形 " + general + " のグラフ。標準形では " + vertex + "。";
}

std::string shapeSentence(const Form1& form, const Coefficients& shown)
{
    if (form.coefA == 0)
        return "グラフは直線で、頂点はありません。";
    const std::string opening = form.coefA > 0 ? "上に開いた放物線（下に凸）"
                                               : "下に開いた放物線（上に凸）";
    return "グラフは" + opening + "で、頂点は " + point(number(shown.p), number(shown.q))
           + "、軸は直線 x = " + number(shown.p) + "。";
}

std::string onXAxis(double x) { return point(number(x), "0"); }

constexpr const char* NoCommonPoint = "x 軸との共有点はありません。";
constexpr const char* BeyondReckoning = "x 軸との共有点は求められません。";

std::string lineCrossings(double b, double c)
{
    if (b == 0)
        return c == 0 ? "x 軸と重なります。" : NoCommonPoint;
    const double x = -c / b;
    return std::isfinite(x) ? "x 軸との交点は " + onXAxis(x) + "。" : BeyondReckoning;
}

// The roots of a·x² + b·x + c by the discriminant, rounded as a sum of its
// two terms. Two roots are taken in the form that does not subtract nearly
// equal numbers, the smaller first.
std::string parabolaCrossings(double a, double b, double c)
{
    const double square = b * b;
    const double product = (4 * a) * c;
    const double discriminant = roundSum(square - product, square, product);
    if (discriminant < 0)
        return NoCommonPoint;
    if (discriminant == 0) {
        const double x = (-b) / (2 * a);
        return std::isfinite(x) ? "x 軸とは " + onXAxis(x) + " で接します。" : BeyondReckoning;
    }
    const double t = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    double x1 = t / a;
    double x2 = c / t;
    if (!std::isfinite(x1) || !std::isfinite(x2))
        return BeyondReckoning;  // also a discriminant that is no number
    if (x2 < x1)
        std::swap(x1, x2);
    return "x 軸との交点は " + onXAxis(x1) + " と " + onXAxis(x2) + "。";
}

std::string interceptSentence(const Form1& form, const Coefficients& shown)
{
    const std::string yIntercept = "y 軸との交点は " + point("0", number(shown.c)) + "。";
    const double a = form.coefA;
    return yIntercept
           + (a == 0 ? lineCrossings(form.coefB, form.coefC)
                     : parabolaCrossings(a, form.coefB, form.coefC));
}

// "4（x = 1 のとき）", every x the markers circle written once, or that
// there is none.
std::string extremeText(const char* name, const Extreme& extreme)
{
    std::vector<std::string> places;
    for (int i = 0; i < extreme.count; ++i) {
        const std::string x = number(extreme.x[i]);
        if (std::find(places.begin(), places.end(), x) == places.end())
            places.push_back(x);
    }
    if (places.empty())
        return std::string(name) + "はありません";
    std::string where;
    for (const std::string& x : places)
        where += (where.empty() ? "x = " : "、x = ") + x;
    return std::string(name) + "は " + number(extreme.y) + "（" + where + " のとき）";
}

std::string domainSentence(const Form1& form)
{
    const Domain domain = readDomain(form.controls);
    if (!domain.inForce)
        return {};
    const Extremes extremes = findExtremes(form);
    const std::string reversed = domain.x0 > domain.x1
                                     ? "（左端が右端より大きいので、両端の値だけを比べます）"
                                     : "";
    return "定義域 " + number(domain.x0) + " ≦ x ≦ " + number(domain.x1)
           + (reversed.empty() ? " " : reversed) + "では、"
           + extremeText("最大値", extremes.maximum) + "、"
           + extremeText("最小値", extremes.minimum) + "。";
}

}  // namespace

std::string describePlot(const Form1& form)
{
    const Coefficients shown = shownCoefficients(form);
    return functionSentence(form, shown) + shapeSentence(form, shown)
           + interceptSentence(form, shown) + domainSentence(form);
}

std::string summarizePlot(const Form1& form)
{
    return shapeSentence(form, shownCoefficients(form)) + domainSentence(form);
}
