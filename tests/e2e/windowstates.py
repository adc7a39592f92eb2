# SPDX-License-Identifier: GPL-3.0-or-later
"""What a desktop's states leave of the window on a screenshot: the
designed layout whole at the window's top-left corner, no control left
black, and the window's own background around it where the desktop gave
the window more room. Shared by the tests that drive Weston, sway and
Openbox. Standard library only."""

import contextlib
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_wayland import plot_corner  # noqa: E402
from e2e_window import (AREA_H, AREA_W, AREA_X, AREA_Y, FORM, WINDOW_H, WINDOW_W,  # noqa: E402
                        check, check_frame, check_parabola, wait_for)

# The designed layout: the window's client area at the form's size.
DESIGN_W, DESIGN_H = WINDOW_W, WINDOW_H
# A point of the window's own background in the layout: halfway down the
# plot, between its right edge and the frames' left edge.
PLOT_X, PLOT_Y, PLOT_W, PLOT_H = FORM.place("plot")
BACKGROUND_AT = ((PLOT_X + PLOT_W + FORM.place("coefficientsFrame")[0]) // 2, PLOT_Y + PLOT_H // 2)
# A control left unpainted shows as a block of black; no text or line of
# the layout fills a square this large.
BLACK_BLOCK = 8
DARK = 40


def layout_origin(shot):
    """The top-left corner of the designed layout on a screenshot (the
    window's client area at its design size), placed by the plot, or None
    while no plot is shown."""
    corner = plot_corner(shot)
    return (corner[0] - AREA_X, corner[1] - AREA_Y) if corner else None


def black_blocks(shot, left, top, width, height):
    """The top-left corners of the aligned BLACK_BLOCK squares, within the
    rectangle, whose every pixel is black."""
    cells = BLACK_BLOCK // 2

    def dark_cell(cx, cy):
        return all(sum(shot.pixel(cx + dx, cy + dy)) < DARK
                   for dy in range(cells) for dx in range(cells))

    dark = {(cx, cy) for cy in range(top, top + height - cells + 1, cells)
            for cx in range(left, left + width - cells + 1, cells) if dark_cell(cx, cy)}
    return sorted((cx, cy) for cx, cy in dark
                  if {(cx + cells, cy), (cx, cy + cells), (cx + cells, cy + cells)} <= dark)


def check_layout_whole(shot, mapping, when):
    """The layout on the screenshot: the plot with its frame and y = x² where
    the plot's mapping puts them, the whole layout inside the screenshot and
    no block of it black. Returns its top-left corner, or None."""
    origin = layout_origin(shot)
    if not check(origin, f"{when}: no plot on the screen"):
        return None
    left, top = origin
    area = shot.crop(left + AREA_X, top + AREA_Y, AREA_W, AREA_H)
    check_frame(area, mapping, when)
    check_parabola(area, mapping, 1.0, when)
    if not check(left + DESIGN_W <= shot.width and top + DESIGN_H <= shot.height,
                 f"{when}: the layout at {origin} runs off the screen"):
        return None
    blocks = black_blocks(shot, left, top, DESIGN_W, DESIGN_H)
    check(not blocks, f"{when}: {len(blocks)} black blocks in the layout, the first at"
                      f" {[(x - left, y - top) for x, y in blocks[:5]]} from its corner")
    return origin


def background(shot, origin):
    """The window's own background color, read inside the layout."""
    return shot.pixel(origin[0] + BACKGROUND_AT[0], origin[1] + BACKGROUND_AT[1])


def check_background_beyond(shot, origin, right, bottom, when):
    """The window's own background fills the room it was given beyond the
    layout, up to the screen column right and row bottom, where it is
    probed clear of a pointer in the corner."""
    color = background(shot, origin)
    left, top = origin
    probes = [(x, y) for x in (left + DESIGN_W + 2, (left + DESIGN_W + right) // 2, right - 40)
              for y in (top + 10, top + DESIGN_H // 2, bottom - 40)
              if left + DESIGN_W + 2 <= x < right] + \
             [(x, y) for x in (left + 10, left + DESIGN_W // 2)
              for y in ((top + DESIGN_H + bottom) // 2, bottom - 40) if top + DESIGN_H + 2 <= y < bottom]
    wrong = [(p, shot.pixel(*p)) for p in probes if shot.pixel(*p) != color]
    check(probes and not wrong, f"{when}: beyond the layout, not the window's background"
                                f" {color}: {wrong[:4]}")



class Screen:
    """A screen watched through its screenshots (shoot() gives one), until
    what is done to the window has changed it and it has settled: two
    screenshots in a row agree, so that a repaint under way is not judged."""

    def __init__(self, shoot):
        self.shoot = shoot
        self.last = shoot()

    def after(self, action, what):
        before = self.last
        action()
        previous = [before]

        def changed_and_settled():
            shot = self.shoot()
            settled = shot.data != before.data and shot.data == previous[0].data
            previous[0] = shot
            return shot if settled else None

        self.last = wait_for(changed_and_settled, 20, what)
        return self.last

    def settled(self, what):
        """A screenshot once two in a row agree."""
        previous = [self.shoot()]

        def settled():
            shot = self.shoot()
            same = shot.data == previous[0].data
            previous[0] = shot
            return shot if same else None

        self.last = wait_for(settled, 20, what)
        return self.last


def check_soon(condition, message, timeout=10):
    """Waits for condition() to hold, as a desktop may reach a state in more
    than one step; fails with message() where it does not."""
    try:
        wait_for(condition, timeout, "a condition")
        return True
    except RuntimeError:
        return check(False, message())


def check_running(proc, when):
    return check(proc.poll() is None, f"{when}: the program ended with status {proc.returncode}")


def run_states_test(name, compositor, run):
    """The frame of a states test: opens compositor (a with-block of one
    session, or of several through contextlib), calls run(session, log) with
    a file that takes the program's output, shows the compositor's log and
    the program's output on a failure, and returns the exit status."""
    from e2e_wayland import program_messages
    from e2e_window import failures

    started = time.monotonic()
    with tempfile.TemporaryFile() as log:
        try:
            with compositor() as session:
                try:
                    run(session, log)
                finally:
                    if failures:
                        print(f"{name}'s log:\n" + session.output()[-3000:])
        except RuntimeError as e:
            check(False, str(e))
        if failures and program_messages(log).strip():
            print("program output:\n" + program_messages(log)[-3000:])
    print(f"{name} states test {'failed' if failures else 'passed'} in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


class X11WindowManager:
    """An X11 window manager on a private X server, up once it has named
    itself to wmctrl, stopped at the end of the with-block."""

    def __init__(self, x, argv, name):
        self.x, self.argv, self.name = x, argv, name
        self.proc = None

    def __enter__(self):
        from e2e_window import wait_for
        self.proc = subprocess.Popen(self.argv, env=self.x.env(),
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: subprocess.run(["wmctrl", "-m"], env=self.x.env(),
                                        capture_output=True).returncode == 0, 20, self.name)
        return self

    def __exit__(self, *exc):
        from xsession import stop
        stop(self.proc)


@contextlib.contextmanager
def x11_desktop(width, height, argv, name):
    """A private X server of that size with a window manager on it, for
    run_states_test: yields the server."""
    from xsession import Xvfb
    with Xvfb(width, height) as x, X11WindowManager(x, argv, name):
        yield x


def normal_hints(x, window):
    """The smallest and largest sizes an X11 window tells, from xprop's
    reading of its WM_NORMAL_HINTS."""
    text = x.run("xprop", "-id", str(window), "WM_NORMAL_HINTS")
    sizes = {}
    for kind in ("minimum", "maximum"):
        for line in text.splitlines():
            if f"program specified {kind} size" in line:
                sizes[kind] = tuple(int(n) for n in line.split(":")[1].split(" by "))
    return sizes


def check_one_size_told(x, window, when):
    """The X11 window tells its design size as its smallest and largest, so
    that the window manager keeps it at that size."""
    from e2e_window import check
    hints = normal_hints(x, window)
    check(hints.get("minimum") == hints.get("maximum") == (DESIGN_W, DESIGN_H),
          f"{when}: the window tells the sizes {hints}")
