#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of what a real screen reader says of the built program:
Orca, speaking through speech-dispatcher's dummy output module, its words
read from its debug file, the program driven with real key presses under a
private Xvfb.

    e2e_screenreader.py PROGRAM [--save-debug FILE]

What a student who cannot see the plot does:
- tabs from the plot to 終了 and back: Orca speaks the plot, its name and
  what it shows;
- on the plot, presses → twice and Page Up: Orca says the trace point's
  coordinates, "x = 0, y = 0" at the vertex and "x = 1, y = 1", and then
  the point of interest it jumped back to, the vertex; no sound server can
  be reached, as on a machine without a sound device, and the trace point
  and its words do not wait for one;
- tabs on from the plot through every coefficient and domain control: Orca
  speaks each control's name and its own description, and the summary of
  the curve once, on the first box;
- presses F6 there: Orca speaks the plot and its whole description; F6
  again goes back, and Orca names the control;
- types 2 into the box of b and presses Enter: the box and the plot tell
  the new vertex on the accessibility bus, and Orca's "where am I" (the
  keypad's Enter) speaks it without the focus moving (what Orca says
  unasked is printed: Qt 6.4 hands Orca 43 the changed description's object
  instead of its text, which Orca cannot speak); F6 to the plot tells it
  too, and back on the box Orca does not say it again;
- steps a with its spin button, ↑ twice: Orca speaks the new values 1.1 and
  1.2;
- presses 画面消去: on the plot, after F6, Orca speaks the plot's new
  description, in which the curve just cleared is no longer told.
Orca 48 (Debian 13) keeps the texts it generated for a control for up to two
seconds and speaks those again meanwhile; before "where am I" and before each
↑ the test waits, on such an Orca, until it has dropped them, as it logs.
Each step waits for Orca's words with a bounded timeout; what Orca said is
printed. With --save-debug, Orca's debug file is kept there.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import ACCESSIBLE, ROOT, SessionBus, string_of  # noqa: E402
from e2e_window import check, failures  # noqa: E402
from pulsesession import CLIENT_CONF  # noqa: E402
from screenreader import Orca, SpeechDispatcher  # noqa: E402
from xsession import Xvfb, stop  # noqa: E402

CAPTION = "２次関数のグラフ"
PLOT = "グラフ"
END_BUTTON = "終了"
B_BOX = "一般形の係数 b"
# Role names on the bus, as Qt 6.4 writes them and as the desktop's own
# names for the same roles.
PLOT_ROLES = ("graphic", "image")
BOX_ROLES = ("text", "entry")
# y = x² + 2x = (x + 1)² − 1, in the numbers the boxes show.
VERTEX_AFTER_B = "(-1, -1)"
A_SPIN = "一般形の係数 a のスピンボタン"
CLEAR_BUTTON = "画面消去"
A_BOX = "一般形の係数 a"
# The stops of Tab after the plot, by accessible name, to the last of the
# coefficient and domain controls.
TAB_STOPS = ("終了", A_BOX, B_BOX, "一般形の係数 c", CLEAR_BUTTON, A_SPIN,
             "一般形の係数 b のスピンボタン", "一般形の係数 c のスピンボタン",
             "標準形の係数 a のスピンボタン", "標準形の係数 p のスピンボタン",
             "標準形の係数 q のスピンボタン", "標準形の係数 a", "標準形の係数 p", "標準形の係数 q",
             "初期化", "係数のスピンボタン増減幅", "定義域の左端 x0", "定義域の右端 x1",
             "定義域の左端 x0 のスピンボタン", "定義域の右端 x1 のスピンボタン",
             "定義域のスピンボタン増減幅", "定義域の移動")

# Orca's own words (role names, key names) in English, whatever the
# machine's locale: the checks look only at the program's texts, but a
# name is told from a longer one by what follows it.
LOCALE = "C.UTF-8"
# How long Orca may take to say what a key press brings.
REPLY_TIMEOUT = 20

def names(name):
    """Orca spoke a control of this accessible name: an utterance that
    begins with the name, followed by nothing, a stop or a comma, a value
    or Orca's (English) role name, as in "終了 push button." or
    "一般形の係数 a のスピンボタン 1.0 spin button.", so that "一般形の係数 a"
    is not taken for "一般形の係数 a のスピンボタン"."""
    pattern = re.compile(rf"{re.escape(name)}(?:$|[.,]|\s+[-A-Za-z0-9])")
    return lambda said: any(pattern.match(text.strip()) for text in said)


