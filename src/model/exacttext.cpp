// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exacttext.h"

#include <algorithm>
#include <cstddef>
#include <optional>

namespace {

// Terminating decimals with more significant digits than this are written
// as fractions, as formatNumber writes no more than 15 either.
constexpr std::size_t MaxDecimalDigits = 15;
constexpr int ApproximateDigits = 3;
// The decimal places of √radicand in an approximate root: its error, below
// 10^-40 times the coefficient, is far below the 3 digits written of any
// root that is not vanishingly close to a rounding boundary or to 0.
constexpr unsigned long SurdPlaces = 40;

std::string signText(bool negative) { return negative ? std::string(notation::MinusSign) : ""; }

// The power of ten that makes v an integer, or -1 when v does not terminate
// as a decimal: the larger of the powers of 2 and 5 in the denominator,
// which has no other prime factor.
long decimalPlaces(const mpq_class& v)
{
    mpz_class rest = v.get_den();
    const auto twos = static_cast<long>(
        mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t()));
    const auto fives = static_cast<long>(
        mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t()));
    return rest == 1 ? std::max(twos, fives) : -1;
}

mpz_class powerOfTen(long power)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(power));
    return result;
}

// The digits of n ≥ 0 with a point before the last `places` of them:
// "0.49" for 49 and 2 places.
std::string pointedDigits(const mpz_class& n, long places)
{
    std::string digits = n.get_str();
    const auto count = static_cast<long>(digits.size());
    if (places <= 0)
        return digits;
    if (count <= places)
        digits.insert(0, static_cast<std::size_t>(places - count + 1), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), ".");
    return digits;
}

// numerator over denominator, both texts without a sign, the sign before:
// "-6分の1" or "-1/6".
std::string fractionText(bool negative, const std::string& numerator,
                         const std::string& denominator)
{
    if (notation::Fractions == notation::FractionForm::Japanese)
        return signText(negative) + denominator + std::string(notation::JapaneseFractionMark)
               + numerator;
    return signText(negative) + numerator + std::string(notation::FractionSlash) + denominator;
}

// "ルート2", "3ルート2": an integer coefficient q ≥ 1 of √radicand.
std::string rootTerm(const mpz_class& q, const mpz_class& radicand)
{
    const std::string root = std::string(notation::RootSign) + radicand.get_str();
    return q == 1 ? root : q.get_str() + root;
}

// center + sign·coefficient·√radicand over the common denominator of
// center and coefficient. sign is the text between the two terms; lead the
// one before the root term alone when center is 0 ("" for a plus).
std::string surdOverCommonDenominator(const mpq_class& center, const mpq_class& coefficient,
                                      const mpz_class& radicand, std::string_view sign,
                                      std::string_view lead)
{
    const auto [p, q, denominator] = overCommonDenominator(center, coefficient);
    const std::string root = rootTerm(q, radicand);
    if (p == 0) {
        const std::string body = denominator == 1
                                     ? root
                                     : fractionText(false, root, denominator.get_str());
        return std::string(lead) + body;
    }
    const std::string numerator = signText(p < 0) + mpz_class(abs(p)).get_str() + " "
                                  + std::string(sign) + " " + root;
    if (denominator == 1)
        return numerator;
    return fractionText(false, "(" + numerator + ")", denominator.get_str());
}

// v as a decimal, where it terminates in at most MaxDecimalDigits
// significant digits or is an integer.
std::optional<std::string> decimalText(const mpq_class& v)
{
    const long places = decimalPlaces(v);
    if (places < 0)
        return std::nullopt;
    const mpz_class digits = abs(v.get_num()) * (powerOfTen(places) / v.get_den());
    if (places > 0 && digits.get_str().size() > MaxDecimalDigits)
        return std::nullopt;
    return signText(sgn(v) < 0) + pointedDigits(digits, places);
}

}  // namespace

std::string exactText(const mpq_class& v)
{
    if (std::optional<std::string> decimal = decimalText(v))
        return *decimal;
    return fractionText(sgn(v) < 0, mpz_class(abs(v.get_num())).get_str(), v.get_den().get_str());
}

bool isWrittenAsFraction(const mpq_class& v) { return !decimalText(v).has_value(); }

std::string approximateText(const mpq_class& v)
{
    if (sgn(v) == 0)
        return "0";
    const mpq_class magnitude = abs(v);
    // The exponent of the first significant digit: 10^lead ≤ magnitude < 10^(lead + 1).
    long lead = static_cast<long>(mpz_sizeinbase(magnitude.get_num().get_mpz_t(), 10))
                - static_cast<long>(mpz_sizeinbase(magnitude.get_den().get_mpz_t(), 10));
    const auto scaled = [](const mpq_class& m, long power) {
        return power >= 0 ? mpq_class(m * powerOfTen(power)) : mpq_class(m / powerOfTen(-power));
    };
    while (scaled(magnitude, -lead) >= 1)
        ++lead;
    while (scaled(magnitude, -lead) < 1)
        --lead;
    const long places = std::max(0L, ApproximateDigits - 1 - lead);
    // Rounded half away from zero: floor(m·10^places + 1/2).
    const mpq_class shifted = scaled(magnitude, places) + mpq_class(1, 2);
    mpz_class rounded;
    mpz_fdiv_q(rounded.get_mpz_t(), shifted.get_num().get_mpz_t(), shifted.get_den().get_mpz_t());
    std::string text = pointedDigits(rounded, places);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    return signText(sgn(v) < 0) + text;
}

std::string approximateSurdText(const mpq_class& center, const mpq_class& coefficient,
                                const mpz_class& radicand, int sign)
{
    // ⌊√(radicand·10^(2·places))⌋ / 10^places
    const mpz_class scale = powerOfTen(static_cast<long>(SurdPlaces));
    const mpz_class root = sqrt(mpz_class(radicand * scale * scale));
    mpq_class rootValue(root, scale);
    rootValue.canonicalize();
    const mpq_class term = coefficient * rootValue;
    return approximateText(sign < 0 ? mpq_class(center - term) : mpq_class(center + term));
}

std::string surdText(const mpq_class& center, const mpq_class& coefficient,
                     const mpz_class& radicand, int sign)
{
    if (sign < 0)
        return surdOverCommonDenominator(center, coefficient, radicand, notation::MinusSign,
                                         notation::MinusSign);
    return surdOverCommonDenominator(center, coefficient, radicand, notation::PlusSign, "");
}

SurdOverDenominator overCommonDenominator(const mpq_class& center, const mpq_class& coefficient)
{
    SurdOverDenominator s;
    mpz_lcm(s.denominator.get_mpz_t(), center.get_den().get_mpz_t(),
            coefficient.get_den().get_mpz_t());
    s.numerator = center.get_num() * (s.denominator / center.get_den());
    s.rootFactor = coefficient.get_num() * (s.denominator / coefficient.get_den());
    return s;
}

std::string plusMinusSurdText(const mpq_class& center, const mpq_class& coefficient,
                              const mpz_class& radicand)
{
    return surdOverCommonDenominator(center, coefficient, radicand, notation::PlusMinusSign,
                                     notation::PlusMinusSign);
}
