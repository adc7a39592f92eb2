// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

// The look the window's colors were designed with: the Fusion style and
// its standard light palette, against which the layout's own colors (the
// black text of the general a and the vertex q box, the spin buttons' outlines and
// shadows) and the white plot read well. A desktop theme's palette, a dark
// one above all, would put that black text on dark boxes, so the program
// keeps this look whatever the theme.
namespace designedlook {

// Fusion's light standard palette: light gray window and buttons
// (239, 239, 239), white boxes, black text.
QPalette palette();

// Makes the application draw every control, menus and tool tips included,
// with the Fusion style and that palette. Call once the application exists.
void applyToApplication();

}  // namespace designedlook
