#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window in a tile narrower than its design: two
instances of the built program under i3, a tiling X11 window manager, on a
private Xvfb server, tiled side by side as a user tiles them (i3 floats a
window of one size until told otherwise: `floating disable`).

    e2e_i3_states.py PROGRAM PLOTMAPPING

i3 refuses the window's request for its design size in a tile, so the
window keeps the tile's size with its layout at its designed size and place,
scrollable. In the left tile: the plot is whole at the window's top-left
corner with y = x²; a coefficient box clicked takes typing (0.5 and Enter
draw y = 0.5x²); the keyboard focus moved to 終了, beyond the tile's edge,
scrolls the layout so that 終了 is in view; both programs run on.
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_wayland import AXIS_PIXELS  # noqa: E402
from e2e_window import (AREA_H, AREA_W, AREA_X, AREA_Y, AXIS, CAPTION, FORM, check,  # noqa: E402
                        check_frame, check_parabola, failures, plot_mapping, wait_for)
from windowstates import (DESIGN_W, Screen, X11WindowManager, check_running,  # noqa: E402
                          layout_origin)
from xsession import Xvfb, kill  # noqa: E402

SCREEN_W, SCREEN_H = 1280, 1024
CONFIG = "# i3 config file (v4)\nfont pango:monospace 8\n"


def axis_column(shot):
    """The column of the plot's vertical axis on the screenshot: the one
    with the most axis-gray pixels, or None where no column has enough."""
    columns = [sum(shot.pixel(x, y) == AXIS for y in range(shot.height)) for x in range(shot.width)]
    best = max(range(shot.width), key=columns.__getitem__)
    return best if columns[best] >= AXIS_PIXELS else None


def run(program, mapping, x, logs):
    procs = [subprocess.Popen([program], env=x.env(), stdout=log, stderr=subprocess.STDOUT)
             for log in logs]
    try:
        windows = wait_for(lambda: (lambda ids: ids if len(ids) == 2 else None)(
            x.run("xdotool", "search", "--onlyvisible", "--name", f"^{CAPTION}$",
                  check=False).split()),
            30, "the two windows")
        windows = [int(w) for w in windows]
        wait_for(lambda: layout_origin(x.screenshot()), 30, "a window on the screen")
        x.run("i3-msg", f'[title="^{CAPTION}$"] floating disable')
        wait_for(lambda: all(x.geometry_of(w)[2] < DESIGN_W for w in windows), 20,
                 "the windows tiled side by side")
        window = min(windows, key=lambda w: x.geometry_of(w)[0])
        left, top, width, height = x.geometry_of(window)
        screen = Screen(lambda: x.screenshot().crop(left, top, width, height))
        tile = screen.settled("the left tile")
        check(layout_origin(tile) == (0, 0),
              f"in a {width} × {height} tile: the layout at {layout_origin(tile)}, not at the corner")
        area = tile.crop(AREA_X, AREA_Y, AREA_W, AREA_H)
        check_frame(area, mapping, "in a tile")
        check_parabola(area, mapping, 1.0, "in a tile")

        bx, by, bw, bh = FORM.place("generalABox")
        x.click(left + bx + bw // 2, top + by + bh // 2)
        x.run("xdotool", "key", "ctrl+a")
        x.run("xdotool", "type", "0.5")
        tile = screen.after(lambda: x.run("xdotool", "key", "Return"), "y = 0.5x² in the tile")
        if check_running(procs[0], "typing in a tile") and check_running(procs[1], "typing in a tile"):
            check_parabola(tile.crop(AREA_X, AREA_Y, AREA_W, AREA_H), mapping, 0.5,
                           "typed in a tile")

        # 終了 comes before the box in the focus order.
        tile = screen.after(lambda: x.run("xdotool", "key", "shift+Tab"), "the layout scrolled")
        axis = axis_column(tile)
        if check(axis is not None, "focus on 終了: no plot axis in the tile"):
            offset = axis - (AREA_X + AREA_W // 2)
            ex, _, ew, _ = FORM.place("exitButton")
            check(0 <= offset + ex and offset + ex + ew <= width,
                  f"focus on 終了: the button at {offset + ex}..{offset + ex + ew},"
                  f" the tile 0..{width}")
        for proc in procs:
            check_running(proc, "at the end")
    finally:
        for proc in procs:
            kill(proc)


def main():
    program, mapping = sys.argv[1], plot_mapping(sys.argv[2])
    started = time.monotonic()
    with tempfile.TemporaryFile() as first, tempfile.TemporaryFile() as second, \
            tempfile.NamedTemporaryFile("w", suffix=".conf") as config:
        config.write(CONFIG)
        config.flush()
        try:
            with Xvfb(SCREEN_W, SCREEN_H) as x, X11WindowManager(x, ["i3", "-c", config.name], "i3"):
                run(program, mapping, x, [first, second])
        except RuntimeError as e:
            check(False, str(e))
        for log in (first, second):
            log.seek(0)
            output = log.read().decode(errors="replace").strip()
            if failures and output:
                print("program output:\n" + output[-3000:])
    print(f"i3 states test {'failed' if failures else 'passed'} in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
