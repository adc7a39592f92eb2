#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window made full screen on Weston at the README's
150 % launch: the built program, with QT_SCALE_FACTOR=1.5, as a native
Wayland client of a Weston whose 1280 × 1024 output (a size that is no whole
number of scaled pixels: 1024 / 1.5 = 682.67) is shown in a window on a
private Xvfb server, whose keyboard drives Weston's own keys.

    e2e_weston_scaled_states.py PROGRAM

Weston ends a client whose full-screen window geometry is larger than the
screen. After Super+Shift+F the program still runs, the window geometry it
sets is no larger than the size Weston configured, the output shows the
window drawn whole (its background at the far corners, no block of it
black), and after the same keys the window is back at its design size in
device pixels and still runs.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_titlebar import window_geometry_size  # noqa: E402
from e2e_wayland import client_requests  # noqa: E402
from e2e_weston_states import configured_size, read, weston_on_x  # noqa: E402
from e2e_window import WINDOW_H, WINDOW_W, check, wait_for  # noqa: E402
from windowstates import Screen, black_blocks, check_running, check_soon, run_states_test  # noqa: E402
from xsession import kill  # noqa: E402

SCALE = 1.5
OUTPUT_W, OUTPUT_H = 1280, 1024
# Room around Weston's window on the X screen, for the pointer to enter it.
SCREEN_W, SCREEN_H = OUTPUT_W + 24, OUTPUT_H + 24
# The window's own background, as the form's palette gives it, within the
# tolerance of the screenshot.
BACKGROUND_TOLERANCE = 24


def near(color, other):
    return all(abs(a - b) <= BACKGROUND_TOLERANCE for a, b in zip(color, other))


def check_full_screen(shot, proc, log, when):
    if not check_running(proc, when):
        return
    told, given = window_geometry_size(client_requests(log)), configured_size(read(log))
    check(told and given and told[0] <= given[0] and told[1] <= given[1],
          f"{when}: the window geometry {told} exceeds Weston's full screen {given}")
    # The window's background fills the screen beyond the layout, which at
    # 1.5 covers 1244 × 774 device pixels from the top-left corner.
    layout_w, layout_h = round(WINDOW_W * SCALE), round(WINDOW_H * SCALE)
    background = shot.pixel(layout_w + 10, 10)
    corners = [(OUTPUT_W - 8, 8), (8, OUTPUT_H - 8), (OUTPUT_W - 8, OUTPUT_H - 8),
               (layout_w + 10, OUTPUT_H - 8)]
    wrong = [(p, shot.pixel(*p)) for p in corners if not near(shot.pixel(*p), background)]
    check(sum(background) > 3 * 150 and not wrong,
          f"{when}: the screen is not the window's background {background} at {wrong}")
    blocks = black_blocks(shot, 0, 0, OUTPUT_W, OUTPUT_H)
    check(not blocks, f"{when}: {len(blocks)} black blocks on the screen, the first at {blocks[:5]}")


def run(program, x, weston, log):
    env = weston.env()
    env.update(WAYLAND_DEBUG="client", QT_SCALE_FACTOR=str(SCALE))
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        wait_for(lambda: window_geometry_size(client_requests(log)), 30, "the window on Weston")
        start = window_geometry_size(client_requests(log))
        x.run("xdotool", "mousemove", str(SCREEN_W - 2), str(SCREEN_H - 2))
        x.run("xdotool", "mousemove", str(OUTPUT_W - 2), str(OUTPUT_H - 2))
        screen = Screen(x.screenshot)
        screen.settled("the window at its size")
        press = lambda: x.run("xdotool", "key", "super+shift+f")  # noqa: E731
        shot = screen.after(press, "the window full screen")
        check_soon(lambda: proc.poll() is not None
                   or window_geometry_size(client_requests(log))[0] > WINDOW_W * SCALE,
                   lambda: "full screen: the window never took Weston's size")
        shot = screen.settled("the window full screen")
        check_full_screen(shot, proc, log, "full screen")
        if proc.poll() is not None:
            return
        screen.after(press, "the window back from full screen")
        if check_running(proc, "back from full screen"):
            check_soon(lambda: window_geometry_size(client_requests(log)) == start,
                       lambda: f"back from full screen: the window geometry"
                               f" {window_geometry_size(client_requests(log))}, at the start {start}")
    finally:
        kill(proc)


def main():
    program = sys.argv[1]
    return run_states_test("Weston at 1.5",
                           lambda: weston_on_x((SCREEN_W, SCREEN_H), (OUTPUT_W, OUTPUT_H)),
                           lambda weston, log: run(program, weston.x, weston, log))


if __name__ == "__main__":
    sys.exit(main())
