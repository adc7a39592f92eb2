#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up benchmark: the program against two Qt windows of the same size.

    bench_startup.py PROGRAM CAPTIONED_WINDOW BARE_WINDOW [--runs N]

The captioned window shows a few standard controls captioned in Japanese in
the IPA faces, so it pays for the font system as the program does; the bare
window draws no text at all.

Each run starts one program on a private Xvfb server under /usr/bin/time -v
and measures
  - the time from the start of the process to the first flush of a painted
    window to the screen, taken from Qt's own paint log (category
    qt.widgets.painting, stamped with the monotonic clock), so no program
    needs a hook of its own;
  - the peak memory, the maximum resident set size that /usr/bin/time
    reports once the window has been closed.
The three programs take turns, after one unmeasured warm-up run each, in an
order that rotates from round to round. Prints the median and the spread of
each figure and the ratios of the medians: program / captioned window, with
the figures it should meet, and program / bare window; beside the time
ratios, the quartiles of the ratios taken round by round show how far the
machine's load moved them. It asserts nothing.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xsession import Xvfb  # noqa: E402

# The most the program may take, as a multiple of the captioned window.
PAINT_GOAL = 1.30
RSS_GOAL = 1.15


class Subject:
    def __init__(self, label, path, caption):
        self.label, self.path, self.caption = label, path, caption
        self.ms, self.kib = [], []


def one_run(x, program, caption):
    """(milliseconds to the first painted window, peak RSS in KiB)."""
    env = x.env()
    env["QT_LOGGING_RULES"] = "qt.widgets.painting=true"
    env["QT_MESSAGE_PATTERN"] = "%{time boot} %{message}"
    with tempfile.NamedTemporaryFile("w+") as log, tempfile.NamedTemporaryFile("w+") as usage:
        start = time.monotonic()
        proc = subprocess.Popen(["/usr/bin/time", "-v", "-o", usage.name, program],
                                env=env, stdout=subprocess.DEVNULL, stderr=log)
        try:
            painted = wait_for_first_flush(proc, program, log.name, start + 30)
            x.close_window(x.find_window(caption, timeout=10))
            status = proc.wait(timeout=20)
            if status != 0:
                raise RuntimeError(f"{program} exited with status {status}")
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        report = open(usage.name).read()
        rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", report).group(1))
        return (painted - start) * 1000, rss


def wait_for_first_flush(proc, program, log_path, deadline):
    """The monotonic time, in seconds, of the first 'Flushing' in the log."""
    while True:
        if time.monotonic() > deadline:
            raise RuntimeError(f"{program}: no painted window within 30 s")
        if proc.poll() is not None:
            raise RuntimeError(f"{program} ended with status {proc.returncode} before painting")
        with open(log_path, errors="replace") as f:
            for line in f:
                m = re.match(r"\s*([0-9.]+) Flushing ", line)
                if m:
                    return float(m.group(1))
        time.sleep(0.002)


def measure(subjects, runs):
    with Xvfb() as x:
        for s in subjects:
            one_run(x, s.path, s.caption)
        for round_ in range(runs):
            shift = round_ % len(subjects)
            for s in subjects[shift:] + subjects[:shift]:
                ms, kib = one_run(x, s.path, s.caption)
                s.ms.append(ms)
                s.kib.append(kib)


def summary(values):
    return statistics.median(values), min(values), max(values)


def spread(program, yardstick):
    """The quartiles of the ratios of the two programs' times, round by
    round: runs next to each other in time share the machine's load."""
    ratios = [p / y for p, y in zip(program, yardstick)]
    if len(ratios) < 2:
        return f"{'':16}"
    q1, _, q3 = statistics.quantiles(ratios, n=4)
    return f" ({q1:6.2f}..{q3:6.2f})"


def ratio_row(label, program, yardstick):
    t = statistics.median(program.ms) / statistics.median(yardstick.ms)
    m = statistics.median(program.kib) / statistics.median(yardstick.kib)
    return t, m, f"{label:32}{t:>12.2f}{spread(program.ms, yardstick.ms)}{m:>12.2f}"


def report(program, captioned, bare, runs):
    print(f"Start-up under Xvfb, {runs} runs each (median, min..max)")
    print(f"{'':32}{'first paint (ms)':>28}{'peak RSS (MiB)':>28}")
    for s in (bare, captioned, program):
        t = summary(s.ms)
        m = summary([v / 1024 for v in s.kib])
        print(f"{s.label:32}{t[0]:>12.1f} ({t[1]:6.1f}..{t[2]:6.1f})"
              f"{m[0]:>12.1f} ({m[1]:6.1f}..{m[2]:6.1f})")
    print("ratios of the medians (first paint: quartiles of the ratios within a round)")
    t, m, row = ratio_row("program / captioned window", program, captioned)
    print(row)
    print(ratio_row("program / bare window", program, bare)[2])
    print(f"goal against the captioned window: first paint at most {PAINT_GOAL:.2f} "
          f"({'met' if t <= PAINT_GOAL else 'missed'}), "
          f"peak RSS at most {RSS_GOAL:.2f} ({'met' if m <= RSS_GOAL else 'missed'})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("captioned")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()

    program = Subject("quadratic-graph", args.program, "２次関数のグラフ")
    captioned = Subject("captioned Qt window", args.captioned, "captioned window")
    bare = Subject("bare Qt window", args.bare, "bare window")
    measure([bare, captioned, program], args.runs)
    report(program, captioned, bare, args.runs)
    return 0


if __name__ == "__main__":
    sys.exit(main())