def says_number(text):
    """Orca spoke this number as a control's value: an utterance that is the
    number alone, as Orca says a spin button's new value (" 1.1"), or that
    ends in it after Orca's role name, as on the focus ("… spin button
    1.1."); not the number inside a longer text, such as the formula
    "y = 1.1x2乗 + 2x" of the summary that Orca 48 also speaks at each
    press."""
    pattern = re.compile(rf"^(?:.*\bspin button)?\s*{re.escape(text)}\.?$")
    return lambda said: any(pattern.match(s.strip()) for s in said)


def mentions(text):
    """Orca spoke this text, whole, in one utterance or across several
    (blanks aside, as Orca may cut a long text at its sentences)."""
    want = "".join(text.split())
    return lambda said: want in "".join("".join(said).split())


def times_said(text, said):
    """How often Orca spoke this text, blanks aside."""
    return "".join("".join(said).split()).count("".join(text.split()))


def quoted(said):
    return " | ".join(repr(s) for s in said) or "(nothing)"


class Session:
    """The program and Orca on one private display and session bus."""

    def __init__(self, x, bus, orca, program):
        self.x, self.bus, self.orca, self.program = x, bus, orca, program
        self.app = self.application()

    def application(self):
        """The program's bus name on the accessibility bus, where Orca, an
        application too, is registered beside it."""
        found = []
        if not self.wait_until(lambda: found.extend(
                app for app in self.bus.applications() if self.bus.name_of(app, ROOT) == CAPTION)
                or found):
            raise RuntimeError(f"no application {CAPTION!r} on the accessibility bus")
        return found[0]

    def wait_until(self, condition):
        """Polls a condition on the program for as long as Orca may take to
        reply; True once it holds."""
        deadline = time.monotonic() + REPLY_TIMEOUT
        while not condition():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def paths(self):
        """The path of every control, by accessible name (the first of a
        name, breadth first)."""
        found = {}
        queue = [ROOT]
        while queue:
            path = queue.pop(0)
            if path != ROOT:
                found.setdefault(self.bus.name_of(self.app, path), path)
            queue.extend(self.bus.children(self.app, path))
        return found

    def path_of(self, name, roles):
        """The path of the control of this accessible name and one of these
        role names, breadth first."""
        queue = [ROOT]
        while queue:
            path = queue.pop(0)
            if path != ROOT and self.bus.name_of(self.app, path) == name \
                    and self.bus.role_of(self.app, path) in roles:
                return path
            queue.extend(self.bus.children(self.app, path))
        raise RuntimeError(f"no control {name!r} of a role in {roles} on the accessibility bus")

    def description(self, path):
        return string_of(self.bus.a11y(self.app, path, "org.freedesktop.DBus.Properties.Get",
                                       ACCESSIBLE, "Description"))

    def press(self, *keys):
        """Presses keys on the display; returns the count of what Orca had
        said before, for waiting on what it says next."""
        mark = len(self.orca.spoken())
        self.x.run("xdotool", "key", "--delay", "50", *keys)
        return mark

    def wait(self, matches, since, what):
        if self.program.poll() is not None:
            raise RuntimeError(f"the program ended with status {self.program.returncode}")
        return self.orca.wait(matches, since=since, timeout=REPLY_TIMEOUT, what=what)

    def move_to(self, name, *keys):
        """Moves the focus with these keys and waits until Orca names the
        control it lands on (Orca may pass over those between)."""
        return self.wait(names(name), self.press(*keys), f"the name {name!r} after {' '.join(keys)}")


def plot_on_focus(s):
    """Tab to 終了, Shift+Tab back: Orca speaks the plot, its name and its
    description, which from this second visit on leaves the plot's keys
    out (they were told at the first)."""
    s.move_to(END_BUTTON, "Tab")
    plot = s.path_of(PLOT, PLOT_ROLES)
    said = s.wait(lambda said: names(PLOT)(said) and mentions(s.description(plot))(said),
                  s.press("shift+Tab"),
                  f"the plot's name {PLOT!r} and its description after Shift+Tab")
    print("On the plot, after Shift+Tab from 終了, Orca said:", quoted(said))


def plot_on_key(s, since, after):
    """Waits until Orca has spoken the plot, its name and the description
    the bus gives it now; returns what Orca said."""
    described = s.description(s.path_of(PLOT, PLOT_ROLES))
    spoken = names(PLOT), mentions(described)
    said = s.wait(lambda said: all(test(said) for test in spoken), since,
                  f"the plot's name {PLOT!r} and its description {described!r} after {after}")
    print(f"On the plot, after {after}, Orca said:", quoted(said))
    return said


