// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The value of the number at the start of a text, 0 when there is none. It
// never fails and does not depend on the process locale.
//  - Blanks (ASCII and the ideographic space) before the number are skipped.
//  - An optional sign: "-", "+", or their full-width forms and the minus sign.
//  - Digits with "." as the decimal point; full-width digits and the
//    full-width full stop are read as their ASCII forms. Digits may be absent
//    before the point. There is no digit grouping.
//  - An optional exponent, "e" or "E" with an optional sign and digits.
//  - Reading stops at the first character that cannot continue the number.
//  - The infinity sign "∞" (after the blanks and the sign) reads as an
//    infinity of that sign, so the texts formatNumber writes for infinities,
//    " ∞" and "-∞", read back as what they show.
//  - Any other text that does not begin with a number (after the blanks and
//    the sign) reads as 0: words of any kind ("nani", "Infinity", " NaN"),
//    symbols ("×") and the empty text.
//  - A number beyond the range of a double reads as an infinity of its sign,
//    one below it as zero of its sign.
double readNumber(std::string_view text);

// The text of a double, at most 15 significant digits, locale-independent.
//  - Negative values begin with "-", others with their first digit;
//    negative zero is written "0".
//  - Plain decimal notation, with a 0 before the point for values between -1
//    and 1 and whole numbers without a point, for magnitudes from 1e-15 up to
//    below 1e15 ("0.0000615", "-0.000000000000001"), so even a narrow box
//    shows a small value's leading zeros; an exponent form beyond ("1e+15",
//    "1.5e-16").
//  - Infinities are written "∞" and "-∞", and read back as such;
//    not-a-number is written "NaN", for display only: it holds no number,
//    so readNumber reads it as 0.
// Every text it writes for a value other than NaN reads back through
// readNumber as the value written.
std::string numberText(double value);

// The text of a double as the boxes show it: numberText with one blank
// before a value that is not negative (" 3", "-3", " 0", " ∞", " NaN"), so
// the digits of values of either sign line up.
std::string formatNumber(double value);

// The decimal places of the number as numberText writes it ("1.25": 2,
// "1.5e-16": 17), at most 20; 0 for a value that is not finite.
int decimalPlaces(double value);

// A value computed as the sum of two terms of either sign (a difference
// is a sum), rounded to the place of the 15th significant digit of the
// larger term: what the double arithmetic leaves of terms that cancel,
// such as 1.2 - 1.1 - 0.1, lies below that place and rounds away, so a
// decimal step that returns to 0 gives 0. A sum whose terms do not cancel
// keeps its 15 significant digits. Values that are not finite, and sums of
// terms that are not finite or all zero, are returned as they are; so is a
// sum near the largest double whose rounded decimal lies beyond it.
double roundSum(double sum, double term1, double term2);

// As above for a sum of three terms, rounded to the place of the 15th
// significant digit of the largest: f(x) = (a·x)·x + b·x + c.
double roundSum(double sum, double term1, double term2, double term3);

// formatNumber(roundSum(sum, term1, term2)): the text of a sum, without the
// residue of terms that cancel.
std::string formatSum(double sum, double term1, double term2);
