// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <string>

// The texts of exact numbers as a student reads them. No number carries a
// leading blank, and none carries a residue of the double arithmetic.

// "3", "-12", "0.49", "-3.9": a decimal where v terminates in at most 15
// significant digits, otherwise the reduced fraction.
std::string exactText(const mpq_class& v);

// Whether exactText writes v as a fraction (a caller then adds the
// approximation beside it).
bool isWrittenAsFraction(const mpq_class& v);

// A short decimal of v, rounded to 3 significant digits: "1.59", "-0.167",
// "4.41".
std::string approximateText(const mpq_class& v);

// One irrational root center + sign·coefficient·√radicand, sign +1 or -1:
// "3 - √2", "3 + √2", and over a common denominator where center or
// coefficient is a fraction, such as (-1 + √5)/2 in the fraction notation.
std::string surdText(const mpq_class& center, const mpq_class& coefficient,
                     const mpz_class& radicand, int sign);

// Both roots center ± coefficient·√radicand: "3 ± √2", (-1 ± √5)/2 in the
// fraction notation.
std::string plusMinusSurdText(const mpq_class& center, const mpq_class& coefficient,
                              const mpz_class& radicand);
