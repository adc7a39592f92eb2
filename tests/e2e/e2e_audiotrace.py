#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the curve played as sound: the built program under a
private Xvfb, its sound going to a private PulseAudio server's null sink,
whose monitor is recorded; the program driven with real key presses.

    e2e_audiotrace.py PROGRAM [--save-recording FILE]

What a student hears, the focus on the plot as at start:
- H on y = x²: one tone whose pitch falls from the grid's top to the
  vertex and rises again (a valley), gliding all the way (no tone while the
  curve is above the grid, only a soft hiss, never a tone held at the edge),
  panned from the left to the right;
- a = -1 typed into the box of a, Enter, F6 back to the plot, H on
  y = -x²: a hill, the same range the other way up;
- a = 0.1, the curve on the grid from end to end: H, and while it plays,
  H again, Escape, or Tab away from the plot (Shift+Tab back): the sound
  stops at once and stays silent.
Last, the window closed as a window manager does: the program, its audio
device open, ends with status 0. What the frames held is printed on a
failure; with --save-recording the whole recording is kept there (raw
16-bit little-endian stereo at 16 kHz: `play -t raw -r 16000 -e signed -b
16 -c 2 FILE`).
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from e2e_window import check, failures  # noqa: E402
from pulsesession import PulseAudio  # noqa: E402
from soundframes import frames  # noqa: E402
from tracecontour import BOTTOM, TOP, contour_faults, tone_of  # noqa: E402
from xsession import Xvfb, stop  # noqa: E402

CAPTION = "２次関数のグラフ"
RATE = 16000
# The whole curve takes about four seconds at the speed of the start; the
# device is opened on the first play. What a play may take, all told.
PLAY_SECONDS = 8.0
# Silence: below this share of the tone's level.
SILENT_LEVEL = 0.01
# "At once": the sound ends within this time of the key press, where the
# play would have gone on for seconds.
STOP_SECONDS = 0.5
# How long the tone plays before a stop key is pressed, and how long the
# silence after it is listened to.
BEFORE_STOP = 0.6
AFTER_STOP = 1.5


class Session:
    def __init__(self, x, recording, program):
        self.x, self.recording, self.program = x, recording, program

    def press(self, *keys):
        """Presses keys on the display; returns the position in the
        recording just before."""
        if self.program.poll() is not None:
            raise RuntimeError(f"the program ended with status {self.program.returncode}")
        mark = self.recording.now()
        self.x.run("xdotool", "key", "--delay", "50", *keys)
        return mark

    def frames(self, start, end=None):
        left, right = self.recording.channels(start, end)
        return frames(left, right, RATE, start)

    def listen(self, since, seconds):
        """The frames from `since` to `seconds` after it, once recorded."""
        while self.recording.now() < since + seconds:
            time.sleep(0.05)
        return self.frames(since, since + seconds)

    def wait_for_sound(self, since, timeout=PLAY_SECONDS):
        """The position of the first frame with sound after `since`."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            sounding = [f for f in self.frames(since) if f.level > 0.001]
            if sounding:
                return sounding[0].time
            time.sleep(0.05)
        raise RuntimeError(f"no sound within {timeout} s")

    def set_a(self, text):
        """Types a into the general form's box (Tab from the plot, past
        終了), Enter, and F6 back to the plot."""
        self.press("Tab", "Tab", *text, "Return", "F6")


def describe(heard):
    """The frames with sound, one a line; silence only counted."""
    lines = [f"  {f.time:6.2f} s  level {f.level:.4f}  L {f.left:.4f} R {f.right:.4f}  "
             f"{f.frequency:6.1f} Hz  purity {f.purity:.2f}" for f in heard if f.level > 0]
    silent = sum(f.level == 0 for f in heard)
    return "\n".join(lines + [f"  and {silent} frames of silence"])


def play(s, shape, edge, when):
    """H on the plot: the whole play, its tone checked."""
    mark = s.press("h")
    heard = s.listen(mark, PLAY_SECONDS)
    tone = tone_of(heard)
    before = len(failures)
    check(all(f.level < SILENT_LEVEL * tone[0].level for f in heard[-10:]) if tone else True,
          f"{when}: still sounding {PLAY_SECONDS} s after H")
    for fault in contour_faults(tone, shape, edge):
        check(False, f"{when}: {fault}")
    if len(failures) > before:
        print(f"{when}, the frames heard after H:\n{describe(heard)}")


def valley_of_x2(s):
    """H on y = x²: a valley from the grid's top, panned left to right."""
    play(s, "valley", TOP, "y = x²")


