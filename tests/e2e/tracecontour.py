# SPDX-License-Identifier: GPL-3.0-or-later
"""What a curve played as sound must sound like, judged from the frames of
its recording (soundframes): which frames are its tone, and the faults of
the tone's pitch and pan for a parabola swept from x = -10 to 10 whose
vertex lies on the x-axis. Standard library only."""

import statistics

# The tone's pitch: 220 Hz at the grid's bottom (y = -10), 440 Hz on the
# x-axis, 880 Hz at its top, in equal steps per unit of y.
BOTTOM, AXIS, TOP = 220.0, 440.0, 880.0
PITCH_TOLERANCE = 0.1
# A frame of the tone: at least this share of the loudest frame's level,
# most of its energy at one frequency (a tick or the soft sound off the grid
# is neither), and that frequency within the tone's range (every cue sounds
# above it).
TONE_LEVEL = 0.2
TONE_PURITY = 0.4
HIGHEST_TONE = TOP * (1 + PITCH_TOLERANCE)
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
            and f.purity >= TONE_PURITY and f.frequency <= HIGHEST_TONE]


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
    for name, pitch in (("start", pitches[0]), ("end", pitches[-1])):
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
