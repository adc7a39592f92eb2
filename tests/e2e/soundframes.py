# SPDX-License-Identifier: GPL-3.0-or-later
"""A stereo recording cut into short frames, each with its loudness in
either channel and its dominant frequency: the peak of its spectrum under
a Hann window, found by the Goertzel algorithm on a coarse grid of
frequencies and then on a fine one around the best. Standard library
only."""

import math
from typing import NamedTuple

FRAME_SECONDS = 0.05
# The frequencies searched, wide of the tone's range on either side.
LOWEST = 100.0
HIGHEST = 2000.0
FINE_STEP = 1.0


class Frame(NamedTuple):
    time: float        # seconds, at the frame's middle
    level: float       # root mean square of both channels together
    left: float        # root mean square of the left channel
    right: float       # and of the right
    frequency: float   # Hz, the spectrum's peak
    purity: float      # the share of the frame's energy at that peak: 1 for a pure sine


def frames(left, right, rate, start=0.0, seconds=FRAME_SECONDS):
    """The frames of two channels of samples recorded from `start` seconds."""
    size = int(rate * seconds)
    window = [0.5 - 0.5 * math.cos(2 * math.pi * (n + 0.5) / size) for n in range(size)]
    found = []
    for first in range(0, min(len(left), len(right)) - size + 1, size):
        l, r = left[first:first + size], right[first:first + size]
        mono = [(a + b) * 0.5 * w for a, b, w in zip(l, r, window)]
        frequency, purity = peak(mono, rate, window)
        found.append(Frame(start + (first + size / 2) / rate, rms([a + b for a, b in zip(l, r)]) / 2,
                           rms(l), rms(r), frequency, purity))
    return found


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def power(windowed, rate, frequency):
    """|X(f)|² of the windowed samples at one frequency (Goertzel)."""
    coefficient = 2 * math.cos(2 * math.pi * frequency / rate)
    s1 = s2 = 0.0
    for x in windowed:
        s1, s2 = x + coefficient * s1 - s2, s1
    return s1 * s1 + s2 * s2 - coefficient * s1 * s2


def peak(windowed, rate, window):
    """The frequency of the spectrum's peak and the share of the energy there."""
    energy = sum(x * x for x in windowed)
    if energy == 0:
        return 0.0, 0.0
    size = len(windowed)
    coarse = rate / size
    best = max((LOWEST + k * coarse for k in range(int((HIGHEST - LOWEST) / coarse) + 1)),
               key=lambda f: power(windowed, rate, f))
    steps = int(coarse / FINE_STEP)
    best = max((best + k * FINE_STEP for k in range(-steps, steps + 1)),
               key=lambda f: power(windowed, rate, f))
    # A sine of amplitude A under the window: |X|² = (A·Σw/2)², energy
    # A²/2·Σw²; their ratio, so scaled, is 1.
    scale = 2 * sum(w * w for w in window) / sum(window) ** 2
    return best, power(windowed, rate, best) * scale / energy
