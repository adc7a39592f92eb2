// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWindow;

// Tells an X11 window manager, through the Motif hints that most of them
// read, that the window can be moved and closed but not resized, maximised
// or minimised, with a border, a title and the window menu and no resize
// handles. Qt always writes these hints with resizing allowed, whatever the
// window's flags; this writes them again, before the window is mapped. Does
// nothing outside X11.
void tellX11FixedWindow(QWindow& window);
