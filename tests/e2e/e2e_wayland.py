#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the built program as a native Wayland client, under a
private headless Weston.

    e2e_wayland.py PROGRAM PLOTMAPPING APP_ID

Starts the program as a Wayland desktop starts it (a Wayland socket, no X
display, no Qt platform chosen), checks that it opened its window through
the xdg-shell protocol with its caption and its application id, that the
compositor shows the grid, the axes and the parabola y = x², that a screen
reader finds the plot as an image whose description tells the curve, and
that a step of b through its spin button's action changes the spin button's
value and the plot's description to the new vertex; and that the program
ends with status 0 when its end button 終了 is pressed the way a screen
reader presses it. Everything is done through the controls' actions on the
AT-SPI accessibility bus, as Weston has no way to inject input. Where the
plot shows graph points, PLOTMAPPING (built beside the program) tells.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import ROLE_IMAGE, ROLE_SPIN_BUTTON, SessionBus  # noqa: E402
from e2e_window import (AREA_H, AREA_W, AXIS, CAPTION, CURVE, check, check_frame,  # noqa: E402
                        check_parabola, failures, plot_mapping, wait_for)
from westonsession import Weston  # noqa: E402
from xsession import kill  # noqa: E402

END_BUTTON = "終了"
PLOT = "グラフ"
B_SPIN = "一般形の係数 b のスピンボタン"
START_VERTEX = "頂点は点 (0, 0)、軸は直線 x = 0 です。"
# y = x² + 0.1x after one step of 0.1.
STEPPED_FUNCTION = "y = x2乗 + 0.1x のグラフは"
STEPPED_VERTEX = "頂点は点 (-0.05, -0.0025)、軸は直線 x = -0.05 です。"
# What the plot's axes leave on the screen at least: most of a line of gray
# pixels 20 graph units long, some 457 pixels at the window's size.
AXIS_PIXELS = 400
CURVE_PIXELS = 100


def client_requests(log):
    """The requests the program sent to the compositor, as WAYLAND_DEBUG
    logs them: lines like "[123.456]  -> xdg_toplevel@14.set_title(...)"
    (libwayland 1.23 writes xdg_toplevel#14 and may name the queue first)."""
    log.seek(0)
    text = log.read().decode(errors="replace")
    return [line.split("-> ", 1)[1] for line in text.splitlines() if " -> " in line]


def toplevel_string(requests, request):
    """The argument of the last xdg_toplevel request of this name."""
    pattern = re.compile(rf'^xdg_toplevel[@#]\d+\.{request}\("(.*)"\)$')
    values = [m.group(1) for m in map(pattern.match, requests) if m]
    return values[-1] if values else None


def program_messages(log):
    """What the program printed besides the protocol log."""
    log.seek(0)
    lines = log.read().decode(errors="replace").splitlines()
    return "\n".join(line for line in lines if not re.match(r"^\[\s*\d+\.\d+\]", line))


def plot_corner(shot):
    """The top left corner of the drawing area on a screenshot, placed by the
    crossing of the axes (the column and the row with the most axis-gray
    pixels), which is at the area's center, or None while no plot is shown."""
    if shot.data.count(bytes(CURVE)) < CURVE_PIXELS:
        return None
    columns = [sum(shot.pixel(x, y) == AXIS for y in range(shot.height)) for x in range(shot.width)]
    rows = [sum(shot.pixel(x, y) == AXIS for x in range(shot.width)) for y in range(shot.height)]
    axis_x = max(range(shot.width), key=columns.__getitem__)
    axis_y = max(range(shot.height), key=rows.__getitem__)
    if columns[axis_x] < AXIS_PIXELS or rows[axis_y] < AXIS_PIXELS:
        return None
    left, top = axis_x - AREA_W // 2, axis_y - AREA_H // 2
    if left < 0 or top < 0 or left + AREA_W > shot.width or top + AREA_H > shot.height:
        return None
    return left, top


def plot_on(shot):
    """The drawing area cut from a screenshot, or None while no plot is
    shown."""
    corner = plot_corner(shot)
    return shot.crop(*corner, AREA_W, AREA_H) if corner else None


def check_spoken_plot(bus, app):
    """The plot as a screen reader finds it, and b stepped through its spin
    button: the spin button's value and the plot's description follow."""
    plot = bus.find(app, PLOT, "graphic")
    check(bus.role_number_of(app, plot) == ROLE_IMAGE,
          f"the plot's role: {bus.role_number_of(app, plot)}, not an image")
    description = bus.description_of(app, plot)
    check(START_VERTEX in description, f"the plot's description at the start: {description!r}")
    spin = bus.find(app, B_SPIN, "spin box")
    check(bus.role_number_of(app, spin) == ROLE_SPIN_BUTTON,
          f"b's spin button's role: {bus.role_number_of(app, spin)}")
    check(bus.value_of(app, spin) == 0, f"b's spin button's value: {bus.value_of(app, spin)}")
    bus.do_action(app, spin, "Increase")
    told = wait_for(lambda: (lambda d: d if STEPPED_VERTEX in d else None)(
        bus.description_of(app, plot)), 20, "the plot's description after b was stepped")
    check(told.startswith(STEPPED_FUNCTION), f"the plot's description after the step: {told!r}")
    check(abs(bus.value_of(app, spin) - 0.1) < 1e-12,
          f"b's spin button's value after the step: {bus.value_of(app, spin)}")
    # Stepped without the focus, the spin button keeps its own description:
    # the first control to get the focus will tell the vertex.
    check(STEPPED_VERTEX not in bus.description_of(app, spin),
          f"b's spin button's description: {bus.description_of(app, spin)!r}")


def run(program, mapping, app_id, weston, bus, log):
    env = bus.env(weston.env())
    env.update(WAYLAND_DEBUG="client", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        app = bus.wait_for_application(alive=proc)
        area = wait_for(lambda: plot_on(weston.screenshot()), 30, "the plot on the compositor's output")
        check_frame(area, mapping, "under Weston")
        check_parabola(area, mapping, 1.0, "under Weston")

        # The window on the output is the program's own xdg-shell toplevel.
        requests = client_requests(log)
        check(toplevel_string(requests, "set_title") == CAPTION,
              f"no xdg-shell window captioned {CAPTION}: {toplevel_string(requests, 'set_title')!r}")
        check(toplevel_string(requests, "set_app_id") == app_id,
              f"the window's application id: {toplevel_string(requests, 'set_app_id')!r}")

        check_spoken_plot(bus, app)

        bus.do_action(app, bus.find(app, END_BUTTON, "push button"), "Press")
        try:
            status = proc.wait(timeout=20)
            check(status == 0, f"exit status {status}")
        except subprocess.TimeoutExpired:
            check(False, f"the program did not end when {END_BUTTON} was pressed")
    finally:
        kill(proc)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("plotmapping")
    parser.add_argument("app_id")
    args = parser.parse_args()
    mapping = plot_mapping(args.plotmapping)

    started = time.monotonic()
    with tempfile.TemporaryFile() as log:
        try:
            with Weston() as weston, SessionBus(weston.runtime_dir) as bus:
                try:
                    run(args.program, mapping, args.app_id, weston, bus, log)
                finally:
                    if failures:
                        print("Weston's log:\n" + weston.output())
        except RuntimeError as e:
            check(False, str(e))
        if failures and program_messages(log).strip():
            print("program output:\n" + program_messages(log))

    print(f"Wayland end-to-end test {'failed' if failures else 'passed'} "
          f"in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
