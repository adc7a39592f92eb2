// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Controls;

// The domain [x0, x1] as the controls hold it at this moment: the two ends
// read from the domain end boxes through readNumber, and whether it is in
// force (its check box ticked). Nothing is kept: every use reads the
// controls afresh. The ends are read whether or not the domain is in force,
// and are used as they stand (x0 > x1 is a domain no x lies in).
struct Domain {
    double x0 = 0;
    double x1 = 0;
    bool inForce = false;

    // Whether x lies in the closed interval [x0, x1].
    bool contains(double x) const { return x0 <= x && x <= x1; }
};

Domain readDomain(const Controls& controls);
