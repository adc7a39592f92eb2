#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the built program under a private Xvfb server.

    e2e_window.py PROGRAM PLOTMAPPING [--save-screenshot FILE]

Starts the program, waits for its window by its caption, checks the grid,
the axes and the parabola y = x² on the screen, clicks the upper arrow of the
first coefficient's spin button with a real pointer event, checks that the
curve became y = 1.1x², closes the window as a window manager does, and
checks that the program exited with status 0. Where the plot shows graph
points, PLOTMAPPING (built beside the program) tells. With --save-screenshot
the window as first shown is saved too (the README's picture).
"""

import argparse
import json
import math
import os
import subprocess
import sys
import tempfile
import time
from typing import NamedTuple

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "support"))
from formvalues import Form  # noqa: E402
from xsession import Xvfb  # noqa: E402

CAPTION = "２次関数のグラフ"

# The window's client area and the drawing area, the plot inside its sunken
# border, as the form places them.
FORM = Form()
WINDOW_W, WINDOW_H = FORM.window_size()
AREA_X, AREA_Y, AREA_W, AREA_H = FORM.drawing_area()

# The general row's a spin button.
GENERAL_A_SPIN = FORM.place("generalASpin")

AXIS = (100, 100, 100)
CURVE = (0, 0, 200)

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)
    return condition


def bluish(p):
    """The curve's color or a smoothed edge of it over white or gray."""
    r, g, b = p
    return b >= 150 and b - max(r, g) >= 60


class PlotMapping(NamedTuple):
    """Where the plot shows graph points, in the drawing area's pixels: the
    graph origin and the length of a graph unit; graph y grows upward."""
    origin_x: float
    origin_y: float
    unit: float


def plot_mapping(tool):
    """The plot's mapping as the built tool prints it from the plot's own."""
    out = subprocess.run([tool], capture_output=True, text=True, check=True, timeout=60).stdout
    numbers = json.loads(out)
    return PlotMapping(*numbers["origin"], numbers["unit"])


def gray_count_column(area, x, rows):
    return sum(area.pixel(x, y) == AXIS for y in rows)


def gray_count_row(area, y, cols):
    return sum(area.pixel(x, y) == AXIS for x in cols)


def check_frame(area, mapping, when):
    """The axes cross at the graph origin and reach ±10 units; the dotted grid
    lines stand one unit apart and nothing gray lies between them."""
    rows, cols = range(AREA_H), range(AREA_W)
    col_counts = [gray_count_column(area, x, rows) for x in cols]
    row_counts = [gray_count_row(area, y, cols) for y in rows]
    axis_x = max(cols, key=lambda x: col_counts[x])
    axis_y = max(rows, key=lambda y: row_counts[y])
    check(abs(axis_x + 0.5 - mapping.origin_x) <= 1.5, f"{when}: vertical axis at column {axis_x}")
    check(abs(axis_y + 0.5 - mapping.origin_y) <= 1.5, f"{when}: horizontal axis at row {axis_y}")

    ys = [y for y in rows if area.pixel(axis_x, y) == AXIS]
    xs = [x for x in cols if area.pixel(x, axis_y) == AXIS]
    for name, got, center in (("top", ys[0], mapping.origin_y - 10 * mapping.unit), ("bottom", ys[-1], mapping.origin_y + 10 * mapping.unit),
                              ("left", xs[0], mapping.origin_x - 10 * mapping.unit), ("right", xs[-1], mapping.origin_x + 10 * mapping.unit)):
        check(abs(got + 0.5 - center) <= 2, f"{when}: the axes' {name} end at {got}, want {center:.1f}")

    for k in [k for k in range(-9, 10) if k != 0]:
        for name, counts, center in (("column", col_counts, mapping.origin_x), ("row", row_counts, mapping.origin_y)):
            at = center + k * mapping.unit
            line = max(counts[int(at) + d] for d in (-1, 0, 1))
            between = counts[int(at + 0.5 * mapping.unit)]
            check(line >= 80, f"{when}: no grid {name} at {k} units ({line} gray pixels)")
            check(between < 40, f"{when}: gray between the grid {name}s at {k}.5 units ({between} pixels)")


def check_parabola(area, mapping, a, when):
    """Every pixel of the curve's color lies on y = a·x², and the curve is
    there at x = -3..3 at the height it must have."""
    exact = 0
    stray = []
    for y in range(AREA_H):
        for x in range(AREA_W):
            p = area.pixel(x, y)
            if not bluish(p):
                continue
            exact += p == CURVE
            gx = (x + 0.5 - mapping.origin_x) / mapping.unit
            want = mapping.origin_y - a * gx * gx * mapping.unit
            slope = 2 * abs(a * gx)
            if abs(y + 0.5 - want) > 2.5 + 1.5 * slope:
                stray.append((x, y))
    check(exact >= 100, f"{when}: only {exact} pixels of the curve color {CURVE}")
    check(not stray, f"{when}: {len(stray)} curve pixels off y = {a}x², e.g. {stray[:5]}")

    for gx in range(-3, 4):
        col = int(mapping.origin_x + gx * mapping.unit)
        ys = [y for y in range(AREA_H) if bluish(area.pixel(col, y))]
        if not check(ys, f"{when}: no curve in the column of x = {gx}"):
            continue
        want = mapping.origin_y - a * gx * gx * mapping.unit
        mean = sum(ys) / len(ys) + 0.5
        check(abs(mean - want) <= 3, f"{when}: at x = {gx} the curve is at row {mean:.1f}, want {want:.1f}")


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise RuntimeError(f"timed out waiting for {what}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("plotmapping")
    parser.add_argument("--save-screenshot")
    args = parser.parse_args()
    mapping = plot_mapping(args.plotmapping)

    with Xvfb() as x, tempfile.TemporaryFile() as log:
        proc = subprocess.Popen([args.program], env=x.env(), stdout=log, stderr=subprocess.STDOUT)
        try:
            window = x.find_window(CAPTION, alive=proc)
            wx, wy, ww, wh = x.geometry_of(window)
            check((ww, wh) == (WINDOW_W, WINDOW_H),
                  f"client area {ww} × {wh}")

            def area():
                return x.screenshot().crop(wx + AREA_X, wy + AREA_Y, AREA_W, AREA_H)

            def painted():
                shot = area()
                column = int(mapping.origin_x)
                return shot if sum(shot.pixel(column + d, y) == AXIS
                                   for d in (-1, 0, 1) for y in range(AREA_H)) > 300 else None

            before = wait_for(painted, 30, "the first picture")
            # The border just outside the drawing area is not the plot's white.
            shot = x.screenshot()
            check(shot.pixel(wx + AREA_X - 1, wy + AREA_Y + 100) != (255, 255, 255),
                  "no sunken border left of the drawing area")
            check_frame(before, mapping, "at start")
            check_parabola(before, mapping, 1.0, "at start")
            if args.save_screenshot:
                x.save_window(window, args.save_screenshot)
                print("saved", args.save_screenshot)

            # The upper half of the a spin button: a press steps a up by 0.1.
            sx, sy, sw, sh = GENERAL_A_SPIN
            x.click(wx + int(sx + sw / 2), wy + int(sy + sh / 4))
            # Wait until the picture has changed and two screenshots in a row
            # agree, so that a repaint still under way is not judged.
            last = [before]

            def changed_and_settled():
                shot = area()
                settled = shot.data != before.data and shot.data == last[0].data
                last[0] = shot
                return shot if settled else None

            after = wait_for(changed_and_settled, 10, "the picture to change after the click")
            check_frame(after, mapping, "after the click")
            check_parabola(after, mapping, 1.1, "after the click")

            x.close_window(window)
            try:
                status = proc.wait(timeout=20)
                check(status == 0, f"exit status {status}")
            except subprocess.TimeoutExpired:
                check(False, "the program did not end when its window was closed")
        except RuntimeError as e:
            check(False, str(e))
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            log.seek(0)
            output = log.read().decode(errors="replace").strip()
            if output and failures:
                print("program output:\n" + output)

    print("end-to-end test", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
