#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""scripts/run.sh's first step: where the environment names no display and
chooses no Qt platform, it prints the program's no-display line and ends
with status 1 before it installs or builds anything; any one of DISPLAY,
WAYLAND_DISPLAY, WAYLAND_SOCKET (a socket a compositor handed over) or
QT_QPA_PLATFORM lets it go on. The script runs from a copy in a scratch
tree whose setup-deps.sh only marks that it was reached.

  runscript_test.py RUN_SCRIPT
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

RUN_SCRIPT = None
REACHED = "qg-test: past the display check"
REACHED_STATUS = 42
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM")


class DisplayCheck(unittest.TestCase):
    def run_script(self, variables):
        with tempfile.TemporaryDirectory(prefix="qg-runscript-") as tree:
            scripts = os.path.join(tree, "scripts")
            os.makedirs(scripts)
            shutil.copy(RUN_SCRIPT, scripts)
            stub = os.path.join(scripts, "setup-deps.sh")
            with open(stub, "w") as f:
                f.write(f"#!/bin/sh\necho '{REACHED}'\nexit {REACHED_STATUS}\n")
            os.chmod(stub, 0o755)
            env = {k: v for k, v in os.environ.items() if k not in DISPLAY_VARIABLES}
            env.update(variables)
            return subprocess.run([os.path.join(scripts, os.path.basename(RUN_SCRIPT))], env=env,
                                  capture_output=True, text=True, timeout=60)

    def test_refused_without_a_display(self):
        for variables in ({}, {"DISPLAY": ""}, {"WAYLAND_DISPLAY": "", "QT_QPA_PLATFORM": ""}):
            with self.subTest(variables=variables):
                done = self.run_script(variables)
                self.assertEqual(1, done.returncode)
                self.assertNotIn(REACHED, done.stdout)
                lines = done.stderr.splitlines()
                self.assertEqual(1, len(lines), lines)
                self.assertIn("グラフィカルなセッション", lines[0])
                self.assertIn("needs a graphical session", lines[0])

    def test_goes_on_with_any_display(self):
        for variables in ({"DISPLAY": ":5"}, {"WAYLAND_DISPLAY": "wayland-1"},
                          {"WAYLAND_SOCKET": "3"}, {"QT_QPA_PLATFORM": "offscreen"}):
            with self.subTest(variables=variables):
                done = self.run_script(variables)
                self.assertEqual(REACHED_STATUS, done.returncode, done.stderr)
                self.assertIn(REACHED, done.stdout)


if __name__ == "__main__":
    RUN_SCRIPT = sys.argv.pop(1)
    unittest.main()
