#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the curve played as sound: the built program under a
private Xvfb, its sound going to a private PulseAudio server's null sink,
whose monitor is recorded; the program driven with real key presses.

    e2e_audiotrace.py PROGRAM [--save-recording FILE]

What a student hears, the focus on the plot as at start:
- H with no sound server yet: nothing, and the program runs on; the
  server started, the next H plays:
- y = x²: one tone whose pitch falls from the grid's top to the vertex and
  rises again (a valley), gliding all the way (no tone while the curve is
  above the grid, only a soft hiss, never a tone held at the edge), panned
  from the left to the right;
- a = -1 typed into the box of a, Enter, F6 back to the plot, H on
  y = -x²: a hill, the same range the other way up;
- a = 0.1, the curve on the grid from end to end: H, and while it plays,
  H again, Escape, or Tab away from the plot (Shift+Tab back): the sound
  stops at once, with a fade (no cut, no click), and stays silent;
- 音で聞く chosen from the plot's menu five times (Menu, which opens it
  with its first entry chosen, Down, Return), playing and stopping in
  turn;
- the server killed while a play sounds and started again on the same
  socket: the next H plays.
Then the window closed as a window manager does: the program ends with
status 0, nothing of the sound in its output. Last, the program again
with an address space too small for a play's samples: H, and it runs on
and ends with status 0.

