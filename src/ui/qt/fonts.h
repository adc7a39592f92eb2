// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

// The window's fonts. The faces it asks for are the Japanese Windows ones;
// where they are not installed, the metric-compatible IPA faces stand in, then
// any other Japanese face, so no caption shows as empty boxes.
namespace fonts {

inline const QString Gothic = QStringLiteral("ＭＳ ゴシック");
inline const QString PGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Registers the stand-ins for the two faces. Call before the first widget
// that uses them is created; calling it again does nothing.
void installSubstitutions();

QFont windowFont();  // every control without a font of its own
QFont f1();          // "ＭＳ ゴシック" 9.75 pt bold: the formula labels
QFont f2();          // "ＭＳ Ｐゴシック" 9.75 pt: the coefficient boxes
QFont f3();          // "ＭＳ ゴシック" 9 pt bold: the exponents

}  // namespace fonts
