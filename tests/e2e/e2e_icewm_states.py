#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window under icewm, an X11 window manager that
obeys an outside request to resize a window whose smallest and largest sizes
are equal unless its Motif hints forbid resizing: the built program on a
private Xvfb server, resized as a user's tool resizes it (wmctrl -e
0,50,50,400,300).

    e2e_icewm_states.py PROGRAM PLOTMAPPING

The window's Motif hints allow moving and closing only, with no resize
handles, maximise or minimise button. After the request the window is at
its design size (icewm refused the request, or the window asked for its
size again and icewm granted it), the designed layout whole at its top-left
corner with no control left black, the program still running, and the
window still tells the one size it has (smallest and largest sizes equal in
WM_NORMAL_HINTS).
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_window import CAPTION, check, plot_mapping, wait_for  # noqa: E402
from windowstates import (DESIGN_H, DESIGN_W, Screen,  # noqa: E402
                          check_layout_whole, check_one_size_told, check_running, check_soon,
                          layout_origin, run_states_test, x11_desktop)
from xsession import kill  # noqa: E402

SCREEN_W, SCREEN_H = 1280, 1024
FORCED = (400, 300)


# The Motif hints' functions and decorations, as Motif's MwmUtil.h defines
# them.
MOTIF_FUNCTIONS = {"resize": 0x2, "move": 0x4, "minimise": 0x8, "maximise": 0x10, "close": 0x20}
MOTIF_DECORATIONS = {"resize handles": 0x4, "minimise button": 0x20, "maximise button": 0x40}


def motif_hints(x, window):
    """The flags, functions and decorations of the window's Motif hints."""
    text = x.run("xprop", "-id", str(window), "_MOTIF_WM_HINTS")
    values = [int(v, 16) for v in text.split("=", 1)[1].split(",")] if "=" in text else []
    return values[:3]


def check_motif_hints(x, window):
    flags, functions, decorations = (motif_hints(x, window) + [0, 0, 0])[:3]
    allowed = {name for name, bit in MOTIF_FUNCTIONS.items() if flags & 1 and functions & bit}
    shown = {name for name, bit in MOTIF_DECORATIONS.items() if flags & 2 and decorations & bit}
    check(allowed == {"move", "close"} and not shown,
          f"the Motif hints allow {sorted(allowed)} and show {sorted(shown)}")


def run(program, mapping, x, log):
    proc = subprocess.Popen([program], env=x.env(), stdout=log, stderr=subprocess.STDOUT)
    try:
        window = x.find_window(CAPTION, alive=proc)
        wait_for(lambda: layout_origin(x.screenshot()), 30, "the window on the screen")
        check_soon(lambda: x.geometry_of(window)[2:] == (DESIGN_W, DESIGN_H),
                   lambda: f"at the start: the window is {x.geometry_of(window)}")
        check_motif_hints(x, window)
        screen = Screen(x.screenshot)
        width, height = FORCED
        shot = screen.after(lambda: x.run("wmctrl", "-i", "-r", str(window), "-e",
                                          f"0,50,50,{width},{height}"),
                            "the window at a forced size")
        if not check_running(proc, "a forced size"):
            return
        if check_soon(lambda: x.geometry_of(window)[2:] == (DESIGN_W, DESIGN_H),
                      lambda: f"after a forced size: the window is {x.geometry_of(window)}"):
            shot = screen.settled("the window back at its size")
        check_layout_whole(shot, mapping, "after a forced size")
        check_one_size_told(x, window, "after a forced size")
    finally:
        kill(proc)


def main():
    program, mapping = sys.argv[1], plot_mapping(sys.argv[2])
    return run_states_test('icewm',
                           lambda: x11_desktop(SCREEN_W, SCREEN_H, ['icewm'], 'icewm'),
                           lambda x, log: run(program, mapping, x, log))


if __name__ == "__main__":
    sys.exit(main())
