#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed program's window as a user meets it, under a private Xvfb
server; scripts/check-deb-in-fresh-root.sh runs it inside the fresh root.

    check_installed_window.py [PROGRAM]

Starts PROGRAM (default: quadratic-graph from the PATH), waits for its window
by its caption, checks the window's size, presses its end button 終了 the
way a screen reader presses it, through the button's action on the AT-SPI
accessibility bus, and checks that the program ends with status 0.
"""

import argparse
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import SessionBus  # noqa: E402
from xsession import Xvfb, kill  # noqa: E402

CAPTION = "２次関数のグラフ"
END_BUTTON = "終了"
# The client area: the form's 12435 × 7740 twips, 15 twips a pixel.
WINDOW_SIZE = (829, 516)


def run(program, x, bus, log):
    """The faults seen, none if the window opened and closed as it should."""
    env = bus.env(x.env())
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        window = x.find_window(CAPTION, alive=proc)
        left, top, width, height = x.geometry_of(window)
        print(f"window {window}: {width} x {height} at ({left}, {top})")
        if (width, height) != WINDOW_SIZE:
            return [f"the window is {width} x {height}, not {WINDOW_SIZE[0]} x {WINDOW_SIZE[1]}"]
        app = bus.wait_for_application(alive=proc)
        bus.do_action(app, bus.find(app, END_BUTTON, "push button"), "Press")
        try:
            status = proc.wait(timeout=20)
        except subprocess.TimeoutExpired:
            return [f"the program did not end when {END_BUTTON} was pressed"]
        print(f"exit status {status}")
        return [] if status == 0 else [f"exit status {status}"]
    finally:
        kill(proc)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program", nargs="?", default="quadratic-graph")
    args = parser.parse_args()

    runtime_dir = tempfile.mkdtemp(prefix="qg-xdg-")
    os.chmod(runtime_dir, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime_dir
    with tempfile.TemporaryFile("w+") as log:
        try:
            with Xvfb() as x, SessionBus(runtime_dir) as bus:
                faults = run(args.program, x, bus, log)
        except RuntimeError as e:
            faults = [str(e)]
        log.seek(0)
        output = log.read()
    if output.strip():
        print("program output:\n" + output)
    for fault in faults:
        print("FAIL:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
