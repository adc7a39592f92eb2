#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The menu entry's enlarged views without a display: the Exec line of the
entry and of each of its views, run as a desktop runs it but with the
program replaced by a probe of the same name first on PATH, starts that
program with the view's scale in QT_SCALE_FACTOR (none for the entry
itself), and each view's names say that scale. The slow end-to-end test
opens the real window at each scale.

  enlargedviews_test.py DESKTOP_FILE
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_enlarged import VIEWS, exec_argv, find_group, read_entry  # noqa: E402

DESKTOP_FILE = None
PROBE = '#!/bin/sh\necho "${QT_SCALE_FACTOR-unset}"\n'


class EnlargedViews(unittest.TestCase):
    def test_each_view_starts_the_program_at_its_scale(self):
        entry = read_entry(DESKTOP_FILE)
        program = exec_argv(entry["Desktop Entry"]["Exec"])[-1]
        with tempfile.TemporaryDirectory(prefix="qg-views-") as probes:
            probe = os.path.join(probes, program)
            with open(probe, "w") as f:
                f.write(PROBE)
            os.chmod(probe, 0o755)
            env = {k: v for k, v in os.environ.items() if k != "QT_SCALE_FACTOR"}
            env["PATH"] = probes + os.pathsep + env.get("PATH", os.defpath)
            for kind, name, scale in VIEWS:
                with self.subTest(view=name or kind):
                    group = find_group(entry, kind, name)
                    self.assertIsNotNone(group, "no such view in the entry's Actions")
                    done = subprocess.run(exec_argv(group["Exec"]), env=env, capture_output=True,
                                          text=True, timeout=30)
                    self.assertEqual(0, done.returncode, done.stderr)
                    said = done.stdout.strip()
                    if name is None:
                        self.assertEqual("unset", said)
                        continue
                    self.assertEqual(scale, float(said))
                    percent = f"{round(scale * 100)}%"
                    self.assertIn(percent, group["Name"])
                    self.assertIn(percent, group["Name[ja]"])


if __name__ == "__main__":
    DESKTOP_FILE = sys.argv.pop(1)
    unittest.main()
