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
300, which sway forces on it, it keeps its design size and its layout
whole. The program runs on throughout, and no control is left black.
"""

import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_wayland import program_messages  # noqa: E402
from e2e_window import check, failures, plot_mapping, wait_for  # noqa: E402
from swaysession import Sway  # noqa: E402
from windowstates import (DESIGN_H, DESIGN_W, Screen, check_background_beyond,  # noqa: E402
                          check_layout_whole, check_running, check_soon, layout_origin)
from xsession import kill  # noqa: E402

OUTPUT_W, OUTPUT_H = 1280, 1024
FORCED = (400, 300)


def floating_size(node):
    """The size of a floating window, or None."""
    return node and node["floating"] and (node["window_rect"]["width"], node["window_rect"]["height"])


def check_floating_at_design_size(sway, app_id, when):
    return check_soon(lambda: floating_size(sway.window(app_id)) == (DESIGN_W, DESIGN_H),
                      lambda: f"{when}: the window floats at {floating_size(sway.window(app_id))},"
                              " want its design size")


def run(program, mapping, app_id, sway, log):
    proc = subprocess.Popen([program], env=sway.env(), stdout=log, stderr=subprocess.STDOUT)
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
        check_layout_whole(shot, mapping, "given 400 × 300")
        node = sway.window(app_id)
        kept = node and (node["geometry"]["width"], node["geometry"]["height"])
        check(kept == (DESIGN_W, DESIGN_H), f"given 400 × 300: the window's own size is {kept}")
    finally:
        kill(proc)


def main():
    program, mapping, app_id = sys.argv[1], plot_mapping(sys.argv[2]), sys.argv[3]
    started = time.monotonic()
    with tempfile.TemporaryFile() as log:
        try:
            with Sway(OUTPUT_W, OUTPUT_H) as sway:
                try:
                    run(program, mapping, app_id, sway, log)
                finally:
                    if failures:
                        print("sway's log:\n" + sway.output()[-3000:])
        except RuntimeError as e:
            check(False, str(e))
        if failures and program_messages(log).strip():
            print("program output:\n" + program_messages(log)[-3000:])
    print(f"sway states test {'failed' if failures else 'passed'} in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
