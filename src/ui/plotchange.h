// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a handler did to the plot, which every follower of the plot (its
// description, the audio trace, a Braille view) takes up once the handler
// has finished.
enum class PlotChange {
    Unchanged,  // nothing was drawn
    NewCurve,   // the background and the newest curve were drawn
    Cleared,    // the background alone was drawn and the trails emptied
};