Times are measured on the recorded stream, never on the wall clock (which
only bounds the waits, generously): on a loaded machine the program and
the recording run late together. What the frames held is printed on a
failure; with --save-recording the last recording is kept there (raw
16-bit little-endian stereo at 48 kHz: `play -t raw -r 48000 -e signed -b
16 -c 2 FILE`).
"""

import argparse
import os
import re
import resource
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
from tracecontour import BOTTOM, TOP, contour_faults, stop_faults, tone_of  # noqa: E402
from xsession import Xvfb, stop  # noqa: E402

CAPTION = "２次関数のグラフ"
# The recording's rate: a click's burst above 10 kHz must be in it. The
# frames are judged at a third of it.
RATE = 48000
DECIMATION = 3
# The whole curve takes about four seconds at the speed of the start.
PLAY_SECONDS = 4.0
# Silence: below this share of the tone's level.
SILENT_LEVEL = 0.01
# A whole play has ended when this much silence follows its sound.
SILENCE_AFTER = 0.6
# "At once": the sound ends within this much of the recording after the
# key press (the server plays what it holds, a tenth of a second, then the
# fade; the rest is the key's way to the program on a loaded machine),
# where the play would have gone on for seconds.
STOP_SECONDS = 1.0
# How long the tone plays before a stop key is pressed, and how long the
# silence after it is listened to.
BEFORE_STOP = 0.6
AFTER_STOP = 1.5
# The wall clock only bounds the waits, far beyond what a play takes.
PATIENCE = 60.0
# What a run may leave in the home folder, as the README says: PulseAudio's
# client library keeps the key it authenticates with to a sound server.
WRITTEN_IN_HOME = {".config/pulse/cookie"}
# A line of the program's output that comes from the sound.
SOUND_MESSAGE = re.compile(r"pulse|pa_|stream|audio|sound|connection", re.I)


class Session:
    def __init__(self, x, pulse, program, root):
        self.x, self.pulse, self.program, self.root = x, pulse, program, root
        self.recording = None
        self.recordings = 0

    def record(self, stack):
        """A new recording of the server's sink, from now on."""
        self.recordings += 1
        self.recording = stack.enter_context(
            self.pulse.record(os.path.join(self.root, f"recording{self.recordings}.raw"), RATE))

    def press(self, *keys):
        """Presses keys on the display; returns the position in the
        recording just before."""
        if self.program.poll() is not None:
            raise RuntimeError(f"the program ended with status {self.program.returncode}")
        mark = self.recording.now() if self.recording else 0.0
        self.x.run("xdotool", "key", "--delay", "50", *keys)
        return mark

    def samples(self, start, end=None):
        return self.recording.channels(start, end)

    def frames(self, start, end=None):
        left, right = self.samples(start, end)
        return frames(left[::DECIMATION], right[::DECIMATION], RATE // DECIMATION, start)

    def wait_until(self, position):
        """Until the recording has reached a position."""
        deadline = time.monotonic() + PATIENCE
        while self.recording.now() < position:
            if time.monotonic() > deadline:
                raise RuntimeError(f"the recording stopped at {self.recording.now():.2f} s")
            time.sleep(0.02)

    def listen(self, since, seconds):
        """The frames from `since` to `seconds` after it, once recorded."""
        self.wait_until(since + seconds)
        return self.frames(since, since + seconds)

    def wait_for_sound(self, since):
        """The position of the first frame with sound after `since`."""
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            sounding = [f for f in self.frames(since) if f.level > 0.001]
            if sounding:
                return sounding[0].time
            time.sleep(0.05)
        raise RuntimeError(f"no sound within {PATIENCE:.0f} s")

    def whole_play(self, since):
        """The frames of a play from its first sound after `since` to the
        silence after it."""
        began = self.wait_for_sound(since)
        end = began + PLAY_SECONDS
        while True:
            heard = self.listen(began, end + SILENCE_AFTER - began)
            after = [f for f in heard if f.time > end]
            if all(f.level <= 0.001 for f in after) or end > began + 4 * PLAY_SECONDS:
                return heard
            end = max(f.time for f in after if f.level > 0.001)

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
    heard = s.whole_play(s.press("h"))
    tone = tone_of(heard)
    before = len(failures)
    check(heard[-1].time - heard[0].time < 3 * PLAY_SECONDS, f"{when}: still sounding long after H")
    for fault in contour_faults(tone, shape, edge):
        check(False, f"{when}: {fault}")
    if len(failures) > before:
        print(f"{when}, the frames heard after H:\n{describe(heard)}")


def no_server_yet(s, stack):
    """H with no sound server: the program runs on; the server started,
    the next H plays y = x² (a valley from the grid's top)."""
    s.press("h")
    # The output finds there is no server in the event loop, after H.
    time.sleep(1.0)
    check(s.program.poll() is None, "the program ended after H with no sound server")
    s.pulse.start()
    s.record(stack)
    play(s, "valley", TOP, "y = x², the server started after the first H")


def hill_of_minus_x2(s, stack):
    """a = -1, H on y = -x²: a hill from the grid's bottom."""
    s.set_a(["minus", "1"])
    play(s, "hill", BOTTOM, "y = -x²")


def stops_at_once(s, stack):
    """a = 0.1; H, then H again, Escape or Tab away: silence at once,
    after a fade."""
    s.set_a(["0", "period", "1"])
    for key, back, name in (("h", None, "H again"), ("Escape", None, "Escape"),
                            ("Tab", "shift+Tab", "Tab away from the plot")):
        try:
            began = s.wait_for_sound(s.press("h"))
        except RuntimeError as e:
            check(False, f"{name}: after H, {e}")
            continue
        s.wait_until(began + BEFORE_STOP)
        pressed = s.press(key)
        heard = s.listen(began, pressed - began + AFTER_STOP)
        tone = tone_of(heard)
        sounding = [f for f in heard if tone and f.level >= SILENT_LEVEL * tone[0].level]
        last = sounding[-1].time if sounding else began
        before = len(failures)
        check(len(tone) >= 5, f"{name}: no tone before the key was pressed")
        check(last <= pressed + STOP_SECONDS,
              f"{name}: the sound went on {last - pressed:.2f} s after the key was pressed")
        left, right = s.samples(pressed - 0.1, pressed + AFTER_STOP)
        for fault in stop_faults(left, right, RATE):
            check(False, f"{name}: {fault}")
        if len(failures) > before:
            print(f"{name} pressed at {pressed:.2f} s, the frames heard:\n{describe(heard)}")
        if back:
            s.press(back)


def listen_from_the_menu(s, stack):
    """音で聞く from the plot's menu five times, playing and stopping in
    turn: the program runs on, and the plays of the menu sound."""
    since = s.press("h")
    s.wait_for_sound(since)
    for _ in range(5):
        s.wait_until(s.recording.now() + 0.5)
        s.press("Menu")
        s.wait_until(s.recording.now() + 0.3)
        s.press("Down", "Return")
    s.wait_until(s.recording.now() + 0.5)
    check(s.program.poll() is None, "the program ended after 音で聞く from the menu")
    heard = s.frames(since)
    check(any(f.level > 0.001 for f in heard[len(heard) // 2:]),
          "音で聞く from the menu played nothing")
    s.press("Escape")


def server_restarted(s, stack):
    """The server killed while a play sounds and started again on the same
    socket: the next H plays y = 0.1x² again."""
    s.wait_for_sound(s.press("h"))
    s.wait_until(s.recording.now() + 0.5)
    s.pulse.kill()
    time.sleep(0.5)
    check(s.program.poll() is None, "the program ended when the sound server was killed")
    s.pulse.start()
    s.record(stack)
    try:
        heard = s.whole_play(s.press("h"))
        check(len(tone_of(heard)) >= 10, "after the server was restarted, H played no tone")
    except RuntimeError as e:
        check(False, f"after the server was restarted, H: {e}")


def without_memory(program, pulse, x, root, stack):
    """The program with an address space a little larger than it holds
    once its window is up, too small for a play's samples: H, and it runs
    on and ends with status 0 when its window is closed."""
    env = pulse.env(x.env(private_env(os.path.join(root, "tight"))))
    log = stack.enter_context(open(os.path.join(root, "tight.out"), "w"))
    proc = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=subprocess.STDOUT)
    stack.callback(stop, proc)
    window = x.find_window(CAPTION, alive=proc)
    x.run("xdotool", "windowfocus", "--sync", str(window))
    time.sleep(0.5)
    resource.prlimit(proc.pid, resource.RLIMIT_AS, (mapped_bytes(proc.pid) + (1 << 20),) * 2)
    x.run("xdotool", "key", "--delay", "50", "h")
    time.sleep(1.0)
    if not check(proc.poll() is None,
                 f"without memory for a play, the program ended with status {proc.returncode}"):
        return
    close_and_check(x, window, proc, "without memory for a play, ")


def close_and_check(x, window, proc, when=""):
    """The window closed as a window manager does: the program ends with
    status 0."""
    x.close_window(window)
    try:
        status = proc.wait(timeout=20)
        check(status == 0, f"{when}exit status {status} after the window was closed")
    except subprocess.TimeoutExpired:
        check(False, f"{when}the program did not end when its window was closed")


def check_nothing_left(student):
    """No process the program started runs on after it (such as a session
    bus autolaunched for it), and what it left in the student's home is
    only what the README names."""
    home = os.path.join(student, "home")
    mark = f"HOME={home}".encode() + b"\0"
    left = {}
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/environ", "rb") as f:
                if mark in f.read():
                    with open(f"/proc/{pid}/cmdline", "rb") as g:
                        left[int(pid)] = g.read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
    check(not left, f"processes left behind by the program: {sorted(left.values())}")
    for pid in left:
        try:
            os.kill(pid, signal.SIGTERM)
        except OSError:
            pass
    written = sorted(os.path.relpath(os.path.join(d, n), home)
                     for d, _, names in os.walk(home) for n in names)
    check(set(written) <= WRITTEN_IN_HOME, f"the program wrote in the home folder: {written}")


def mapped_bytes(pid):
    with open(f"/proc/{pid}/statm") as f:
        return int(f.read().split()[0]) * os.sysconf("SC_PAGE_SIZE")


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
    # The server's socket is named, but the server starts only after the
    # program's first H.
    pulse = PulseAudio().prepare()
    stack.callback(pulse.__exit__)
    x = stack.enter_context(Xvfb())
    env = pulse.env(x.env(private_env(os.path.join(root, "student"))))
    out = os.path.join(root, "program.out")
    log = stack.enter_context(open(out, "w"))
    proc = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=subprocess.STDOUT)
    stack.callback(stop, proc)
    window = x.find_window(CAPTION, alive=proc)
    # No window manager: the keyboard focus is given to the window as one
    # would; inside it, the plot has it.
    x.run("xdotool", "windowfocus", "--sync", str(window))
    session = Session(x, pulse, proc, root)
    for situation in (no_server_yet, hill_of_minus_x2, stops_at_once, listen_from_the_menu,
                      server_restarted):
        try:
            situation(session, stack)
        except RuntimeError as e:
            check(False, f"{' '.join(situation.__doc__.split())} {e}")
        if not check(proc.poll() is None, f"the program ended with status {proc.returncode}"):
            return
    close_and_check(x, window, proc)
    check_nothing_left(os.path.join(root, "student"))
    log.flush()
    with open(out, errors="replace") as f:
        said = [line for line in f if SOUND_MESSAGE.search(line)]
    check(not said, f"the sound's messages reached the program's output: {said}")
    without_memory(program, pulse, x, root, stack)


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
        recordings = sorted(name for name in os.listdir(root) if name.startswith("recording"))
        if args.save_recording and recordings:
            shutil.copyfile(os.path.join(root, recordings[-1]), args.save_recording)
        for name in ("program.out", "tight.out"):
            program_out = os.path.join(root, name)
            if failures and os.path.exists(program_out) and os.path.getsize(program_out):
                with open(program_out, errors="replace") as f:
                    print(f"--- {name}:\n{f.read()[-4000:]}")

    print(f"Audio-trace end-to-end test {'failed' if failures else 'passed'} "
          f"in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
