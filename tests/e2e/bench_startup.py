#!/usr/bin/env python3
"""Start-up benchmark: the program against a bare Qt window of the same size.

    bench_startup.py PROGRAM BARE_WINDOW [--runs N]

Each run starts one program on a private Xvfb server under /usr/bin/time -v
and measures
  - the time from the start of the process to the first flush of a painted
    window to the screen, taken from Qt's own paint log (category
    qt.widgets.painting, stamped with the monotonic clock), so neither
    program needs a hook of its own;
  - the peak memory, the maximum resident set size that /usr/bin/time
    reports once the window has been closed.
The two programs take turns, after one unmeasured warm-up run each. Prints
the median and the spread of each figure and the ratios of the medians.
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

PROGRAM_CAPTION = "２次関数のグラフ"
BARE_CAPTION = "bare window"


def one_run(x, program, caption):
    """(milliseconds to the first painted window, peak RSS in KiB)."""
    env = x.env()
    env["QT_LOGGING_RULES"] = "qt.widgets.painting=true"
    env["QT_MESSAGE_PATTERN"] = "%{time boot} %{message}"
    with tempfile.NamedTemporaryFile("w+") as log, tempfile.NamedTemporaryFile("w+") as usage:
        start = time.monotonic()
        proc = subprocess.Popen(["/usr/bin/time", "-v", "-o", usage.name, program],
                                env=env, stdout=subprocess.DEVNULL, stderr=log)
        painted = None
        deadline = start + 30
        try:
            while painted is None:
                if time.monotonic() > deadline:
                    raise RuntimeError(f"{program}: no painted window within 30 s")
                if proc.poll() is not None:
                    raise RuntimeError(f"{program} ended with status {proc.returncode} before painting")
                with open(log.name, errors="replace") as f:
                    for line in f:
                        m = re.match(r"\s*([0-9.]+) Flushing ", line)
                        if m:
                            painted = float(m.group(1))
                            break
                if painted is None:
                    time.sleep(0.002)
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


def summary(values):
    return statistics.median(values), min(values), max(values)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("bare")
    parser.add_argument("--runs", type=int, default=10)
    args = parser.parse_args()

    results = {"program": ([], []), "bare": ([], [])}
    subjects = [("bare", args.bare, BARE_CAPTION), ("program", args.program, PROGRAM_CAPTION)]
    with Xvfb() as x:
        for _, path, caption in subjects:
            one_run(x, path, caption)
        for _ in range(args.runs):
            for key, path, caption in subjects:
                ms, rss = one_run(x, path, caption)
                results[key][0].append(ms)
                results[key][1].append(rss)

    print(f"Start-up under Xvfb, {args.runs} runs each (median, min..max)")
    print(f"{'':28}{'first paint (ms)':>28}{'peak RSS (MiB)':>28}")
    for key, label in (("bare", "bare Qt window"), ("program", "quadratic-graph")):
        t = summary(results[key][0])
        m = summary([v / 1024 for v in results[key][1]])
        print(f"{label:28}{t[0]:>12.1f} ({t[1]:6.1f}..{t[2]:6.1f}){m[0]:>12.1f} ({m[1]:6.1f}..{m[2]:6.1f})")
    t_ratio = summary(results["program"][0])[0] / summary(results["bare"][0])[0]
    m_ratio = summary(results["program"][1])[0] / summary(results["bare"][1])[0]
    print(f"{'ratio program / bare':28}{t_ratio:>12.2f}{'':16}{m_ratio:>12.2f}")
    print("goal: both ratios at most 1.50")
    return 0


if __name__ == "__main__":
    sys.exit(main())
