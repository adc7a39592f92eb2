// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/reading.h"

#include <gmpxx.h>

#include <string>

struct WrittenNumber;

// A number as a formula's reading writes it, appended to the reading: the
// markup where the number has one ("\frac{1}{6}", "0.49"), the exponent
// form in words, as it is read aloud ("2e+616": $2$ カケル $10$ ノ $616$
// ジョー), and ヤク (約) before a rounded number, as its print text has 約.

// The magnitude, without the sign, ヤク before it where it is rounded.
void appendMagnitude(Reading& reading, const WrittenNumber& number);
// The number with its sign: "-\frac{1}{6}", ヤク $-2$ カケル ….
void appendSigned(Reading& reading, const WrittenNumber& number);

// signedText's number, then its short decimal where it has
// one, as approximatedText writes it: "-\frac{1}{6}（ヤク $-0.167$）".
void appendApproximated(Reading& reading, const WrittenNumber& number);
// The point (x, y), then its short decimals where either has one, as
// pointText writes it: "$(3,-2)$", "$(\frac{1}{2},0)$ （ヤク $(0.5,0)$）".
void appendPoint(Reading& reading, const WrittenNumber& x, const WrittenNumber& y);

// "\frac{1}{6}": a fraction in the formula markup.
std::string fractionMarkup(const std::string& numerator, const std::string& denominator);

// A surd center + sign·coefficient·√radicand (sign +1 or -1, coefficient >
// 0) in the formula markup, as surdText writes it: "3-\sqrt{2}",
// "3+2\sqrt{2}", "-\sqrt{3}", "\frac{-1+\sqrt{5}}{2}", "-\frac{\sqrt{5}}{2}".
std::string surdMarkup(const mpq_class& center, const mpq_class& coefficient,
                       const mpz_class& radicand, int sign);
// Both roots center ± coefficient·√radicand, as plusMinusSurdText writes
// them: "3±\sqrt{2}", "±\sqrt{3}", "\frac{-1±\sqrt{5}}{2}".
std::string plusMinusSurdMarkup(const mpq_class& center, const mpq_class& coefficient,
                                const mpz_class& radicand);
