#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the plot's menu under valgrind: the built program on
a private Xvfb, its sound going to a private PulseAudio server's null
sink, driven as a student drives it, its memory watched by valgrind's
memcheck, which sees inside Qt what the sanitizers do not.

    e2e_menu_valgrind.py PROGRAM

The sequence that once freed the menu while it still handled a key: a
click on the plot, H, a second's wait, then 音で聞く from the plot's menu
five times by a right click and Down Down Return, five times by the
mouse, and five times by the Menu key and Shift+F10 (which choose the
first entry: Down Return), playing and stopping in turn; then the end
button 終了. The program must end with status 0, Qt must warn of no object
deleted wrongly ("QObject: shared QObject was deleted directly"), and
memcheck must report no invalid read, write or free anywhere, and no use
of an uninitialised value inside the program's own code. Uninitialised
values that system libraries (Qt, D-Bus, PulseAudio, the X libraries) use
inside themselves are suppressed by kind and by the library at the top of
the stack only, and uninitialised bytes they hand to a system call are
left out when memcheck's report is judged, so that no use after free,
wherever it is, can be hidden.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET
from contextlib import ExitStack

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
sys.path.insert(0, os.path.join(here, "..", "support"))
from e2e_audiotrace import private_env  # noqa: E402
from e2e_window import check, failures  # noqa: E402
from formvalues import Form  # noqa: E402
from pulsesession import PulseAudio  # noqa: E402
from xsession import Xvfb, stop  # noqa: E402

CAPTION = "２次関数のグラフ"
# Under valgrind the program runs some twenty to fifty times slower.
START_SECONDS = 300
STEP_SECONDS = 2.0
END_SECONDS = 300
ROUNDS = 5

# Only kinds of error that concern a value never written are suppressed:
# an invalid read, write or free never is, whatever library it lies in.
UNINITIALISED = ["Cond", "Value1", "Value2", "Value4", "Value8", "Value16", "Value32"]
# The folders of the system's libraries, as the loader names them.
SYSTEM_LIBRARIES = ("/usr/lib/*", "/lib/*", "/lib64/*")
# memcheck's names for uninitialised bytes handed to a system call, which
# it raises in the C library's wrapper (a frame often inlined, which then
# matches no library, and whose suppression must name the call exactly):
# these count only when the program's own code made the call.
SYSTEM_CALL_KINDS = {"SyscallParam"}


def suppressions(path):
    """A suppression for each kind above whose top frame lies in a system
    library; the program and its module lie in the build tree."""
    with open(path, "w") as f:
        for kind in UNINITIALISED:
            for folder in SYSTEM_LIBRARIES:
                f.write(f"{{\n   {kind} in {folder}\n   Memcheck:{kind}\n"
                        f"   obj:{folder}\n}}\n")


def errors_of(xml_path, own):
    """The errors memcheck reported that count, each with its kind and its
    first frames: every one but uninitialised bytes handed to a system call
    by code outside the program's own (`own`, a path prefix)."""
    try:
        root = ET.parse(xml_path).getroot()
    except (ET.ParseError, OSError) as e:
        return [f"memcheck's report could not be read: {e}"]
    found = []
    for error in root.iter("error"):
        kind = error.findtext("kind")
        if kind.startswith("Leak_"):  # memory kept to the end is not this test's
            continue
        # The caller of the system call: the first frame past the C library.
        callers = [frame.findtext("obj") or "" for frame in error.iter("frame")
                   if "/libc.so" not in (frame.findtext("obj") or "/libc.so")]
        if kind in SYSTEM_CALL_KINDS and not (callers and callers[0].startswith(own)):
            continue
        frames = [frame.findtext("fn") or frame.findtext("obj") or "?"
                  for frame in error.iter("frame")]
        found.append(f"{kind}: {error.findtext('what') or ''} at {' < '.join(frames[:8])}")
    return found


def main():
    program = sys.argv[1]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    started = time.monotonic()
    form = Form()
    with tempfile.TemporaryDirectory(prefix="qg-menu-valgrind-") as root, ExitStack() as stack:
        pulse = stack.enter_context(PulseAudio())
        x = stack.enter_context(Xvfb())
        env = pulse.env(x.env(private_env(os.path.join(root, "student"))))
        supp = os.path.join(root, "system.supp")
        suppressions(supp)
        report = os.path.join(root, "memcheck.xml")
        out = os.path.join(root, "program.out")
        log = stack.enter_context(open(out, "w"))
        proc = subprocess.Popen(
            ["valgrind", "--tool=memcheck", "--leak-check=no", "--num-callers=30", f"--suppressions={supp}", "--xml=yes",
             f"--xml-file={report}", program],
            env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        stack.callback(stop, proc)
        try:
            window = x.find_window(CAPTION, timeout=START_SECONDS, alive=proc)
            wx, wy, _, _ = x.geometry_of(window)
            px, py, pw, ph = form.place("plot")
            plot = (wx + px + pw // 2, wy + py + ph // 2)
            ex, ey, ew, eh = form.place("exitButton")

            def keys(*names):
                x.run("xdotool", "key", "--delay", "100", *names)
                time.sleep(STEP_SECONDS)

            x.run("xdotool", "windowfocus", "--sync", str(window))
            x.click(*plot)
            keys("h")
            time.sleep(1.0)
            for _ in range(ROUNDS):
                x.click(*plot, button=3)
                time.sleep(STEP_SECONDS)
                keys("Down", "Down", "Return")
            # By the mouse: the second entry lies below the first, a line
            # of the menu down from the pointer.
            for _ in range(ROUNDS):
                x.click(*plot, button=3)
                time.sleep(STEP_SECONDS)
                x.click(plot[0] + 20, plot[1] + 35)
                time.sleep(STEP_SECONDS)
            for _ in range(ROUNDS):
                keys("Menu")
                keys("Down", "Return")
                keys("shift+F10")
                keys("Down", "Return")
            check(proc.poll() is None, f"the program ended with status {proc.returncode}")
            keys("Escape")
            x.click(wx + ex + ew // 2, wy + ey + eh // 2)
            status = proc.wait(timeout=END_SECONDS)
            check(status == 0, f"the program ended with status {status} after 終了")
        except (RuntimeError, subprocess.TimeoutExpired) as e:
            check(False, str(e))
        own = os.path.dirname(os.path.dirname(os.path.realpath(program)))
        for error in errors_of(report, own):
            check(False, error)
        log.flush()
        with open(out, errors="replace") as f:
            deleted = [line.strip() for line in f if "QObject:" in line]
        check(not deleted, f"Qt warned of objects deleted wrongly: {deleted}")
        if failures:
            with open(out, errors="replace") as f:
                print(f"--- program.out:\n{f.read()[-4000:]}")
    print(f"Menu end-to-end test under valgrind {'failed' if failures else 'passed'} "
          f"in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