def hill_of_minus_x2(s):
    """a = -1, H on y = -x²: a hill from the grid's bottom."""
    s.set_a(["minus", "1"])
    play(s, "hill", BOTTOM, "y = -x²")


def stops_at_once(s):
    """a = 0.1; H, then H again, Escape or Tab away: silence at once."""
    s.set_a(["0", "period", "1"])
    for key, back, name in (("h", None, "H again"), ("Escape", None, "Escape"),
                            ("Tab", "shift+Tab", "Tab away from the plot")):
        try:
            began = s.wait_for_sound(s.press("h"))
        except RuntimeError as e:
            check(False, f"{name}: after H, {e}")
            continue
        while s.recording.now() < began + BEFORE_STOP:
            time.sleep(0.02)
        pressed = s.press(key)
        heard = s.listen(began, pressed - began + AFTER_STOP)
        tone = tone_of(heard)
        sounding = [f for f in heard if tone and f.level >= SILENT_LEVEL * tone[0].level]
        last = sounding[-1].time if sounding else began
        before = len(failures)
        check(len(tone) >= 5, f"{name}: no tone before the key was pressed")
        check(last <= pressed + STOP_SECONDS,
              f"{name}: the sound went on {last - pressed:.2f} s after the key was pressed")
        if len(failures) > before:
            print(f"{name} pressed at {pressed:.2f} s, the frames heard:\n{describe(heard)}")
        if back:
            s.press(back)


def private_env(root):
    """Private home and runtime folders, and no display, bus or sound
    server of the caller."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                        "PULSE_SERVER", "PULSE_CLIENTCONFIG", "PULSE_COOKIE", "XDG_SESSION_TYPE")}
    home = os.path.join(root, "home")
    runtime = os.path.join(root, "runtime")
    for folder in (home, runtime):
        os.makedirs(folder, mode=0o700)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime)
    return env


def run(program, root, stack):
    pulse = stack.enter_context(PulseAudio())
    x = stack.enter_context(Xvfb())
    env = pulse.env(x.env(private_env(root)))
    recording = stack.enter_context(pulse.record(os.path.join(root, "recording.raw"), RATE))
    log = stack.enter_context(open(os.path.join(root, "program.out"), "w"))
    proc = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=subprocess.STDOUT)
    stack.callback(stop, proc)
    window = x.find_window(CAPTION, alive=proc)
    # No window manager: the keyboard focus is given to the window as one
    # would; inside it, the plot has it.
    x.run("xdotool", "windowfocus", "--sync", str(window))
    session = Session(x, recording, proc)
    for situation in (valley_of_x2, hill_of_minus_x2, stops_at_once):
        try:
            situation(session)
        except RuntimeError as e:
            check(False, f"{' '.join(situation.__doc__.split())} {e}")
        if not check(proc.poll() is None, f"the program ended with status {proc.returncode}"):
            return
    x.close_window(window)
    try:
        status = proc.wait(timeout=20)
        check(status == 0, f"exit status {status} after the window was closed")
    except subprocess.TimeoutExpired:
        check(False, "the program did not end when its window was closed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--save-recording")
    args = parser.parse_args()
    # Stopped from outside (CTest's timeout), the test still ends every
    # process it started, as the with-blocks unwind.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="qg-audiotrace-") as root:
        try:
            with ExitStack() as stack:
                run(args.program, root, stack)
        except RuntimeError as e:
            check(False, str(e))
        recording = os.path.join(root, "recording.raw")
        if args.save_recording and os.path.exists(recording):
            shutil.copyfile(recording, args.save_recording)
        program_out = os.path.join(root, "program.out")
        if failures and os.path.exists(program_out) and os.path.getsize(program_out):
            with open(program_out, errors="replace") as f:
                print(f"--- program output:\n{f.read()[-4000:]}")

    print(f"Audio-trace end-to-end test {'failed' if failures else 'passed'} "
          f"in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
