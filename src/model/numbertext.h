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
//  - A text that does not begin with a number (after the blanks and the sign)
//    reads as 0: words of any kind ("nani", "Infinity", " NaN"), symbols ("∞",
//    "×") and the empty text.
//  - A number beyond the range of a double reads as an infinity of its sign,
//    one below it as zero of its sign.
double readNumber(std::string_view text);

// The text of a double, at most 15 significant digits, locale-independent.
//  - Zero and positive values begin with one blank, negative ones with "-";
//    negative zero is written " 0".
//  - Plain decimal notation with a 0 before the point for values between -1
//    and 1; whole numbers without a point; an exponent form ("1e+15",
//    "1.5e-07") for magnitudes of 1e15 and above or below 1e-4.
//  - Infinities are written " ∞" and "-∞", not-a-number " NaN", for display
//    only: they hold no number, so readNumber reads them as 0.
// Every text it writes for a finite value reads back through readNumber as
// the value written.
std::string formatNumber(double value);

// A value computed as the sum of two terms of either sign, rounded to the
// place of the 15th significant digit of the larger term, so that what the
// double arithmetic leaves of terms that cancel becomes 0. Values that are
// not finite, and sums of terms that are not finite or both zero, are
// returned as they are.
double roundSum(double sum, double term1, double term2);

// formatNumber(roundSum(sum, term1, term2)).
std::string formatSum(double sum, double term1, double term2);
