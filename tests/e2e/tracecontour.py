# SPDX-License-Identifier: GPL-3.0-or-later
"""What a curve played as sound must sound like, judged from the frames of
its recording (soundframes): which frames are its tone, and the faults of
the tone's pitch and pan for a parabola swept from x = -10 to 10 whose
vertex lies on the x-axis; and, from the samples themselves, the faults of
a stop (a cut, a click). Standard library only.

The judging takes the tone for what is loud and pure in a frame; cues,
ticks and soft sounds beside the tone are left out by TONE_LEVEL and
TONE_PURITY, and the pitch at the tone's ends is the nearest to the edge
among its first and last EDGE_FRAMES frames, so that a quiet tick or a
frame that only partly holds the tone moves no verdict."""

import cmath
import math
import statistics

# The tone's pitch: 220 Hz at the grid's bottom (y = -10), 440 Hz on the
# x-axis, 880 Hz at its top, in equal steps per unit of y.
BOTTOM, AXIS, TOP = 220.0, 440.0, 880.0
PITCH_TOLERANCE = 0.1
# A frame of the tone: at least this share of the loudest frame's level,
# and most of its energy at one frequency (a cue or a tick is neither).
TONE_LEVEL = 0.2
TONE_PURITY = 0.4
# The tone's pitch at its start and its end: the nearest to the grid's
# edge among this many frames there (the first may hold the tone only in
# part, or a cue).
EDGE_FRAMES = 3
# The pitch at either end of the tone, where the parabola is steep, moves
# by at least this ratio over an eighth of the tone.
GLIDE = 1.05
# The deepest point of a valley (the highest of a hill) lies this much
# higher (lower) than the median pitch of the tone's first and last thirds.
DEPTH = 1.2
# The mean balance (-1 left, 1 right) of the first third of the tone is
# below minus this, that of the last third above it.
PAN = 0.05


def tone_of(heard):
    """The frames of the tone among those heard."""
    loudest = max((f.level for f in heard), default=0)
    return [f for f in heard if loudest > 0 and f.level >= TONE_LEVEL * loudest
            and f.purity >= TONE_PURITY]


def near(frequency, want):
    return abs(frequency - want) <= PITCH_TOLERANCE * want


def thirds(values):
    n = len(values)
    return values[:n // 3], values[n // 3:n - n // 3], values[n - n // 3:]


def contour_faults(tone, shape, edge):
    """What is wrong with the tone of a parabola whose vertex is on the
    x-axis: its pitch a `shape` ("valley" or "hill") from the grid's edge
    (`edge` Hz) to the axis and back, gliding at both ends, where a tone
    held at the edge's pitch while the curve is off the grid would stand
    still; its pan from the left to the right."""
    if len(tone) < 10:
        return [f"only {len(tone)} frames of a tone"]
    faults = []
    pitches = [f.frequency for f in tone]
    first, middle, last = (statistics.median(p) for p in thirds(pitches))
    deepest = (min if shape == "valley" else max)(range(len(pitches)), key=pitches.__getitem__)
    if not len(pitches) / 4 <= deepest <= 3 * len(pitches) / 4:
        faults.append(f"the {shape}'s bottom at {tone[deepest].time:.2f} s, not in the tone's middle")
    if not near(pitches[deepest], AXIS):
        faults.append(f"at the vertex on the x-axis the pitch is {pitches[deepest]:.0f} Hz, "
                      f"not {AXIS:.0f}")
    for name, stretch in (("start", pitches[:EDGE_FRAMES]), ("end", pitches[-EDGE_FRAMES:])):
        pitch = min(stretch, key=lambda p: abs(p - edge))
        if not near(pitch, edge):
            faults.append(f"at the grid's edge, the tone's {name}, the pitch is {pitch:.0f} Hz, "
                          f"not {edge:.0f}")
    deep = (all(p > middle * DEPTH for p in (first, last)) if shape == "valley" else
            all(p * DEPTH < middle for p in (first, last)))
    if not deep:
        faults.append(f"not a {shape}: the thirds' median pitches {first:.0f}, {middle:.0f}, "
                      f"{last:.0f} Hz")
    span = max(3, len(tone) // 8)
    for name, stretch in (("first", pitches[:span]), ("last", pitches[-span:])):
        if max(stretch) <= min(stretch) * GLIDE:
            faults.append(f"the pitch stands still over the tone's {name} {span} frames: "
                          f"{min(stretch):.0f}..{max(stretch):.0f} Hz")
    balances = [statistics.mean((f.right - f.left) / (f.right + f.left) for f in part)
                for part in thirds(tone)]
    if not (balances[0] < -PAN and balances[2] > PAN and balances[0] < balances[1] < balances[2]):
        faults.append("not panned from the left to the right: the thirds' balances (-1 left, "
                      f"1 right) {', '.join(f'{b:+.2f}' for b in balances)}")
    return faults


# A stop heard in the samples: where the sound ends (the last sample above
# SOUND_SAMPLE of full scale), its last millisecond below STOP_DROP of its
# level in the ten milliseconds from 30 ms to 20 ms before that end, and in
# the 10 ms around the end less than BURST_SHARE of the energy above
# BURST_FREQUENCY: the marks of a fade, where a cut in the middle of a wave
# is heard as a click.
SOUND_SAMPLE = 0.002
STOP_LAST = 0.001
STOP_BEFORE = (0.030, 0.020)
STOP_DROP = 1 / 3
BURST_FREQUENCY = 10000.0
BURST_WINDOW = 0.010
BURST_SHARE = 0.0001


def sound_end(left, right):
    """The index just past the last sample with sound, or None."""
    for n in range(min(len(left), len(right)) - 1, -1, -1):
        if abs(left[n]) > SOUND_SAMPLE or abs(right[n]) > SOUND_SAMPLE:
            return n + 1
    return None


def rms(values):
    return math.sqrt(sum(v * v for v in values) / len(values)) if values else 0.0


def high_share(samples, rate, frequency):
    """The share of the energy of the Hann-windowed samples above a
    frequency, by a discrete Fourier transform."""
    size = len(samples)
    windowed = [v * (0.5 - 0.5 * math.cos(2 * math.pi * (n + 0.5) / size)) for n, v in enumerate(samples)]
    energy = [abs(sum(v * cmath.exp(-2j * math.pi * k * n / size) for n, v in enumerate(windowed))) ** 2
              for k in range(size // 2 + 1)]
    total = sum(energy)
    high = sum(e for k, e in enumerate(energy) if k * rate / size >= frequency)
    return high / total if total > 0 else 0.0


def stop_faults(left, right, rate):
    """What is wrong with the end of a sound that was stopped, from its
    samples (-1..1) at `rate`, at least 30 ms of sound before the end and
    5 ms of silence after it."""
    end = sound_end(left, right)
    before_start, before_end = (int(t * rate) for t in STOP_BEFORE)
    if end is None or end < before_start:
        return ["no sound before the stop"]
    mono = [(a + b) / 2 for a, b in zip(left, right)]
    before = rms(mono[end - before_start:end - before_end])
    last = rms(mono[end - int(STOP_LAST * rate):end])
    faults = []
    if before == 0 or last >= STOP_DROP * before:
        faults.append(f"the sound is cut: its last millisecond at {last:.4f}, "
                      f"the level before it {before:.4f}")
    half = int(BURST_WINDOW * rate / 2)
    share = high_share(mono[max(0, end - half):end + half], rate, BURST_FREQUENCY)
    if share >= BURST_SHARE:
        faults.append(f"a click: {share:.4f} of the energy at the stop above {BURST_FREQUENCY:.0f} Hz")
    return faults
