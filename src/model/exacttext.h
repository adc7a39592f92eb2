// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <string>
#include <string_view>

// The texts of exact numbers as a student reads them. No number carries a
// leading blank, and none carries a residue of the double arithmetic.

// The signs these texts are written with, each in this one place, chosen for
// what Orca and speech-dispatcher speak in Japanese: both minus signs are
// read マイナス, so the boxes' ASCII one serves; "√" is dropped unspoken,
// so the root is the word ルート; "±" is read プラスマイナス; "-1/6" is
// read as 1 スラッシュ 6, while "-6分の1" is read as the fraction it is.
namespace notation {
inline constexpr std::string_view MinusSign = "-";
inline constexpr std::string_view PlusSign = "+";
inline constexpr std::string_view RootSign = "\u30EB\u30FC\u30C8";  // ルート
inline constexpr std::string_view PlusMinusSign = "\u00B1";         // ±
// How a fraction is written: "6分の1" in the order Japanese reads it, or
// "1/6" with a slash (for written text only: it is not spoken as a fraction).
enum class FractionForm { Japanese, Slash };
inline constexpr FractionForm Fractions = FractionForm::Japanese;
inline constexpr std::string_view JapaneseFractionMark = "\u5206\u306E";  // 分の
inline constexpr std::string_view FractionSlash = "/";
}  // namespace notation

// "3", "-12", "0.49", "-3.9": a decimal where v terminates in at most 15
// significant digits (an integer always), otherwise the reduced fraction,
// such as "-6分の1".
std::string exactText(const mpq_class& v);

// Whether exactText writes v as a fraction (a caller then adds the
// approximation beside it).
bool isWrittenAsFraction(const mpq_class& v);

// A short decimal of v, rounded half away from zero to 3 significant
// digits, without trailing zeros: "1.59", "-0.167", "4.41", "0". Digits
// before the point are never rounded off: 1234.5 is "1235".
std::string approximateText(const mpq_class& v);

// approximateText of the irrational root center + sign·coefficient·√radicand,
// sign +1 or -1: "1.59" for 3 - √2.
std::string approximateSurdText(const mpq_class& center, const mpq_class& coefficient,
                                const mpz_class& radicand, int sign);

// One irrational root center + sign·coefficient·√radicand, sign +1 or -1,
// coefficient > 0: "3 - ルート2", "3 + 2ルート2", "-ルート3", and over the common
// denominator where center or coefficient is a fraction: "2分の(-1 + ルート5)",
// "-2分のルート5" (or "(-1 + ルート5)/2", "-ルート5/2" with slashes).
std::string surdText(const mpq_class& center, const mpq_class& coefficient,
                     const mpz_class& radicand, int sign);

// center and coefficient > 0 over their common denominator: center is
// numerator / denominator and coefficient rootFactor / denominator, as
// surdText writes a surd (and a Braille reading writes it too).
struct SurdOverDenominator {
    mpz_class numerator;   // of the center, with its sign
    mpz_class rootFactor;  // before the root, > 0
    mpz_class denominator;
};
SurdOverDenominator overCommonDenominator(const mpq_class& center, const mpq_class& coefficient);

// Both roots center ± coefficient·√radicand: "3 ± ルート2", "±ルート3",
// "2分の(-1 ± ルート5)" (or "(-1 ± ルート5)/2").
std::string plusMinusSurdText(const mpq_class& center, const mpq_class& coefficient,
                              const mpz_class& radicand);
