// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/spokennumbers.h"

#include "model/exacttext.h"
#include "model/numbertext.h"
#include "plot/numberreading.h"

#include <cstdlib>
#include <cstring>

namespace {

// Texts longer than this are written in the exponent form.
constexpr std::size_t LongText = 24;
constexpr int LongDigits = 15;
// What separates the digits from the exponent in numberText's exponent form.
constexpr char ExponentMark = 'e';

std::string minus(bool negative) { return negative ? std::string(notation::MinusSign) : ""; }

mpz_class powerOfTen(long power)
{
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), 10, static_cast<unsigned long>(power));
    return result;
}

// The decimal exponent of the first significant digit of m > 0.
long leadExponent(const mpq_class& m)
{
    long lead = static_cast<long>(mpz_sizeinbase(m.get_num().get_mpz_t(), 10))
                - static_cast<long>(mpz_sizeinbase(m.get_den().get_mpz_t(), 10));
    const auto scaled = [&](long power) {
        return power >= 0 ? mpq_class(m * powerOfTen(power)) : mpq_class(m / powerOfTen(-power));
    };
    while (scaled(-lead) >= 1)
        ++lead;
    while (scaled(-lead) < 1)
        --lead;
    return lead;
}

// m > 0 to LongDigits significant digits, rounded half up, as numberText
// writes an exponent form ("2e+616", "1.5e-300"); whether that is exact.
std::string exponentText(const mpq_class& m, bool& exact)
{
    long lead = leadExponent(m);
    const long shift = LongDigits - 1 - lead;
    const mpq_class scaled = shift >= 0 ? mpq_class(m * powerOfTen(shift))
                                        : mpq_class(m / powerOfTen(-shift));
    const mpq_class half = scaled + mpq_class(1, 2);
    mpz_class digits;
    mpz_fdiv_q(digits.get_mpz_t(), half.get_num().get_mpz_t(), half.get_den().get_mpz_t());
    exact = digits == scaled;
    std::string text = digits.get_str();
    if (text.size() > static_cast<std::size_t>(LongDigits)) {  // rounded up to a power of ten
        text.pop_back();
        ++lead;
    }
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (text.size() > 1)
        text.insert(1, ".");
    return text + (lead < 0 ? "e-" : "e+") + std::to_string(std::labs(lead));
}

}  // namespace

WrittenNumber writtenExact(const mpq_class& v)
{
    WrittenNumber number;
    number.negative = sgn(v) < 0;
    number.zero = sgn(v) == 0;
    const mpq_class magnitude = abs(v);
    number.one = magnitude == 1;
    number.magnitude = exactText(magnitude);
    if (number.magnitude.size() > LongText) {
        bool exact = false;
        number.magnitude = exponentText(magnitude, exact);
        number.rough = !exact;
        return number;
    }
    number.fraction = isWrittenAsFraction(magnitude);
    number.markup = number.fraction ? fractionMarkup(magnitude.get_num().get_str(),
                                                     magnitude.get_den().get_str())
                                    : number.magnitude;
    if (number.fraction)
        number.approximate = approximateText(v);
    return number;
}

WrittenNumber writtenDouble(double v)
{
    WrittenNumber number;
    number.negative = v < 0;
    number.zero = v == 0;
    number.one = v == 1 || v == -1;
    number.magnitude = numberText(v < 0 ? -v : v);
    if (number.magnitude.find(ExponentMark) == std::string::npos)
        number.markup = number.magnitude;
    return number;
}

std::string signedText(const WrittenNumber& number)
{
    return (number.rough ? std::string(spoken::About) : "") + minus(number.negative)
           + number.magnitude;
}

std::string approximatedText(const WrittenNumber& number)
{
    if (number.approximate.empty())
        return signedText(number);
    return signedText(number) + "\uFF08" + std::string(spoken::About) + number.approximate
           + "\uFF09";
}

std::string pointText(const WrittenNumber& x, const WrittenNumber& y)
{
    const std::string exact = "(" + signedText(x) + ", " + signedText(y) + ")";
    if (x.approximate.empty() && y.approximate.empty())
        return exact;
    const auto near = [](const WrittenNumber& n) {
        return n.approximate.empty() ? signedText(n) : n.approximate;
    };
    return exact + "\uFF08" + std::string(spoken::About) + "(" + near(x) + ", " + near(y) + ")"
           + "\uFF09";
}
