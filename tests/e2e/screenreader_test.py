#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The reading of Orca's debug file: the spoken texts as Orca 43 (Debian 12)
and Orca 47 and later (Debian 13) write them, among the other lines of the
log, and a file read while Orca is still writing it; and the test's Orca
blind to an Orca of the developer's own, which Orca 43 would refuse to
start beside."""

import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screenreader import DebugFile, pid_namespace, utterances  # noqa: E402

T = "13:32:07.731397 - "
VOICE = "{'established': False}"


class Utterances(unittest.TestCase):
    def test_spoken_texts_in_each_form(self):
        cases = [
            # Orca 43: the voice right after the closing quote.
            ([T + "SPEECH OUTPUT: '終了 push button.'" + VOICE], ["終了 push button."]),
            # Key echo, and Orca 47 and later: a blank before the voice.
            ([T + "SPEECH OUTPUT: 'tab ' " + VOICE], ["tab "]),
            ([T + "SPEECH OUTPUT: '1.1' {'family': {'name': 'ja'}, 'rate': 50}"], ["1.1"]),
            # A voice named before the voice's settings.
            ([T + "SPEECH OUTPUT: 'A' voice=uppercase" + VOICE], ["A"]),
            # Quotes inside the text, and no voice at all.
            ([T + "SPEECH OUTPUT: 'f'(x) = 'y''" + VOICE], ["f'(x) = 'y'"]),
            ([T + "SPEECH OUTPUT: 'Screen reader on.'"], ["Screen reader on."]),
            # A text with line breaks: its later lines after 18 blanks.
            ([T + "SPEECH OUTPUT: 'y = x²", " " * 18 + "頂点 (0, 0)'" + VOICE,
              T + "SPEECH: Last spoke 0.1 seconds ago"], ["y = x²\n頂点 (0, 0)"]),
            # Other lines of the log are not speech, even when they quote it.
            ([T + "SPEECH DISPATCHER: Speaking '<speak>on</speak>'", "SPEECH OUTPUT: 'no stamp'",
              T + "BRAILLE LINE:  '終了 push button'", "    VISIBLE:  '終了', cursor=1"], []),
        ]
        for lines, want in cases:
            with self.subTest(lines=lines):
                self.assertEqual(utterances(lines), want)

    def test_texts_in_order(self):
        lines = [T + "SPEECH OUTPUT: 'one'" + VOICE, T + "OBJECT EVENT: focus",
                 T + "SPEECH OUTPUT: 'two' " + VOICE]
        self.assertEqual(utterances(lines), ["one", "two"])


class GrowingFile(unittest.TestCase):
    def test_lines_read_as_they_come(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "debug.out")
            log = DebugFile(path)
            self.assertEqual(log.spoken(), [])  # not written yet
            with open(path, "wb") as f:
                f.write((T + "SPEECH OUTPUT: '一般形の係数 b text.'" + VOICE + "\n").encode())
                # Half a line, cut inside a character of three bytes.
                line = (T + "SPEECH OUTPUT: 'スピンボタン'" + VOICE + "\n").encode()
                cut = len(T) + len("SPEECH OUTPUT: 'ス".encode()) - 1
                f.write(line[:cut])
                f.flush()
                self.assertEqual(log.spoken(), ["一般形の係数 b text."])
                f.write(line[cut:])
                f.flush()
                self.assertEqual(log.spoken(), ["一般形の係数 b text.", "スピンボタン"])


# Orca 43's launcher refuses to start while this finds another process of
# its user named orca (/usr/bin/orca, otherOrcas()).
OTHER_ORCAS = "pgrep -u $(id -u) -x orca"
PR_SET_NAME = 15


class BesideTheDevelopersOrca(unittest.TestCase):
    def test_the_tests_orca_sees_no_other(self):
        command = pid_namespace()
        if not command:
            self.skipTest("no PID namespace can be made here")
        # A process of this user named orca, as the developer's own Orca is.
        decoy = subprocess.Popen(
            [sys.executable, "-c", "import ctypes, sys\n"
             f"ctypes.CDLL(None).prctl({PR_SET_NAME}, b'orca', 0, 0, 0)\n"
             "print(flush=True)\nsys.stdin.read()"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        try:
            decoy.stdout.readline()
            outside = subprocess.run(["sh", "-c", OTHER_ORCAS], capture_output=True, text=True)
            self.assertIn(str(decoy.pid), outside.stdout.split())
            inside = subprocess.run(command + ["sh", "-c", OTHER_ORCAS], capture_output=True, text=True)
            self.assertEqual("", inside.stdout)
        finally:
            decoy.stdin.close()
            decoy.wait()


if __name__ == "__main__":
    unittest.main()
