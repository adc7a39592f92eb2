// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

// The words and marks the description writes, each in this one place, as
// Orca and speech-dispatcher speak them in Japanese: the square as 2乗 (Orca
// speaks "x²" in English), the domain's bounds as 以上 and 以下 (≦ and ∞ are
// dropped unspoken). The minus and plus signs, the root, ± and the fraction
// form are those of the exact texts (model/exacttext.h), so a formula and its
// numbers share one minus.
namespace spoken {
inline constexpr std::string_view About = "\u7D04 ";                // 約, before an approximation
inline constexpr std::string_view Squared = "2\u4E57";              // 2乗
inline constexpr std::string_view Infinity = "\u7121\u9650\u5927";  // 無限大
inline constexpr std::string_view AtLeast = " \u4EE5\u4E0A";        // " 以上", after a bound
inline constexpr std::string_view AtMost = " \u4EE5\u4E0B";         // " 以下"
}  // namespace spoken

// A number as a formula writes it: its sign apart from its magnitude, and
// the approximation a fraction or a long number gets beside it.
struct WrittenNumber {
    bool negative = false;
    bool zero = false;
    bool one = false;         // the magnitude is 1
    bool fraction = false;    // the magnitude is written as a fraction
    bool rough = false;       // the magnitude is rounded: 約 goes before the sign
    std::string magnitude;    // without a sign
    std::string approximate;  // the signed short decimal, empty where the text is exact and short
    // The magnitude in the formula markup of Braille's reading
    // (braille/brailleline.h): "\frac{1}{6}", "0.49", "12"; empty for the
    // exponent form ("2e+616"), which the markup does not write.
    std::string markup;
};

// An exact number: a decimal where it terminates in at most 15 significant
// digits, else a reduced fraction with its short decimal; one whose text
// would run long (an integer of many digits, a fraction of long terms) is
// written to 15 significant digits in the exponent form of numberText,
// with 約 before it unless that is its exact value.
WrittenNumber writtenExact(const mpq_class& v);
// A double as numberText writes it; not for values that are not finite.
WrittenNumber writtenDouble(double v);

// "-6分の1", "0.49", "約 2e+616".
std::string signedText(const WrittenNumber& number);
// signedText followed by the approximation, where there is one: "-6分の1（約
// -0.167）".
std::string approximatedText(const WrittenNumber& number);
// "(x, y)", followed by "（約 (x', y')）" where either has an approximation.
std::string pointText(const WrittenNumber& x, const WrittenNumber& y);
