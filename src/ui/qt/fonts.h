// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// The window's fonts. The form asks for the Japanese Windows faces
// "ＭＳ ゴシック" and "ＭＳ Ｐゴシック"; where they are not installed, the
// metric-compatible IPA faces stand in, then any other Japanese face, so no
// caption shows as empty boxes.
namespace fonts {

// Registers the installed stand-ins for the two faces. Call before the
// first widget that uses them is created; calling it again does nothing.
void installSubstitutions();

// A form's font holds whole points only. A control whose size has a
// fraction (the formula labels and the coefficient boxes: 9.75 pt) carries
// it in the dynamic property "pointSizeF"; this gives every such control
// under form its font at that size.
void applyPointSizes(QWidget& form);

}  // namespace fonts
