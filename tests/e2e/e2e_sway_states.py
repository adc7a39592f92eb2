#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window in the states sway imposes: the built
program as a native Wayland client of a private headless sway, driven
through swaymsg.

    e2e_sway_states.py PROGRAM PLOTMAPPING APP_ID

At the start the window floats at its design size, as sway floats a window
of one size. Made full screen, it takes the whole output, the designed
layout whole at its top-left corner on the window's own background; back
from full screen it floats at its design size again. Given a size of 400 ×
300, which sway forces on it, it keeps its design size: the window geometry
it tells sway stays the design size. sway before 1.9 draws its frame 400
wide around the whole layout; from 1.9 on sway shows a window only within
the frame it gives it, here the top-left part of the layout. The
program runs on throughout, and no control is left black.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_titlebar import window_geometry_size  # noqa: E402
from e2e_wayland import client_requests  # noqa: E402
from e2e_window import check, plot_mapping, wait_for  # noqa: E402
from swaysession import Sway  # noqa: E402
from windowstates import (DESIGN_H, DESIGN_W, Screen, black_blocks,  # noqa: E402
                          check_background_beyond, check_layout_whole, check_running, check_soon,
                          layout_origin, run_states_test)
from xsession import kill  # noqa: E402

OUTPUT_W, OUTPUT_H = 1280, 1024
FORCED = (400, 300)
# From this version on sway clips a floating window to its frame.
CLIPPING_SWAY = (1, 9)


def floating_size(node):
    """The size of a floating window, or None."""
    return node and node["floating"] and (node["window_rect"]["width"], node["window_rect"]["height"])


def check_floating_at_design_size(sway, app_id, when):
    return check_soon(lambda: floating_size(sway.window(app_id)) == (DESIGN_W, DESIGN_H),
                      lambda: f"{when}: the window floats at {floating_size(sway.window(app_id))},"
                              " want its design size")


def check_shown_part(shot, node, when):
    """No block black in what sway shows of the window: its content
    rectangle within its frame."""
    left = node["rect"]["x"] + node["window_rect"]["x"]
    top = node["rect"]["y"] + node["window_rect"]["y"]
    blocks = black_blocks(shot, left, top, node["window_rect"]["width"],
                          node["window_rect"]["height"])
    check(not blocks, f"{when}: {len(blocks)} black blocks in the window, the first at"
                      f" {[(x - left, y - top) for x, y in blocks[:5]]} from its corner")


def run(program, mapping, app_id, sway, log):
    env = sway.env()
    env["WAYLAND_DEBUG"] = "client"
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        wait_for(lambda: layout_origin(sway.screenshot()), 30, "the window on sway's output")
        screen = Screen(sway.screenshot)
        check_floating_at_design_size(sway, app_id, "at the start")
        check_layout_whole(screen.settled("the window at the start"), mapping, "at the start")

        def command(*args):
            return lambda: sway.command(f"[app_id={app_id}]", *args)

        shot = screen.after(command("fullscreen", "enable"), "the window full screen")
        if not check_running(proc, "full screen"):
            return
        origin = check_layout_whole(shot, mapping, "full screen")
        if check(origin == (0, 0), f"full screen: the layout at {origin}, not at the output's corner"):
            check_background_beyond(shot, origin, OUTPUT_W, OUTPUT_H, "full screen")

        shot = screen.after(command("fullscreen", "disable"), "the window back from full screen")
        if not check_running(proc, "back from full screen"):
            return
        if check_floating_at_design_size(sway, app_id, "back from full screen"):
            shot = screen.settled("the window back from full screen")
        check_layout_whole(shot, mapping, "back from full screen")

        shot = screen.after(command("resize", "set", *map(str, FORCED)), "the window given 400 × 300")
        if not check_running(proc, "given 400 × 300"):
            return
        told = window_geometry_size(client_requests(log))
        check(told == (DESIGN_W, DESIGN_H), f"given 400 × 300: the window tells sway the size {told}")
        if sway.version() < CLIPPING_SWAY:
            check_layout_whole(shot, mapping, "given 400 × 300")
        else:
            check_shown_part(shot, sway.window(app_id), "given 400 × 300")
    finally:
        kill(proc)


def main():
    program, mapping, app_id = sys.argv[1], plot_mapping(sys.argv[2]), sys.argv[3]
    return run_states_test("sway", lambda: Sway(OUTPUT_W, OUTPUT_H),
                           lambda sway, log: run(program, mapping, app_id, sway, log))


if __name__ == "__main__":
    sys.exit(main())
