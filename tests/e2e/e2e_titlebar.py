#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the window's frame where no compositor draws one: the
built program as a native Wayland client under a private headless Weston,
which offers no server-side decoration, so that Qt draws the title bar.

    e2e_titlebar.py PROGRAM

Checks what the fixed window offers there, as under X11: it tells the
compositor a single size (its minimum and maximum sizes are equal, so the
compositor's resize grab gets nothing else: the form's size, the client area, from
Qt 6.4, and the window geometry around it, title bar and borders included,
from Qt 6.8, which measures them as xdg-shell does), it is shown at that
width, and its title bar ends in the close box, an ×, as its right-most
glyph. Prints the other glyphs of the title bar: the decoration that Qt 6.4
and 6.8 draw outside GNOME ("bradient") adds a minimise and a maximise
button to every window, whatever the window's flags.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_wayland import client_requests, plot_corner  # noqa: E402
from e2e_window import (AREA_X, AREA_Y, WINDOW_H, WINDOW_W, check, failures,  # noqa: E402
                        wait_for)
from westonsession import Weston  # noqa: E402
from xsession import stop  # noqa: E402

# A title bar's height, and the most its side borders may add to the width.
BAR_HEIGHTS = range(16, 61)
SIDE_BORDERS = 12
# How far a glyph's pixel differs from the bar (the sum over the channels),
# and the gap of blank columns that parts one glyph from the next.
INK = 60
GLYPH_GAP = 2


def differs(p, q, by):
    return sum(abs(a - b) for a, b in zip(p, q)) > by


def size_hints(requests):
    """The last minimum and maximum sizes the window asked for."""
    hints = {}
    pattern = re.compile(r"^xdg_toplevel[@#]\d+\.set_(min|max)_size\((\d+), (\d+)\)$")
    for match in filter(None, map(pattern.match, requests)):
        hints[match.group(1)] = (int(match.group(2)), int(match.group(3)))
    return hints


def window_geometry_size(requests):
    """The width and height of the last window geometry the window set."""
    pattern = re.compile(r"^xdg_surface[@#]\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)$")
    sizes = [(int(m.group(1)), int(m.group(2))) for m in map(pattern.match, requests) if m]
    return sizes[-1] if sizes else None


def one_size_told(hints, geometry):
    """Whether the minimum and maximum sizes are one size: the client area's
    or the window geometry's around it."""
    client_area = (WINDOW_W, WINDOW_H)
    framed = geometry is not None and geometry[0] >= WINDOW_W and geometry[1] > WINDOW_H
    return hints.get("min") == hints.get("max") and (
        hints.get("max") == client_area or (framed and hints.get("max") == geometry))


class TitleBar:
    """The band of one color directly above the window's client area, found
    from the client area's top left corner on the screenshot."""

    def __init__(self, shot, left, top):
        self.shot = shot
        probe_x = left + WINDOW_W // 4  # clear of the icon and the caption
        self.color = shot.pixel(probe_x, top - 2)
        y = top - 1
        while y > 0 and not differs(shot.pixel(probe_x, y - 1), self.color, INK):
            y -= 1
        self.top, self.bottom = y, top - 1
        row = top - 2
        x0 = x1 = probe_x
        while x0 > 0 and not differs(shot.pixel(x0 - 1, row), self.color, INK):
            x0 -= 1
        while x1 + 1 < shot.width and not differs(shot.pixel(x1 + 1, row), self.color, INK):
            x1 += 1
        self.left, self.right = x0, x1

    def inked(self, x, y):
        return differs(self.shot.pixel(x, y), self.color, INK)

    def glyphs(self, from_x, to_x):
        """The glyphs between the columns from_x and to_x, left to right, as
        bounding boxes (x, y, width, height)."""
        rows = range(self.top, self.bottom + 1)
        columns = [x for x in range(from_x, to_x + 1) if any(self.inked(x, y) for y in rows)]
        runs = []
        for x in columns:
            if runs and x - runs[-1][-1] <= GLYPH_GAP + 1:
                runs[-1].append(x)
            else:
                runs.append([x])
        boxes = []
        for run in runs:
            ys = [y for y in rows for x in run if self.inked(x, y)]
            boxes.append((run[0], min(ys), run[-1] - run[0] + 1, max(ys) - min(ys) + 1))
        return boxes

    def is_cross(self, box):
        """An ×: about square, ink along both diagonals, none at the middle
        of its top and of its left edge (where a box or a bar would have)."""
        x, y, w, h = box
        if not (6 <= w <= 30 and 6 <= h <= 30 and abs(w - h) <= 3):
            return False

        def near_ink(px, py):
            return any(self.inked(px + dx, py + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))

        steps = [0.15 + 0.7 * i / 8 for i in range(9)]
        diagonals = all(near_ink(x + round(t * (w - 1)), y + round(t * (h - 1)))
                        and near_ink(x + round(t * (w - 1)), y + round((1 - t) * (h - 1)))
                        for t in steps)
        return diagonals and not self.inked(x + w // 2, y) and not self.inked(x, y + h // 2)


def describe(bar, box):
    if bar.is_cross(box):
        return "an ×"
    return "a bar (minimise)" if box[3] <= 3 else "a square (maximise)" if abs(box[2] - box[3]) <= 3 \
        else f"a glyph of {box[2]} × {box[3]}"


def run(program, weston, log):
    env = weston.env()
    env["WAYLAND_DEBUG"] = "client"
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        shot = None

        def plotted():
            nonlocal shot
            shot = weston.screenshot()
            return plot_corner(shot)

        plot_x, plot_y = wait_for(plotted, 30, "the plot on the compositor's output")
        left, top = plot_x - AREA_X, plot_y - AREA_Y

        requests = client_requests(log)
        hints, geometry = size_hints(requests), window_geometry_size(requests)
        check(one_size_told(hints, geometry),
              f"the window's size hints are {hints}, its window geometry {geometry}; want minimum ="
              f" maximum = {WINDOW_W} × {WINDOW_H} or the window geometry around it")

        bar = TitleBar(shot, left, top)
        height, width = bar.bottom - bar.top + 1, bar.right - bar.left + 1
        check(height in BAR_HEIGHTS, f"no title bar above the window: a band {height} pixels high")
        check(bar.left <= left and bar.right >= left + WINDOW_W - 1 and width - WINDOW_W <= SIDE_BORDERS,
              f"the title bar spans x = {bar.left}..{bar.right}, the window {left}..{left + WINDOW_W - 1}")

        # The right quarter above the client area, clear of the caption and
        # of the bar's rounded corner on the side border.
        glyphs = bar.glyphs(left + 3 * WINDOW_W // 4, left + WINDOW_W - 1)
        if check(glyphs and bar.is_cross(glyphs[-1]),
                 f"the title bar does not end in a close box: glyphs {glyphs}"):
            others = [describe(bar, box) for box in glyphs[:-1]]
            print("the title bar ends in the close box" +
                  (f"; before it: {', '.join(others)}" if others else ", its only button"))
    finally:
        stop(proc)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    args = parser.parse_args()

    started = time.monotonic()
    with tempfile.TemporaryFile() as log:
        try:
            with Weston() as weston:
                try:
                    run(args.program, weston, log)
                finally:
                    if failures:
                        print("Weston's log:\n" + weston.output())
        except RuntimeError as e:
            check(False, str(e))

    print(f"title bar test {'failed' if failures else 'passed'} in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
