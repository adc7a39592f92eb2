// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/reading.h"

struct WrittenNumber;

// A number as a formula's reading writes it, appended to the reading: the
// markup where the number has one ("\frac{1}{6}", "0.49"), the exponent
// form in words, as it is read aloud ("2e+616": $2$ カケル $10$ ノ $616$
// ジョー), and ヤク (約) before a rounded number, as its print text has 約.

// The magnitude, without the sign, ヤク before it where it is rounded.
void appendMagnitude(Reading& reading, const WrittenNumber& number);
// The number with its sign: "-\frac{1}{6}", ヤク $-2$ カケル ….
void appendSigned(Reading& reading, const WrittenNumber& number);
