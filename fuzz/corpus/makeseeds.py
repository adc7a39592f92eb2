#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed inputs of the fuzz targets into this folder.

numbertext/  texts a user types, and the texts formatNumber writes
events/      event sequences in the format formdriver.h reads; the events
             and the raster target both start from them
Run it again after changing the event format; the fuzzers grow their own
corpus from these in a scratch copy.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

(TYPE, COEFFICIENT_KEY, DOMAIN_END_KEY, COEFFICIENT_STEP, DOMAIN_END_STEP, DOMAIN_SHIFT, CHECK,
 RESET, CLEAR, DENSITY, EXIT, REPEAT, NEARLY_FULL) = range(13)
ENTER, TAB = 0, 9  # even key bytes are Enter
UP, DOWN = 0, 1
# Text boxes: the six coefficient boxes 0..5, the two domain ends, the
# coefficient step and the domain step.
COEFFICIENT_STEP_BOX, DOMAIN_STEP_BOX = 8, 9
DOMAIN_LEFT, DOMAIN_RIGHT = 6, 7
# Check boxes: domain in force, show the domain, keep curves, show the
# maximum and the minimum, keep their trails.
(DOMAIN_IN_FORCE, SHOW_DOMAIN, KEEP_CURVES, SHOW_MAXIMUM, SHOW_MINIMUM, KEEP_MAXIMUM,
 KEEP_MINIMUM) = range(7)


class Encoded(bytes):
    """A text operand already in the driver's encoding."""


def text(s):
    data = s.encode() if isinstance(s, str) else s
    assert len(data) < 256
    return bytes([2, len(data)]) + data


def double_text(value):
    return Encoded(bytes([1]) + struct.pack("<d", value))


def paste(digit, length):
    return Encoded(bytes([3, 200 + digit]) + struct.pack("<H", length))


def type_in(box, s, key=ENTER):
    body = s if isinstance(s, Encoded) else text(s)
    return bytes([TYPE, box]) + body + bytes([key])


def coefficient_step(index, direction=UP):
    return bytes([COEFFICIENT_STEP, index, direction])


def domain_end_step(index, direction=UP):
    return bytes([DOMAIN_END_STEP, index, direction])


def check(box, value):
    return bytes([CHECK, box, value])


def repeat(times, event):
    return bytes([REPEAT, times - 1]) + event


DOMAIN_SHOWN = check(DOMAIN_IN_FORCE, 1) + check(SHOW_DOMAIN, 1)
MARKERS = (check(SHOW_MAXIMUM, 1) + check(SHOW_MINIMUM, 1) + check(KEEP_MAXIMUM, 1)
           + check(KEEP_MINIMUM, 1))

