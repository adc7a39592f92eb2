#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window in the states mutter, GNOME's compositor,
imposes: the built program as a native Wayland client of a mutter nested
in a window on a private Xvfb server, whose keyboard and pointer drive
mutter's keys and the title bar that Qt draws.

    e2e_mutter_states.py PROGRAM PLOTMAPPING

mutter refuses to maximise a window of one size from its keys, and to make
it full screen: the window keeps its size. The maximise button of Qt's
title bar maximises it all the same: the window takes mutter's whole
output, the designed layout whole at the client area's top-left corner
with no control left black and the window's background around it. From
there mutter's key makes it full screen, and back, with the same layout;
the restore button brings the window back to its design size, which it
tells the compositor again, whole on mutter's output.
"""

import contextlib
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_titlebar import one_size_told, size_hints, window_geometry_size  # noqa: E402
from e2e_wayland import client_requests  # noqa: E402
from e2e_window import check, plot_mapping, wait_for  # noqa: E402
from muttersession import Mutter  # noqa: E402
from windowstates import (DESIGN_W, Screen, check_background_beyond,  # noqa: E402
                          check_layout_whole, check_running, check_soon, layout_origin,
                          run_states_test)
from xsession import Xvfb, kill  # noqa: E402

SCREEN_W, SCREEN_H = 1280, 1024
OUTPUT_W, OUTPUT_H = 1200, 900
# mutter binds no key to full screen by default; GNOME users may.
FULLSCREEN_KEYS = ("<Super>f", "super+f")
REFUSED = [("maximise", "super+Up"), ("full screen", FULLSCREEN_KEYS[1])]
# Where the middle of the maximise (or restore) button of Qt's title bar
# is, from the client area's top-right corner: the buttons, 18 pixels wide
# and 5 apart, end over the client area's right edge, close rightmost, in
# the middle of a title bar 30 pixels high.
BUTTON_FROM_RIGHT = 18 + 5 + 18 // 2
BUTTON_ABOVE = 30 // 2
# The Linux key code of Tab in a wl_keyboard.key event, pressed.
TAB_PRESSED = re.compile(r"wl_keyboard[@#]\d+\.key\(\d+, \d+, 15, 1\)")


def read(log):
    log.seek(0)
    return log.read().decode(errors="replace")


class Pointer:
    """The X server's pointer over mutter's output. mutter's nested
    backend tells its clients where the pointer is when it enters the
    output, not always where it moves inside; so the pointer leaves the
    output first and comes in where it is wanted."""

    def __init__(self, x):
        self.x = x

    def enter(self, at):
        self.x.run("xdotool", "mousemove", str(SCREEN_W - 2), str(SCREEN_H - 2))
        self.x.run("xdotool", "mousemove", *map(str, at))

    def rest(self):
        """In the output's corner, clear of the window, where the keys go
        to mutter."""
        self.enter((OUTPUT_W - 2, OUTPUT_H - 2))

    def click(self, at):
        self.enter(at)
        self.x.run("xdotool", "click", "1")
        self.rest()


def button_of(origin, client_width):
    return origin[0] + client_width - BUTTON_FROM_RIGHT, origin[1] - BUTTON_ABOVE


def check_refused(x, proc, log, start_geometry):
    """mutter's keys leave a window of one size as it is: each key is over
    once the Tab pressed after it has reached the program."""
    for name, keys in REFUSED:
        tabs = len(TAB_PRESSED.findall(read(log)))
        x.run("xdotool", "key", keys, "Tab")
        wait_for(lambda: len(TAB_PRESSED.findall(read(log))) > tabs, 20, f"Tab after {keys}")
        if check_running(proc, f"{name} refused"):
            geometry = window_geometry_size(client_requests(log))
            check(geometry == start_geometry, f"{name} refused: the window's geometry {geometry},"
                                              f" at the start {start_geometry}")


def check_output_filled(screen, log, mapping, name):
    """The window has taken the whole output; returns the settled
    screenshot's layout corner, or None."""
    if check_soon(lambda: window_geometry_size(client_requests(log)) == (OUTPUT_W, OUTPUT_H),
                  lambda: f"{name}: the window's geometry {window_geometry_size(client_requests(log))},"
                          f" mutter's output {(OUTPUT_W, OUTPUT_H)}"):
        screen.settled(f"the window {name}")
    origin = check_layout_whole(screen.last, mapping, name)
    if origin:
        check_background_beyond(screen.last, origin, OUTPUT_W, OUTPUT_H, name)
    return origin


def run(program, mapping, x, mutter, log):
    env = mutter.env()
    env["WAYLAND_DEBUG"] = "client"
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    pointer = Pointer(x)
    try:
        origin = wait_for(lambda: layout_origin(x.screenshot()), 30, "the window on mutter's output")
        start_geometry = window_geometry_size(client_requests(log))
        pointer.rest()
        check_refused(x, proc, log, start_geometry)
        screen = Screen(x.screenshot)

        screen.after(lambda: pointer.click(button_of(origin, DESIGN_W)), "the window maximised")
        if not check_running(proc, "maximised"):
            return
        maximised = check_output_filled(screen, log, mapping, "maximised")

        def press(keys):
            return lambda: x.run("xdotool", "key", keys)

        for name in ("full screen", "maximised again"):
            screen.after(press(FULLSCREEN_KEYS[1]), f"the window {name}")
            if not check_running(proc, name):
                return
            check_output_filled(screen, log, mapping, name)
        if not maximised:
            return

        client_width = OUTPUT_W - (start_geometry[0] - DESIGN_W)
        shot = screen.after(lambda: pointer.click(button_of(maximised, client_width)),
                            "the window restored")
        if not check_running(proc, "restored"):
            return

        # Qt 6.4 tells the client area's size, Qt 6.8 the window geometry's
        # around it, with the title bar Qt draws.
        def design_size_back():
            requests = client_requests(log)
            geometry = window_geometry_size(requests)
            return one_size_told(size_hints(requests), geometry) and geometry == start_geometry

        if check_soon(design_size_back,
                      lambda: f"restored: the window tells the sizes {size_hints(client_requests(log))},"
                              f" its geometry {window_geometry_size(client_requests(log))},"
                              f" at the start {start_geometry}"):
            shot = screen.settled("the window restored")
        # Whole on mutter's output, not only on the X screen around it.
        check_layout_whole(shot.crop(0, 0, OUTPUT_W, OUTPUT_H), mapping, "restored")
    finally:
        kill(proc)


def main():
    program, mapping = sys.argv[1], plot_mapping(sys.argv[2])

    @contextlib.contextmanager
    def mutter_on_x():
        with Xvfb(SCREEN_W, SCREEN_H) as x, \
                Mutter(x.display, OUTPUT_W, OUTPUT_H,
                       keybindings={"toggle-fullscreen": FULLSCREEN_KEYS[0]}) as mutter:
            mutter.x = x
            yield mutter

    return run_states_test("mutter", mutter_on_x,
                           lambda mutter, log: run(program, mapping, mutter.x, mutter, log))


if __name__ == "__main__":
    sys.exit(main())
