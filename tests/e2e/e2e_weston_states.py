#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window in the states Weston imposes: the built
program as a native Wayland client of a Weston that shows its output in a
window on a private Xvfb server, whose keyboard drives Weston's own keys.

    e2e_weston_states.py PROGRAM PLOTMAPPING

Weston maximises a window (Super+Shift+M) and makes it full screen
(Super+Shift+F) whatever sizes it tells. For each state: the program still
runs, its window has taken Weston's size, the designed layout is whole at
the window's top-left corner with no control left black and the window's
background around it, and so it stays after a key (Tab) has made it paint
again; the same keys bring the window back to its design size, which it
tells the compositor again.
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
from westonsession import Weston  # noqa: E402
from windowstates import (Screen, check_background_beyond,  # noqa: E402
                          check_layout_whole, check_running, check_soon, layout_origin,
                          run_states_test)
from xsession import Xvfb, kill  # noqa: E402

SCREEN_W, SCREEN_H = 1024, 768
OUTPUT_W, OUTPUT_H = 1000, 740
# No on-screen keyboard over the window when a text box takes the focus.
CONFIG = "[input-method]\npath=\n"
STATES = [("maximised", "super+shift+m"), ("full screen", "super+shift+f")]


def configured_size(text):
    """The size of the last xdg_toplevel configure event the program got."""
    pattern = re.compile(r"xdg_toplevel[@#]\d+\.configure\((\d+), (\d+), array")
    sizes = [(int(m.group(1)), int(m.group(2))) for m in pattern.finditer(text)]
    return sizes[-1] if sizes else None


def read(log):
    log.seek(0)
    return log.read().decode(errors="replace")


def check_state(x, screen, proc, log, mapping, name, keys):
    def press(keys):
        return lambda: x.run("xdotool", "key", keys)

    shot = screen.after(press(keys), f"the window {name}")
    if not check_running(proc, name):
        return
    if check_soon(lambda: window_geometry_size(client_requests(log)) == configured_size(read(log)),
                  lambda: f"{name}: the window's geometry {window_geometry_size(client_requests(log))},"
                          f" Weston's size {configured_size(read(log))}"):
        shot = screen.settled(f"the window {name}")
    origin = check_layout_whole(shot, mapping, name)
    if origin:
        check_background_beyond(shot, origin, OUTPUT_W, OUTPUT_H, name)

    shot = screen.after(press("Tab"), f"a repaint after Tab, {name}")
    if check_running(proc, f"{name}, after Tab"):
        check_layout_whole(shot, mapping, f"{name}, after Tab")

    shot = screen.after(press(keys), f"the window back from {name}")
    if not check_running(proc, f"back from {name}"):
        return
    # Qt 6.4 tells the client area's size, Qt 6.8 the window geometry's
    # around it, with the title bar Qt draws.
    def design_size_told():
        requests = client_requests(log)
        return one_size_told(size_hints(requests), window_geometry_size(requests))

    if check_soon(design_size_told, lambda: f"back from {name}: the window tells the sizes"
                                            f" {size_hints(client_requests(log))}"):
        shot = screen.settled(f"the window back from {name}")
    check_layout_whole(shot, mapping, f"back from {name}")
    return window_geometry_size(client_requests(log))


def run(program, mapping, x, weston, log):
    env = weston.env()
    env["WAYLAND_DEBUG"] = "client"
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        wait_for(lambda: layout_origin(x.screenshot()), 30, "the window on Weston's output")
        start_geometry = window_geometry_size(client_requests(log))
        # Keys go to the X window under the pointer: Weston's, entered from
        # outside so that Weston sees the pointer come in, over its desktop.
        x.run("xdotool", "mousemove", str(SCREEN_W - 2), str(SCREEN_H - 2))
        x.run("xdotool", "mousemove", str(OUTPUT_W - 2), str(OUTPUT_H - 2))
        screen = Screen(x.screenshot)
        for name, keys in STATES:
            back = check_state(x, screen, proc, log, mapping, name, keys)
            if back is None:
                break
            check(back == start_geometry,
                  f"back from {name}: the window's geometry {back}, at the start {start_geometry}")
    finally:
        kill(proc)


@contextlib.contextmanager
def weston_on_x(screen, output):
    """Weston shown on a private X server of size screen, its output of size
    output; yields Weston, with the X server as its x."""
    with Xvfb(*screen) as x, Weston(*output, x_display=x.display, config=CONFIG) as weston:
        weston.x = x
        yield weston


def main():
    program, mapping = sys.argv[1], plot_mapping(sys.argv[2])
    return run_states_test("Weston",
                           lambda: weston_on_x((SCREEN_W, SCREEN_H), (OUTPUT_W, OUTPUT_H)),
                           lambda weston, log: run(program, mapping, weston.x, weston, log))


if __name__ == "__main__":
    sys.exit(main())
