// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct DrawnCurve;

// The coefficients of both rows of a drawn curve as the boxes show them:
// the source row as read, the other row as the conversion wrote it, without
// the residue of terms that cancel (c of the general row, q of the vertex
// row). For a = 0 in the general row, p and q are not shown ("×").
struct ShownRows {
    double a = 0, b = 0, c = 0, p = 0, q = 0;
    bool vertexShown = true;
};

ShownRows shownRows(const DrawnCurve& curve);

// Whether the plot could not draw the curve: a source text beyond the range
// of a double, or, where exact arithmetic cannot carry the texts, a number
// of either row that a double cannot hold. No text is formatted to tell.
bool tooLargeToDraw(const DrawnCurve& curve);