EVENTS = {
    "start": b"\x00",
    "enter-a-2": b"\x00" + type_in(0, "2"),
    "tiny-a-huge-b": b"\x00" + MARKERS + type_in(0, "1e-300", TAB) + type_in(1, "1e300"),
    "huge-a-vertex-row": b"\x00" + MARKERS + type_in(3, "1e300"),
    "huge-steps": b"\x00" + type_in(COEFFICIENT_STEP_BOX, "1e308", TAB)
                  + repeat(20, coefficient_step(0)) + repeat(20, coefficient_step(4, DOWN)),
    "domain-nan": b"\x00" + DOMAIN_SHOWN + MARKERS + type_in(DOMAIN_LEFT, "nan"),
    "domain-infinite": b"\x00" + DOMAIN_SHOWN + MARKERS + type_in(DOMAIN_RIGHT, "1e999")
                       + type_in(DOMAIN_LEFT, "-1e999"),
    "domain-huge-move": b"\x00" + DOMAIN_SHOWN + type_in(DOMAIN_STEP_BOX, "1e308", TAB)
                        + repeat(12, bytes([DOMAIN_SHIFT, UP]))
                        + repeat(6, domain_end_step(0, DOWN)),
    "domain-reversed": b"\x00" + DOMAIN_SHOWN + MARKERS + type_in(DOMAIN_LEFT, "5")
                       + type_in(DOMAIN_RIGHT, "-5"),
    "full-trails": b"\x00" + MARKERS + bytes([NEARLY_FULL, 3])
                   + type_in(COEFFICIENT_STEP_BOX, "0.7", TAB) + repeat(8, coefficient_step(4))
                   + repeat(8, coefficient_step(3, DOWN)),
    "keep-previous": b"\x00" + check(KEEP_CURVES, 1) + repeat(10, coefficient_step(2))
                     + bytes([CLEAR]) + check(KEEP_CURVES, 0),
    "grayed-boxes": b"\x00" + b"".join(check(box, 2) for box in range(7)),
    "densities": b"\x00" + b"".join(bytes([DENSITY, d]) + coefficient_step(1) for d in range(10)),
    "long-paste": b"\x00" + type_in(3, paste(7, 10000))
                  + type_in(COEFFICIENT_STEP_BOX, paste(9, 500), TAB) + coefficient_step(5),
    "full-width": b"\x00" + type_in(0, "\uff12\uff0e\uff15") + type_in(1, "\uff0d\uff13"),
    "control-chars": b"\x00" + type_in(2, b"\x01\x7f\t\r\n\x00")
                     + type_in(DOMAIN_LEFT, b"\x1b\x08"),
    "not-utf8": b"\x00" + type_in(0, b"\xff\xfe5\xc3") + type_in(4, b"\xe2\x88"),
    "nested-clicks": b"\x01" + check(SHOW_MAXIMUM, 1) + check(SHOW_MAXIMUM, 0)
                     + check(SHOW_MINIMUM, 1) + check(KEEP_MINIMUM, 1),
    "init-clear-exit": b"\x00" + MARKERS + bytes([RESET, CLEAR, RESET, EXIT])
                       + coefficient_step(0),
    "cross-in-vertex": b"\x00" + type_in(0, "0") + coefficient_step(4)
                       + bytes([COEFFICIENT_KEY, 5, ENTER]),
    "nan-coefficient": b"\x00" + MARKERS + type_in(1, double_text(float("nan")))
                       + type_in(0, double_text(-5e-324)),
    "blank-texts": b"\x00" + type_in(0, "") + type_in(3, "   ")
                   + type_in(COEFFICIENT_STEP_BOX, "-.", TAB) + coefficient_step(3)
                   + type_in(DOMAIN_RIGHT, "\u00d7"),
    "ratio-2": b"\x04" + MARKERS + type_in(0, "0.05"),
    "ratio-1.25-plain-circles": b"\x0a" + MARKERS + bytes([NEARLY_FULL, 0]) + coefficient_step(0),
}

NUMBERTEXT = {
    "start-one": " 1", "minus-five": "-5", "tenth": "0.1", "point-five": "-.5",
    "overflow": "1e999", "underflow": "-1e-400", "nan": "nan", "infinity": " \u221e",
    "minus-infinity": "-\u221e", "full-width": "\u3000\uff11\uff12\uff0e\uff15",
    "full-width-minus": "\uff0d\uff13", "largest": "1.7976931348623157e308",
    "largest-negative-double": "-1.7976931348623157e308",
    "subnormal": "4.94065645841247e-324",
    "halfway": "1.00000000000000011102230246251565404236316680908203125",
    "exponent-mark": "1e+", "cross": "\u00d7", "trailing": "  \t12.5kg", "plus": "+4",
    "hex": "0x1A", "many-digits": "9" * 900 + ".5e-880",
}


def write(folder, name, data):
    os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    with open(os.path.join(HERE, folder, name), "wb") as f:
        f.write(data)


for name, data in EVENTS.items():
    write("events", name, data)
for name, s in NUMBERTEXT.items():
    write("numbertext", name, s.encode())
