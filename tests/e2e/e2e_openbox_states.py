#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window in the states an X11 window manager
imposes: the built program under Openbox on a private Xvfb server, driven
through wmctrl as a desktop's own keys and menus drive it.

    e2e_openbox_states.py PROGRAM PLOTMAPPING

Openbox refuses to maximise a window of one size. Made full screen, the
window covers the screen, the designed layout whole at its top-left corner
on the window's own background, and back from full screen it has its
design size at its place again, which it tells again as its smallest and
largest sizes. The program runs on throughout, and no control is left
black.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_window import CAPTION, check, plot_mapping, wait_for  # noqa: E402
from windowstates import (DESIGN_H, DESIGN_W, Screen, check_background_beyond,  # noqa: E402
                          check_layout_whole, check_one_size_told, check_running, check_soon,
                          layout_origin, run_states_test, x11_desktop)
from xsession import kill  # noqa: E402

SCREEN_W, SCREEN_H = 1280, 1024
MAXIMISED = "maximized_vert,maximized_horz"


def run(program, mapping, x, log):
    proc = subprocess.Popen([program], env=x.env(), stdout=log, stderr=subprocess.STDOUT)
    try:
        window = x.find_window(CAPTION, alive=proc)
        wait_for(lambda: layout_origin(x.screenshot()), 30, "the window on the screen")
        start = x.geometry_of(window)
        check(start[2:] == (DESIGN_W, DESIGN_H), f"at the start: the window is {start}")
        screen = Screen(x.screenshot)

        def state(change, states):
            return lambda: x.run("wmctrl", "-i", "-r", str(window), "-b", f"{change},{states}")

        # Openbox handles the requests in order: the maximising, which it
        # refuses, is over once the screen shows the window full screen.
        state("add", MAXIMISED)()
        shot = screen.after(state("add", "fullscreen"), "the window full screen")
        if not check_running(proc, "full screen"):
            return
        full = (0, 0, SCREEN_W, SCREEN_H)
        if check_soon(lambda: x.geometry_of(window) == full,
                      lambda: f"full screen: the window is {x.geometry_of(window)}"):
            shot = screen.settled("the window full screen")
        origin = check_layout_whole(shot, mapping, "full screen")
        if origin:
            check_background_beyond(shot, origin, SCREEN_W, SCREEN_H, "full screen")

        shot = screen.after(state("remove", "fullscreen"), "the window back from full screen")
        if not check_running(proc, "back from full screen"):
            return
        if check_soon(lambda: x.geometry_of(window) == start,
                      lambda: f"back from full screen: the window is {x.geometry_of(window)},"
                              f" at the start {start}"):
            shot = screen.settled("the window back from full screen")
        check_layout_whole(shot, mapping, "back from full screen")
        check_one_size_told(x, window, "back from full screen")
        states = x.run("xprop", "-id", str(window), "_NET_WM_STATE")
        check("MAXIMIZED" not in states, f"a window of one size maximised: {states.strip()}")
    finally:
        kill(proc)


def main():
    program, mapping = sys.argv[1], plot_mapping(sys.argv[2])
    return run_states_test('Openbox',
                           lambda: x11_desktop(SCREEN_W, SCREEN_H, ['openbox', '--sm-disable'], 'Openbox'),
                           lambda x, log: run(program, mapping, x, log))


if __name__ == "__main__":
    sys.exit(main())