def trace_point(s):
    """On the plot, y = x² as at start: → puts the trace point at the
    vertex, Orca says its coordinates; → again, the next unit; Page Up
    jumps back to the point of interest there, Orca says what it is;
    Escape takes the point away."""
    # The vertex of y = x² is where it touches the x-axis and meets the
    # y-axis too: the jump names it, and may name the others with it.
    for keys, spoken in (("Right", ("x = 0, y = 0",)), ("Right", ("x = 1, y = 1",)),
                         ("Prior", ("頂点", "(0, 0)"))):
        s.orca.wait_for_fresh_texts()
        said = s.wait(lambda said: any(all(mentions(text)([one]) for text in spoken) for one in said),
                      s.press(keys), f"{' and '.join(map(repr, spoken))} after {keys} on the plot")
        print(f"On the plot, after {keys}, Orca said:", quoted(said))
    s.press("Escape")


def summary_once_on_tab(s):
    """Tab from the plot through every coefficient and domain control, the
    curve as drawn at start: each says its name and its own description, and
    the summary of the curve is heard once, on the first box."""
    paths = s.paths()
    designed = {name: s.description(paths[name]) for name in TAB_STOPS}
    mark = len(s.orca.spoken())
    for name in TAB_STOPS:
        spoken = names(name), mentions(designed[name])
        s.wait(lambda said: all(test(said) for test in spoken), s.press("Tab"),
               f"the name {name!r} and its description {designed[name]!r} after Tab")
    said = s.orca.spoken()[mark:]
    carried = s.description(paths[A_BOX])
    summary = carried[:-len(designed[A_BOX])].strip()
    check(summary and carried.endswith(designed[A_BOX]),
          f"the box of a does not carry the summary before its description: {carried!r}")
    check(times_said(summary, said) == 1,
          f"on Tab through the coefficient and domain controls, Orca said the summary "
          f"{summary!r} {times_said(summary, said)} times: {quoted(said)}")
    print("Tabbing through the coefficient and domain controls, Orca said:", quoted(said))


def plot_and_back_on_key(s):
    """F6 on the last of them: Orca speaks the plot; F6 again: back, Orca
    names the control."""
    plot_on_key(s, s.press("F6"), "F6")
    s.orca.wait_for_fresh_texts()
    said = s.move_to(TAB_STOPS[-1], "F6")
    print("Back on the control, after F6 on the plot, Orca said:", quoted(said))


def vertex_after_b(s):
    """b = 2 and Enter: the student hears where the vertex went without
    moving the focus, and on the plot after F6, but not again back on the
    box."""
    s.move_to(PLOT, "F6")
    s.move_to(B_BOX, *["Tab"] * 3)
    s.press("2")
    mark = s.press("Return")
    # The new texts, as every assistive tool reads them from the bus.
    for name, roles in ((B_BOX, BOX_ROLES), (PLOT, PLOT_ROLES)):
        path = s.path_of(name, roles)
        if not s.wait_until(lambda: VERTEX_AFTER_B in s.description(path)):
            check(False, f"the description of {name!r} does not tell the vertex {VERTEX_AFTER_B}: "
                  f"{s.description(path)!r}")
    print("After b = 2 and Enter, unasked, Orca said:", quoted(s.orca.spoken()[mark:]))
    # Orca's "where am I" (the keypad's Enter) reads the control it is on,
    # once Orca no longer holds the description it read on the way there.
    s.orca.wait_for_fresh_texts()
    said = s.wait(mentions(VERTEX_AFTER_B), s.press("KP_Enter"),
                  f"the new vertex {VERTEX_AFTER_B} on \"where am I\" in the box of b")
    print("On the box of b, on \"where am I\", Orca said:", quoted(said))
    s.orca.wait_for_fresh_texts()
    check(mentions(VERTEX_AFTER_B)(plot_on_key(s, s.press("F6"), "F6 on the box of b")),
          f"on the plot, Orca did not tell the vertex {VERTEX_AFTER_B}")
    s.orca.wait_for_fresh_texts()
    box = s.path_of(B_BOX, BOX_ROLES)
    # The description the box has once the focus is back on it.
    said = s.wait(lambda said: names(B_BOX)(said) and mentions(s.description(box))(said),
                  s.press("F6"), f"the name {B_BOX!r} and its description after F6 on the plot")
    check(not mentions(VERTEX_AFTER_B)(said),
          f"back on the box of b, Orca told the vertex again: {quoted(said)}")
    print("Back on the box of b, after F6 on the plot, Orca said:", quoted(said))


def spin_values(s):
    """On the spin button of a, ↑ twice: Orca speaks 1.1, then 1.2."""
    s.move_to(A_SPIN, *["Tab"] * 3)
    for value in ("1.1", "1.2"):
        # Not the text Orca read for the last value, which it may still hold.
        s.orca.wait_for_fresh_texts()
        said = s.wait(says_number(value), s.press("Up"), f"the value {value} after ↑")
        print("On the spin button of a, after ↑, Orca said:", quoted(said))


