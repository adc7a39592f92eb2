#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the installed menu entry's enlarged views, under a
private Xvfb.

    e2e_enlarged.py ROOT PREFIX APP_ID

ROOT is the directory the project was installed into, PREFIX the install
prefix inside it. Reads the installed desktop entry, starts the Exec line of
the entry itself and of each enlarged view as a desktop starts it (the
installed bin directory first on PATH), and checks that each opens the
window at its scale: the form's size, 1.5 times and 2 times that, on a
screen large enough to hold the largest whole, with the window class the
entry's StartupWMClass names.
"""

import argparse
import configparser
import os
import re
import shlex
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_window import CAPTION, WINDOW_H, WINDOW_W, check, failures  # noqa: E402
from xsession import Xvfb, kill  # noqa: E402

SCREEN_W, SCREEN_H = 2560, 1600

# The entry's groups by what a user sees in the menu, with their scale.
VIEWS = [("Desktop Entry", None, 1.0),
         ("Desktop Action", "拡大表示（150%）", 1.5),
         ("Desktop Action", "拡大表示（200%）", 2.0)]


def read_entry(path):
    entry = configparser.ConfigParser(interpolation=None, strict=False)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    return entry


def find_group(entry, kind, name):
    """The group of the entry itself, or the listed action of this
    Japanese name; None when there is none."""
    if kind == "Desktop Entry":
        return entry["Desktop Entry"] if entry.has_section(kind) else None
    actions = entry.get("Desktop Entry", "Actions", fallback="").split(";")
    for action in filter(None, actions):
        section = f"Desktop Action {action}"
        if entry.has_section(section) and entry[section].get("Name[ja]") == name:
            return entry[section]
    return None


def exec_argv(value):
    """An Exec value as the argument list a desktop runs: words split and
    unquoted by freedesktop.org's rules for desktop entries (as a shell
    splits double-quoted words), field codes such as %f dropped, %% kept as
    %."""
    words = [w for w in shlex.split(value) if not (len(w) == 2 and w[0] == "%" and w != "%%")]
    return [w.replace("%%", "%") for w in words]


def wm_class(x, window):
    """The window's WM_CLASS property: its instance and class names."""
    return re.findall(r'"([^"]*)"', x.run("xprop", "-id", str(window), "WM_CLASS"))


def open_window(x, argv, env):
    """The client area's size and the WM_CLASS of the window the command
    opens, which is then closed as a window manager closes it; None if it
    did not open."""
    with tempfile.TemporaryFile() as log:
        proc = subprocess.Popen(argv, env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            window = x.find_window(CAPTION, alive=proc)
            size = x.geometry_of(window)[2:]
            names = wm_class(x, window)
            x.close_window(window)
            status = proc.wait(timeout=20)
            check(status == 0, f"{argv}: exit status {status}")
            return size, names
        except (RuntimeError, subprocess.TimeoutExpired) as e:
            check(False, f"{argv}: {e}")
            log.seek(0)
            print("program output:\n" + log.read().decode(errors="replace"))
            return None
        finally:
            kill(proc)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root")
    parser.add_argument("prefix")
    parser.add_argument("app_id")
    args = parser.parse_args()

    installed = os.path.join(args.root, args.prefix.lstrip("/"))
    entry = read_entry(os.path.join(installed, "share", "applications", f"{args.app_id}.desktop"))
    startup_class = entry.get("Desktop Entry", "StartupWMClass", fallback=None)
    with Xvfb(SCREEN_W, SCREEN_H) as x:
        env = x.env()
        env["PATH"] = os.path.join(installed, "bin") + os.pathsep + env.get("PATH", os.defpath)
        # Nothing of the test's own environment may scale the window.
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                     "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"):
            env.pop(name, None)
        for kind, name, scale in VIEWS:
            what = name or "the entry itself"
            group = find_group(entry, kind, name)
            if not check(group is not None and group.get("Exec"), f"no Exec line for {what}"):
                continue
            opened = open_window(x, exec_argv(group["Exec"]), env)
            want = (WINDOW_W * scale, WINDOW_H * scale)
            if opened is not None:
                size, names = opened
                # A desktop finds the entry of a running window by its class.
                check(names[1:] == [startup_class],
                      f"{what}: the window's WM_CLASS is {names}, StartupWMClass {startup_class!r}")
                check(all(abs(got - w) <= 1 for got, w in zip(size, want)),
                      f"{what}: the window is {size[0]} × {size[1]}, want {want[0]:g} × {want[1]:g}")
                print(f"{what}: {group['Exec']!r} opens {size[0]} × {size[1]}")

    print("enlarged views test", "failed" if failures else "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
