#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The installed program's window as a user meets it, under a private Xvfb
server; scripts/check-deb-in-fresh-root.sh runs it inside the fresh root.

    check_installed_window.py [PROGRAM] [--form FORM]

Starts PROGRAM (default: quadratic-graph from the PATH), waits for its window
by its caption, checks the window's size against the form FORM (default:
the tree's src/ui/qt/mainwindow.ui), presses its end button 終了 the
way a screen reader presses it, through the button's action on the AT-SPI
accessibility bus, and checks that the program ends with status 0.
"""

import argparse
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "support"))
from accessibility import SessionBus  # noqa: E402
from formvalues import FORM, Form  # noqa: E402
from xsession import Xvfb, kill  # noqa: E402

CAPTION = "２次関数のグラフ"
END_BUTTON = "終了"


def run(program, window_size, x, bus, log):
    """The faults seen, none if the window opened and closed as it should."""
    env = bus.env(x.env())
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        window = x.find_window(CAPTION, alive=proc)
        left, top, width, height = x.geometry_of(window)
        print(f"window {window}: {width} x {height} at ({left}, {top})")
        if (width, height) != window_size:
            return [f"the window is {width} x {height}, not {window_size[0]} x {window_size[1]}"]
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
    parser.add_argument("--form", default=FORM)
    args = parser.parse_args()
    window_size = Form(args.form).window_size()

    runtime_dir = tempfile.mkdtemp(prefix="qg-xdg-")
    os.chmod(runtime_dir, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime_dir
    with tempfile.TemporaryFile("w+") as log:
        try:
            with Xvfb() as x, SessionBus(runtime_dir) as bus:
                faults = run(args.program, window_size, x, bus, log)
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
