#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The judgement of a recorded play, on plays synthesised here: a frame's
spectral peak, and the contour faults found, or not, in the play of y = x²
and y = -x² as they should sound and with the faults a player could have."""

import math
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soundframes import frames  # noqa: E402
from tracecontour import contour_faults, stop_faults, tone_of  # noqa: E402

RATE = 16000
SECONDS = 4.0


def pitch_of(y):
    return 220 * 2 ** ((y + 10) / 10)


def play(a, clamp=False, pan=1, cue=False):
    """Left and right samples of y = a·x² swept over x = -10..10 in four
    seconds, silent off the grid (or, with clamp, held at its edge), a
    third harmonic below the x-axis, panned by x (pan = -1: the wrong
    way), with a click at the vertex when cue."""
    left, right, phase = [], [], 0.0
    for n in range(int(RATE * SECONDS)):
        x = -10 + 20 * n / (RATE * SECONDS)
        y = a * x * x
        if abs(y) > 10 and not clamp:
            left.append(0.0)
            right.append(0.0)
            continue
        y = max(-10.0, min(10.0, y))
        phase += 2 * math.pi * pitch_of(y) / RATE
        s = 0.3 * math.sin(phase) + (0.1 * math.sin(3 * phase) if y < 0 else 0)
        if cue and abs(x) < 0.02:
            s += 0.8 * (1 if n % 2 else -1)
        p = pan * x / 10
        left.append(s * (1 - p) / 2)
        right.append(s * (1 + p) / 2)
    return left, right


class Frames(unittest.TestCase):
    def test_peak_and_purity_of_a_steady_tone(self):
        cases = [(220.0, 0.0), (440.0, 0.0), (873.0, 0.3)]
        for frequency, harmonic in cases:
            with self.subTest(frequency=frequency, harmonic=harmonic):
                wave = [0.5 * math.sin(2 * math.pi * frequency * n / RATE)
                        + harmonic * math.sin(6 * math.pi * frequency * n / RATE) for n in range(RATE // 2)]
                found = frames(wave, wave, RATE)
                self.assertTrue(all(abs(f.frequency - frequency) <= 2 for f in found))
                purity = 0.25 / (0.25 + harmonic ** 2)
                self.assertTrue(all(abs(f.purity - purity) < 0.05 for f in found))
                self.assertAlmostEqual(found[0].level, 0.5 / math.sqrt(2) * math.sqrt(1 + 4 * harmonic ** 2),
                                       places=2)

    def test_silence(self):
        found = frames([0.0] * RATE, [0.0] * RATE, RATE)
        self.assertEqual(len(found), 20)
        self.assertEqual(tone_of(found), [])


class Contour(unittest.TestCase):
    def test_faults_of_plays(self):
        cases = [
            # As they should sound, a cue at the vertex among the tone.
            ("valley", 880, dict(a=1), []),
            ("hill", 220, dict(a=-1), []),
            ("valley", 880, dict(a=1, cue=True), []),
            # The other shape.
            ("hill", 220, dict(a=1), ["not a hill", "at the grid's edge"]),
            ("valley", 880, dict(a=-1), ["not a valley", "at the vertex"]),
            # A tone held at the grid's edge while the curve is off it.
            ("valley", 880, dict(a=1, clamp=True), ["stands still over the tone's first",
                                                    "stands still over the tone's last"]),
            # Panned the wrong way.
            ("valley", 880, dict(a=1, pan=-1), ["not panned"]),
        ]
        for shape, edge, how, want in cases:
            with self.subTest(shape=shape, **how):
                faults = contour_faults(tone_of(frames(*play(**how), RATE)), shape, edge)
                for text in want:
                    self.assertTrue(any(text in fault for fault in faults), faults)
                if not want:
                    self.assertEqual(faults, [])


def stopped(at, fade, rate=48000, frequency=440.0):
    """A tone at half scale stopped `at` seconds in, with a raised-cosine
    fade of `fade` seconds (0: a cut), then 50 ms of silence."""
    wave = []
    fade_samples = int(fade * rate)
    for n in range(int((at + fade + 0.05) * rate)):
        t = n / rate
        gain = 1.0
        if n >= int(at * rate):
            k = n - int(at * rate)
            gain = 0.5 * (1 + math.cos(math.pi * min(1.0, (k + 1) / fade_samples))) if fade_samples else 0.0
        wave.append(0.5 * gain * math.sin(2 * math.pi * frequency * t))
    return wave


class Stop(unittest.TestCase):
    def test_faults_of_stops(self):
        cases = [
            # A fade of 5 to 10 ms, wherever in the wave the stop comes.
            (0.2, 0.008, []),
            (0.20057, 0.005, []),
            (0.2011, 0.010, []),
            # A cut at a peak of the wave, and a fade too short to hide it.
            (0.2 + 0.25 / 440, 0, ["cut", "click"]),
            (0.2 + 0.25 / 440, 0.0002, ["cut"]),
        ]
        for at, fade, want in cases:
            with self.subTest(at=at, fade=fade):
                wave = stopped(at, fade)
                faults = stop_faults(wave, wave, 48000)
                for text in want:
                    self.assertTrue(any(text in fault for fault in faults), faults)
                if not want:
                    self.assertEqual(faults, [])

    def test_no_sound(self):
        self.assertEqual(stop_faults([0.0] * 4800, [0.0] * 4800, 48000), ["no sound before the stop"])


if __name__ == "__main__":
    unittest.main()
