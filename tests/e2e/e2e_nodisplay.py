#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program and scripts/run.sh where there is no display.

    e2e_nodisplay.py PROGRAM RUN_SCRIPT

With no display named (DISPLAY, WAYLAND_DISPLAY and WAYLAND_SOCKET unset)
and no Qt platform chosen, or only the X11 or the Wayland one, each prints
the one line that says a graphical session is needed, in Japanese and
English, and ends with status 1, rather than in Qt's abort. The script says
so before it installs or builds anything. With Qt's offscreen platform the
program starts as before.
"""

import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_window import check, failures  # noqa: E402

LINE = ("２次関数のグラフ: グラフィカルなセッション（X11 または Wayland）の中で起動してください。"
        "DISPLAY も WAYLAND_DISPLAY も設定されていません。 / "
        "Quadratic Function Graph needs a graphical session (X11 or Wayland): "
        "neither DISPLAY nor WAYLAND_DISPLAY is set.")
# The offscreen program has had this long to fail, if it were to.
RUNNING_FOR = 3

def bare_environment(runtime_dir, **extra):
    """A session's environment less any display: what a terminal on a text
    console or over ssh without X forwarding gives."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM")}
    env["XDG_RUNTIME_DIR"] = runtime_dir
    env.update(extra)
    return env


def check_refused(command, env, what):
    try:
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
    except subprocess.TimeoutExpired:
        check(False, f"{what}: still running after 60 s")
        return
    lines = (done.stdout + done.stderr).splitlines()
    check(done.returncode == 1, f"{what}: exit status {done.returncode}, want 1")
    check(lines == [LINE], f"{what}: printed {lines}, want the one line {LINE!r}")


def check_offscreen_starts(program, env):
    proc = subprocess.Popen([program], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True)
    try:
        proc.wait(timeout=RUNNING_FOR)
        check(False, f"with QT_QPA_PLATFORM=offscreen the program ended with status {proc.returncode}:"
                     f" {proc.stdout.read()!r}")
    except subprocess.TimeoutExpired:
        pass
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()
        proc.stdout.close()


def main():
    program, run_script = sys.argv[1:3]
    with tempfile.TemporaryDirectory(prefix="qg-nodisplay-") as runtime_dir:
        os.chmod(runtime_dir, 0o700)
        cases = [
            ("the program", [program], {}),
            ("the program on X11 chosen", [program], {"QT_QPA_PLATFORM": "xcb"}),
            ("the program on Wayland or X11 chosen", [program], {"QT_QPA_PLATFORM": "wayland;xcb"}),
            ("scripts/run.sh", [run_script], {}),
        ]
        for what, command, extra in cases:
            check_refused(command, bare_environment(runtime_dir, **extra), what)
        check_offscreen_starts(program, bare_environment(runtime_dir, QT_QPA_PLATFORM="offscreen"))
    print(f"no-display test {'failed' if failures else 'passed'}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
