#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of 変化を音で聞く: the built program under a private
Xvfb, its sound going to a private PulseAudio server's null sink, whose
monitor is recorded; the program driven with real key presses.

    e2e_stepsound.py PROGRAM

変化を音で聞く chosen in the plot's menu (the Menu key opens it on its
first entry; Down twice reaches it), then:
- c = 5 typed into the general form's box and Enter: two short tones, the
  vertex's old place (0, 0) at 440 Hz and then its new one (0, 5) higher,
  at 440 · 2^(5/10) Hz (two octaves over the grid's twenty units), both in
  the middle;
- p = 5 typed into the vertex form's box and Enter: the old place (0, 5)
  in the middle, the new one (5, 5) at the same pitch, to the right.
Times are measured on the recorded stream; the wall clock only bounds the
waits.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from e2e_audiotrace import CAPTION, RATE, Session, describe, private_env  # noqa: E402
from e2e_window import check, failures  # noqa: E402
from pulsesession import PulseAudio  # noqa: E402
from xsession import Xvfb, stop  # noqa: E402

MIDDLE = 440.0
# A frame is part of a tone at this share of the loudest level heard.
SOUNDING = 0.2
# Pitch within a quarter tone; a pan "to the right" has the right channel
# at least this much louder than the left, "in the middle" within it.
PITCH_RATIO = 2 ** (1 / 24)
PAN_RATIO = 1.3
# The two tones and the gap between them last well under a second.
LISTEN_SECONDS = 1.5


def tones(heard):
    """The runs of sounding frames: each (mean frequency, mean left, mean
    right)."""
    loudest = max((f.level for f in heard), default=0)
    runs, run = [], []
    for f in heard:
        if loudest and f.level >= SOUNDING * loudest:
            run.append(f)
        elif run:
            runs.append(run)
            run = []
    if run:
        runs.append(run)

    def mean(values):
        return sum(values) / len(values)

    return [(mean([f.frequency for f in r]), mean([f.left for f in r]), mean([f.right for f in r]))
            for r in runs if len(r) >= 2]


def pan_of(left, right):
    if right > left * PAN_RATIO:
        return "right"
    if left > right * PAN_RATIO:
        return "left"
    return "middle"


def step(s, keys, expected, when):
    """The keys, then two tones of these frequencies and pans."""
    since = s.press(*keys)
    try:
        began = s.wait_for_sound(since)
    except RuntimeError as e:
        check(False, f"{when}: {e}")
        return
    heard = s.listen(began - 0.05, LISTEN_SECONDS)
    found = tones(heard)
    ok = check(len(found) == 2, f"{when}: {len(found)} tones heard, not two")
    for (frequency, left, right), (want, pan), name in zip(found, expected, ("old", "new")):
        ok &= check(want / PITCH_RATIO < frequency < want * PITCH_RATIO,
                    f"{when}: the {name} place's tone at {frequency:.0f} Hz, not {want:.0f} Hz")
        ok &= check(pan_of(left, right) == pan,
                    f"{when}: the {name} place's tone {pan_of(left, right)}, not {pan}")
    if not ok:
        print(f"{when}, the frames heard:\n{describe(heard)}")


def run(program, root, stack):
    pulse = stack.enter_context(PulseAudio())
    x = stack.enter_context(Xvfb())
    env = pulse.env(x.env(private_env(os.path.join(root, "student"))))
    log = stack.enter_context(open(os.path.join(root, "program.out"), "w"))
    proc = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=subprocess.STDOUT)
    stack.callback(stop, proc)
    window = x.find_window(CAPTION, alive=proc)
    x.run("xdotool", "windowfocus", "--sync", str(window))
    s = Session(x, pulse, proc, root)
    s.record(stack)
    s.press("Menu")
    time.sleep(0.5)
    s.press("Down", "Down", "Return")  # the third entry, 変化を音で聞く
    time.sleep(0.5)
    higher = MIDDLE * 2 ** (5 / 10)
    # From the plot, Tab passes 終了, a and b to c of the general form.
    step(s, ["Tab"] * 4 + ["ctrl+a", "5", "Return"], [(MIDDLE, "middle"), (higher, "middle")],
         "c = 5")
    # From c, Tab passes 画面消去, the six spin buttons and a to p.
    step(s, ["Tab"] * 9 + ["ctrl+a", "5", "Return"], [(higher, "middle"), (higher, "right")],
         "p = 5")
    check(proc.poll() is None, f"the program ended with status {proc.returncode}")


def main():
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="qg-stepsound-") as root:
        try:
            with ExitStack() as stack:
                run(sys.argv[1], root, stack)
        except RuntimeError as e:
            check(False, str(e))
        out = os.path.join(root, "program.out")
        if failures and os.path.exists(out) and os.path.getsize(out):
            with open(out, errors="replace") as f:
                print(f"--- program.out:\n{f.read()[-4000:]}")
    print(f"Step-sound end-to-end test {'failed' if failures else 'passed'} "
          f"in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
