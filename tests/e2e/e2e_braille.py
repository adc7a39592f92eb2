#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the Braille view on the accessibility bus, as a
screen reader reads it to a Braille display: the built program under a
private Xvfb and D-Bus session, driven with real keys and through the
bus.

    e2e_braille.py PROGRAM

- B on the plot opens the view, a window of its own beside the program's;
  its text is on the bus, read-only, named and described in print, one line
  of Unicode Braille per sentence;
- a step of b through its spin button's Increase action, 画面消去 pressed
  through the bus and → on the plot each change its lines at once;
- Escape in the view closes it.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility import ROOT, SessionBus, string_of  # noqa: E402
from e2e_window import check, failures  # noqa: E402
from xsession import Xvfb, kill  # noqa: E402

CAPTION = "２次関数のグラフ"
VIEW_TITLE = "点字で読む"
VIEW_TEXT = "グラフの説明の点字"
TEXT_ROLES = ("text", "entry")
B_SPIN = "一般形の係数 b のスピンボタン"
CLEAR_BUTTON = "画面消去"
TEXT = "org.a11y.atspi.Text"

# The lines, their dots worked out by hand from the rules in
# docs/braille.md (数式指示符 56, = 25 25, the square 126, + 26, − 35,
# 数符 3456, 小数点 2, ( ) 236 356; 読点 56; 拗音符 4, 句点 256).
SQUARE = "⠰⠽⠒⠒⠭⠣"                                          # y=x²
STEPPED = ("⠰⠽⠒⠒⠭⠣⠢⠼⠚⠂⠁⠭", "⠰⠽⠒⠒⠦⠭⠢⠼⠚⠂⠚⠑⠴⠣⠔⠼⠚⠂⠚⠚⠃⠑")  # b stepped by 0.1
CLEARED = ["⠐⠡⠿⠴⠄⠀⠈⠺⠒⠈⠪⠱⠛⠟⠀⠃⠟⠰⠀⠐⠩⠑⠭⠄⠀⠁⠓⠵⠻⠴⠲"]     # ガメンワ ショーキョサレテ イテ、 グラフワ アリマセン。
AT_THE_VERTEX = "⠰⠭⠒⠒⠼⠚⠰⠀⠰⠽⠒⠒⠼⠚"                          # x=0、 y=0
BLANK = "\u2800"


def find_any(bus, app, name, roles):
    for role in roles:
        try:
            return bus.find(app, name, role)
        except RuntimeError:
            continue
    raise RuntimeError(f"no {' or '.join(roles)} named {name!r} on the accessibility bus")


def named(bus, app, name):
    """The path of the first control, breadth first, with this accessible
    name, whatever its role."""
    queue = [ROOT]
    while queue:
        path = queue.pop(0)
        if path != ROOT and bus.name_of(app, path) == name:
            return path
        queue.extend(bus.children(app, path))
    raise RuntimeError(f"no control named {name!r} on the accessibility bus")


def text_of(bus, app, path):
    """The whole text of a text control, its line feeds as gdbus escapes them
    turned back into line feeds ("--": the end offset -1 is no option)."""
    text = string_of(bus.a11y(app, path, f"{TEXT}.GetText", "--", "0", "-1"))
    return text.replace("\\n", "\n")


def curve(source, other, trace=None):
    """The lines of a curve: its function in the source row's form with its
    shape, the other form, the intercepts, the extremes, and the trace
    point's line where one is given."""
    def shows(lines):
        return (len(lines) == (5 if trace else 4) and lines[0].startswith(source + BLANK)
                and f"{BLANK}{other}{BLANK}" in lines[1] and (not trace or lines[-1] == trace))
    return shows


def exactly(expected):
    return lambda lines: lines == expected


def wait_for_lines(bus, app, path, shows, what, timeout=10):
    """Waits until the view's lines are as expected; whether they became so."""
    deadline = time.monotonic() + timeout
    text = None
    while time.monotonic() < deadline:
        text = text_of(bus, app, path)
        if shows(text.split("\n")):
            print(f"{what}: {text!r}")
            return True
        time.sleep(0.1)
    return check(False, f"{what}: the view shows {text!r}")


def view_window(x, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = x.run("xdotool", "search", "--onlyvisible", "--name", f"^{VIEW_TITLE}", check=False)
        if out.split():
            return int(out.split()[0])
        time.sleep(0.1)
    return None


def run(program, x, bus):
    env = bus.env(x.env())
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    with tempfile.TemporaryFile("w+") as log:
        proc = subprocess.Popen([program], env=env, stdout=log, stderr=subprocess.STDOUT)
        try:
            drive(x, bus, proc)
        finally:
            kill(proc)
            log.seek(0)
            output = log.read()
            if failures and output.strip():
                print("program output:\n" + output[-4000:])


def drive(x, bus, proc):
    window = x.find_window(CAPTION, alive=proc)
    x.run("xdotool", "windowfocus", "--sync", str(window))
    app = bus.wait_for_application(alive=proc)
    # The focus starts on the plot.
    x.run("xdotool", "key", "b")
    view = view_window(x)
    if not check(view is not None, "B on the plot opened no window 点字で読む"):
        return
    left, top, _, _ = x.geometry_of(view)
    main_left, main_top, main_width, _ = x.geometry_of(window)
    check(left >= main_left + main_width, f"the view at ({left}, {top}) is not beside the window")

    text = find_any(bus, app, VIEW_TEXT, TEXT_ROLES)
    description = bus.description_of(app, text)
    print(f"the view's text: {VIEW_TEXT!r}, described {description!r}")
    check("点字" in description, "the view's description does not say it holds Braille")
    wait_for_lines(bus, app, text, curve(SQUARE, SQUARE), "at start")

    bus.do_action(app, named(bus, app, B_SPIN), "Increase")
    wait_for_lines(bus, app, text, curve(*STEPPED), "after a step of b")
    bus.do_action(app, bus.find(app, CLEAR_BUTTON, "push button"), "Press")
    wait_for_lines(bus, app, text, exactly(CLEARED), "after 画面消去")
    bus.do_action(app, named(bus, app, B_SPIN), "Decrease")
    wait_for_lines(bus, app, text, curve(SQUARE, SQUARE), "after b stepped back")

    # → on the plot, the view open beside the program's window.
    x.run("xdotool", "windowfocus", "--sync", str(window))
    x.run("xdotool", "key", "Right")
    wait_for_lines(bus, app, text, curve(SQUARE, SQUARE, AT_THE_VERTEX), "after → on the plot")

    x.run("xdotool", "windowfocus", "--sync", str(view))
    x.run("xdotool", "key", "Escape")
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline and view_window(x, timeout=0.2) is not None:
        time.sleep(0.1)
    check(view_window(x, timeout=0.2) is None, "Escape in the view did not close it")


def main():
    program = sys.argv[1]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped by SIGTERM"))
    runtime_dir = tempfile.mkdtemp(prefix="qg-xdg-")
    os.chmod(runtime_dir, 0o700)
    os.environ["XDG_RUNTIME_DIR"] = runtime_dir
    try:
        with Xvfb() as x, SessionBus(runtime_dir) as bus:
            run(program, x, bus)
    except RuntimeError as e:
        check(False, str(e))
    print(f"Braille view end-to-end test {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
