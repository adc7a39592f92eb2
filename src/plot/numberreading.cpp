// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/numberreading.h"

#include "model/exacttext.h"
#include "plot/spokennumbers.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view About = "\u30E4\u30AF";             // ヤク (約)
constexpr std::string_view Times = "\u30AB\u30B1\u30EB";       // カケル (×)
constexpr std::string_view Of = "\u30CE";                      // ノ (の)
constexpr std::string_view ToThePower = "\u30B8\u30E7\u30FC";  // ジョー (乗)
constexpr std::string_view Ten = "10";
constexpr char ExponentMark = 'e';
constexpr std::string_view OpenAbout = "\uFF08\u30E4\u30AF";  // （ヤク
constexpr std::string_view CloseAbout = "\uFF09";             // ）

// "2e+616" as "2 × 10 の 616 乗", in words: the markup has no sign for the
// product, and a power's exponent would run on into the term after it.
void appendExponentForm(Reading& reading, std::string_view magnitude)
{
    const std::size_t mark = magnitude.find(ExponentMark);
    std::string_view exponent = magnitude.substr(mark + 1);
    if (exponent.starts_with('+'))
        exponent.remove_prefix(1);
    reading.formula(magnitude.substr(0, mark))
        .words(Times)
        .formula(Ten)
        .words(Of)
        .formula(exponent)
        .words(ToThePower);
}

// The surd over the common denominator of center and coefficient, sign
// the mark between its terms, lead the one before the root alone.
std::string surdOverDenominator(const mpq_class& center, const mpq_class& coefficient,
                                const mpz_class& radicand, std::string_view sign,
                                std::string_view lead)
{
    const auto [p, q, denominator] = overCommonDenominator(center, coefficient);
    const std::string root = (q == 1 ? "" : q.get_str()) + "\\sqrt{" + radicand.get_str() + "}";
    const bool whole = denominator == 1;
    if (p == 0)
        return std::string(lead) + (whole ? root : fractionMarkup(root, denominator.get_str()));
    const std::string numerator = p.get_str() + std::string(sign) + root;
    return whole ? numerator : fractionMarkup(numerator, denominator.get_str());
}

}  // namespace

std::string fractionMarkup(const std::string& numerator, const std::string& denominator)
{
    return "\\frac{" + numerator + "}{" + denominator + "}";
}

std::string surdMarkup(const mpq_class& center, const mpq_class& coefficient,
                       const mpz_class& radicand, int sign)
{
    return sign < 0 ? surdOverDenominator(center, coefficient, radicand, "-", "-")
                    : surdOverDenominator(center, coefficient, radicand, "+", "");
}

std::string plusMinusSurdMarkup(const mpq_class& center, const mpq_class& coefficient,
                                const mpz_class& radicand)
{
    return surdOverDenominator(center, coefficient, radicand, "\u00B1", "\u00B1");
}

void appendMagnitude(Reading& reading, const WrittenNumber& number)
{
    if (number.rough)
        reading.words(About);
    if (!number.markup.empty())
        reading.formula(number.markup);
    else
        appendExponentForm(reading, number.magnitude);
}

void appendSigned(Reading& reading, const WrittenNumber& number)
{
    WrittenNumber magnitude = number;
    magnitude.rough = false;
    if (number.rough)
        reading.words(About);
    if (number.negative)
        reading.formula("-");
    appendMagnitude(reading, magnitude);
}

void appendApproximated(Reading& reading, const WrittenNumber& number)
{
    appendSigned(reading, number);
    if (number.approximate.empty())
        return;
    reading.words(OpenAbout).formula(number.approximate).words(CloseAbout);
}

void appendPoint(Reading& reading, const WrittenNumber& x, const WrittenNumber& y)
{
    reading.formula("(");
    appendSigned(reading, x);
    reading.formula(",");
    appendSigned(reading, y);
    reading.formula(")");
    if (x.approximate.empty() && y.approximate.empty())
        return;
    const auto near = [&reading](const WrittenNumber& n) {
        if (n.approximate.empty())
            appendSigned(reading, n);
        else
            reading.formula(n.approximate);
    };
    reading.words(OpenAbout).formula("(");
    near(x);
    reading.formula(",");
    near(y);
    reading.formula(")").words(CloseAbout);
}
