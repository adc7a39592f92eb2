// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct WindowState;

// Reads the source row of coefficient boxes (generalRowIsSource), stores the
// coefficients, computes the other form and writes it into the other row.
// The source row is never rewritten. A general
// form with a = 0 has no vertex: the vertex row then shows " 0", "×", "×"
// and coefficients.p, .q keep their values.
void updateCoefficients(WindowState& state);
