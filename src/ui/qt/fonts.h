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

// Finishes the fonts a form has set, on form and every control under it
// with a font of its own:
// - each asks for the face that stands in for the one it names, when that
//   one is not installed: a face that is not installed costs a failed match
//   and a query for fallbacks for every font made from it;
// - a control whose size has a fraction, which a form's font cannot hold
//   (the formula labels and the coefficient boxes: 9.75 pt), carries it in
//   the dynamic property "pointSizeF" and takes it here.
void finishFormFonts(QWidget& form);

}  // namespace fonts