def plot_after_clear(s):
    """画面消去, then F6: Orca speaks the plot's new description, and the
    curve drawn before is no longer told."""
    s.move_to(CLEAR_BUTTON, "shift+Tab")
    plot = s.path_of(PLOT, PLOT_ROLES)
    before = s.description(plot)
    s.press("space")
    if not check(s.wait_until(lambda: s.description(plot) != before),
                 f"after {CLEAR_BUTTON}, the plot's description still tells the curve: {before!r}"):
        return
    s.orca.wait_for_fresh_texts()
    said = plot_on_key(s, s.press("F6"), f"{CLEAR_BUTTON} and F6")
    check(not mentions(before)(said), f"after {CLEAR_BUTTON}, Orca told the curve cleared: {quoted(said)}")


def speech_dispatcher_used(orca):
    """Orca's speech went to speech-dispatcher, not only to its log."""
    return any("speechdispatcherfactory" in line and "SPEECH: Using" in line
               for line in orca.debug.lines)


def private_env(root):
    """An environment with private home, settings and runtime folders, the
    same locale for every process, and no display, bus or sound server of
    the caller. The sound server named is a socket that no one serves, and
    none is started in its place: the program finds no sound device."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                        "LANGUAGE", "SPEECHD_ADDRESS", "XDG_SESSION_TYPE", "PULSE_COOKIE")}
    home = os.path.join(root, "home")
    runtime = os.path.join(root, "runtime")
    for folder in (home, runtime):
        os.makedirs(folder, mode=0o700)
    client_conf = os.path.join(root, "pulse-client.conf")
    with open(client_conf, "w") as f:
        f.write(CLIENT_CONF)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_RUNTIME_DIR=runtime,
               GSETTINGS_BACKEND="memory", LANG=LOCALE, LC_ALL=LOCALE,
               PULSE_SERVER="unix:" + os.path.join(runtime, "no-sound-server"),
               PULSE_CLIENTCONFIG=client_conf)
    return env


def run(program, root, stack, situations):
    env = private_env(root)
    x = stack.enter_context(Xvfb())
    bus = stack.enter_context(SessionBus(env["XDG_RUNTIME_DIR"]))
    env = bus.env(x.env(env))
    speechd_folder = os.path.join(root, "speechd")
    os.makedirs(speechd_folder)
    speechd = stack.enter_context(SpeechDispatcher(speechd_folder, env))
    env["SPEECHD_ADDRESS"] = speechd.address
    orca = stack.enter_context(Orca(root, env))
    # Orca's first words, that it is on, come once it listens to the bus.
    orca.wait(lambda said: len(said) > 0, what="its start-up message")

    mark = len(orca.spoken())
    log = stack.enter_context(open(os.path.join(root, "program.out"), "w"))
    proc = subprocess.Popen([program], env=dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                            stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    stack.callback(stop, proc)
    window = x.find_window(CAPTION, alive=proc)
    # No window manager: the keyboard focus is given to the window as one
    # would, and Orca names the window that became active.
    x.run("xdotool", "windowfocus", "--sync", str(window))
    said = orca.wait(names(CAPTION), since=mark, what=f"the window {CAPTION!r}")
    print("When the window became active, Orca said:", quoted(said))

    check(speech_dispatcher_used(orca), "Orca did not speak through speech-dispatcher")
    session = Session(x, bus, orca, proc)
    for situation in situations:
        try:
            situation(session)
        except RuntimeError as e:
            check(False, f"{' '.join(situation.__doc__.split())} {e}")
        if not check(proc.poll() is None, f"the program ended with status {proc.returncode}"):
            break


SITUATIONS = (plot_on_focus, trace_point, summary_once_on_tab, plot_and_back_on_key, vertex_after_b,
              spin_values, plot_after_clear)


def main(situations=SITUATIONS, title="Screen-reader"):
    """Runs the situations with the program and Orca; --save-debug keeps
    Orca's debug file."""
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--save-debug")
    args = parser.parse_args()
    # Stopped from outside (CTest's timeout), the test still ends every
    # process it started, as the with-blocks unwind.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))

    started = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="qg-screenreader-") as root:
        try:
            with ExitStack() as stack:
                run(args.program, root, stack, situations)
        except RuntimeError as e:
            check(False, str(e))
        debug_file = os.path.join(root, "orca-debug.out")
        if args.save_debug and os.path.exists(debug_file):
            shutil.copyfile(debug_file, args.save_debug)
        if failures:
            for name in ("program.out", "orca.out", os.path.join("speechd", "speechd.out")):
                path = os.path.join(root, name)
                if os.path.exists(path) and os.path.getsize(path):
                    with open(path, errors="replace") as f:
                        print(f"--- {name}:\n{f.read()[-4000:]}")

    print(f"{title} end-to-end test {'failed' if failures else 'passed'} "
          f"in {time.monotonic() - started:.1f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
