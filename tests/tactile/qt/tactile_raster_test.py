#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The tactile and large-print pages as a printer and an embosser get them.

tactile_pages writes the pages of three plots (y = x², y = -0.5(x - 3)² + 4
over -2 <= x <= 5 with both markers, and the line y = 0.5x + 1); poppler's
pdftoppm rasterises the PDFs, librsvg's rsvg-convert the SVGs (through a PDF
of its own, which pdftoppm rasterises), and the rasters are measured in
millimetres: the page's size, the widths of the curve, the axes and the
grid, the spacing of parallel lines, the grid's breaks beside the curve, the
Braille dots, the markers' shapes and the curve against the exact curve.
xmllint checks that the SVG is well formed and that every element has a
title and a description. Skips (77) where a tool is missing.
"""
import json
import math
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

DPI = 300
PX = DPI / 25.4  # pixels per millimetre
INK = 128        # black and the axes' dark gray
ANY_INK = 220    # the grid's gray too
TOOLS = ("pdftoppm", "rsvg-convert", "xmllint")


class Raster:
    """A grayscale raster of one page, looked up in millimetres."""

    def __init__(self, pgm: Path):
        data = pgm.read_bytes()
        fields, offset = [], 0
        while len(fields) < 4:  # magic, width, height, maximum
            while data[offset:offset + 1].isspace():
                offset += 1
            start = offset
            while not data[offset:offset + 1].isspace():
                offset += 1
            fields.append(data[start:offset])
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = data[offset + 1:]

    def at(self, x_px: int, y_px: int) -> int:
        if 0 <= x_px < self.width and 0 <= y_px < self.height:
            return self.pixels[y_px * self.width + x_px]
        return 255

    def mm(self, x_mm: float, y_mm: float) -> int:
        return self.at(round(x_mm * PX), round(y_mm * PX))

    def run(self, x_mm, y_mm, dx, dy, threshold=INK):
        """The length in mm of the inked run through (x, y) along (dx, dy)."""
        x, y = round(x_mm * PX), round(y_mm * PX)
        if self.at(x, y) >= threshold:
            return 0.0
        ends = []
        for sign in (1, -1):
            n = 0
            while self.at(x + sign * dx * (n + 1), y + sign * dy * (n + 1)) < threshold:
                n += 1
            ends.append(n)
        return (ends[0] + ends[1] + 1) / PX


def rasterise(pdf: Path, out: Path, gray=True) -> Path:
    subprocess.run(["pdftoppm", "-r", str(DPI)] + (["-gray"] if gray else [])
                   + ["-singlefile", str(pdf), str(out)], check=True)
    return out.with_suffix(".pgm" if gray else ".ppm")


class Page:
    """A fixture's raster and the facts tactile_pages wrote beside it."""

    def __init__(self, folder: Path, name: str, suffix: str, svg: bool = False):
        self.facts = json.loads((folder / f"{name}.json").read_text())
        source = folder / f"{name}{suffix}.pdf"
        if svg:
            source = folder / f"{name}-svg.pdf"
            subprocess.run(["rsvg-convert", "-f", "pdf", "-o", str(source),
                            str(folder / f"{name}.svg")], check=True)
        self.raster = Raster(rasterise(source, folder / f"{name}{suffix}{'-svg' if svg else ''}"))

    def page(self, x, y):
        """The graph point (x, y) on the page, in mm."""
        f = self.facts
        return f["left"] + (x + 10) * f["unit"], f["top"] + (10 - y) * f["unit"]

    def curve(self):
        return self.facts["curves"][0]


def value(c, x):
    return c["a"] * x * x + c["b"] * x + c["c"]


class PageTest(unittest.TestCase):
    folder: Path

    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        cls.folder = Path(cls.temp.name)
        subprocess.run([sys.argv[1], str(cls.folder)], check=True)
        cls.pages = {}
        for name in ("square", "vertex", "line"):
            cls.pages[(name, "pdf")] = Page(cls.folder, name, "")
            cls.pages[(name, "svg")] = Page(cls.folder, name, "", svg=True)
            cls.pages[(name, "large")] = Page(cls.folder, name, "-large")

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def each(self, names=("square", "vertex", "line"), kinds=("pdf", "svg", "large")):
        """The pages as (name, kind, page); each test opens a subTest on them."""
        return [(name, kind, self.pages[(name, kind)]) for name in names for kind in kinds]

    def test_page_is_a4_landscape(self):
        for name, kind, p in self.each():
            with self.subTest(page=name, kind=kind):
                self.assertAlmostEqual(p.raster.width / PX, 297, delta=0.2)
                self.assertAlmostEqual(p.raster.height / PX, 210, delta=0.2)

    def test_line_widths_by_importance(self):
        # The line y = 0.5x + 1 crossed upright at x = -7.5, away from the
        # grid lines; its stroke across is the upright run times cos.
        for name, kind, p in self.each(names=("line",)):
            with self.subTest(page=name, kind=kind):
                r = p.raster
                x, y = p.page(-7.5, value(p.curve(), -7.5))
                across = r.run(x, y, 0, 1) / math.hypot(1, 0.5)
                self.assertAlmostEqual(across, 1.5 if kind == "large" else 2.0, delta=0.2)
                # The x-axis at x = -8.5, the y-axis at y = -6.5.
                self.assertAlmostEqual(r.run(*p.page(-8.5, 0), 0, 1), 1.0, delta=0.15)
                self.assertAlmostEqual(r.run(*p.page(0, -6.5), 1, 0), 1.0, delta=0.15)
                # The grid at x = -6 and the stronger one at x = -5: the widest
                # run across them between y = -7 and y = -6.
                for k, width in ((-6, 0.25 if kind == "large" else 0.5),
                                 (-5, 0.5 if kind == "large" else 0.8)):
                    gx, top = p.page(k, -6)
                    rows = range(round(0.8 * PX), round((p.facts["unit"] - 0.8) * PX))
                    widest = max(r.run(gx, top + i / PX, 1, 0, ANY_INK) for i in rows)
                    self.assertAlmostEqual(widest, width, delta=0.15, msg=f"grid at x = {k}")

    def test_parallel_lines_stand_at_least_6_mm_apart(self):
        # Between y = -7 and y = -6, off the level grid lines, nothing but the
        # upright grid lines and the y-axis: the columns with ink there,
        # grouped into lines.
        for name, kind, p in self.each(names=("line",)):
            with self.subTest(page=name, kind=kind):
                r = p.raster
                left, top = p.page(-10, -6)
                right, bottom = p.page(10, -7)
                rows = range(round((top + 0.8) * PX), round((bottom - 0.8) * PX))
                inked = [any(r.at(x, y) < ANY_INK for y in rows)
                         for x in range(round(left * PX) - 5, round(right * PX) + 6)]
                centres, start = [], None
                for i, ink in enumerate(inked + [False]):
                    if ink and start is None:
                        start = i
                    elif not ink and start is not None:
                        centres.append((start + i - 1) / 2 / PX)
                        start = None
                self.assertEqual(len(centres), 21)
                gaps = [b - a for a, b in zip(centres, centres[1:])]
                self.assertGreaterEqual(min(gaps), 6.0)

    def test_grid_is_broken_beside_the_curve(self):
        # y = x² crosses the upright grid lines x = ±1, ±2, ±3 and the level
        # ones y = 1 .. 9: no grid dot within 3 mm of the curve's edge there,
        # the grid again beyond.
        for name, kind, p in self.each(names=("square",), kinds=("pdf", "svg")):
            with self.subTest(page=name, kind=kind):
                r = p.raster
                samples = [p.page(x / 200, (x / 200) ** 2) for x in range(-700, 701)]

                def distance(x, y):
                    return min(math.hypot(x - sx, y - sy) for sx, sy in samples)

                crossings = [(k, "upright") for k in (-3, -2, -1, 1, 2, 3)]
                crossings += [(k, "level") for k in range(1, 10)]
                for k, way in crossings:
                    if way == "upright":
                        at = p.page(k, k * k)
                        step = (0, 1)
                    else:
                        at = p.page(math.sqrt(k), k)
                        step = (1, 0)
                    near, beyond = [], 0
                    for i in range(round(-30 * PX), round(30 * PX)):
                        x, y = at[0] + step[0] * i / PX, at[1] + step[1] * i / PX
                        if r.mm(x, y) >= ANY_INK:
                            continue
                        d = distance(x, y)
                        if 1.0 + 0.3 < d < 1.0 + 3.0:
                            near.append(round(d, 2))
                        elif d > 1.0 + 3.6:
                            beyond += 1
                    self.assertEqual(near, [], f"grid {way} {k}")
                    self.assertGreater(beyond, 0, f"grid {way} {k} goes on")

    def test_braille_dots_at_the_standard_geometry(self):
        # The labels under the grid: each dot about 1.5 mm across, dots of a
        # cell 2.4 mm apart, cells 6 mm apart (so a dot's nearest neighbour is
        # 2.4 mm away, 3.4 across a cell's diagonal, or at least 3.6 mm).
        for name, kind, p in self.each(names=("vertex",), kinds=("pdf", "svg")):
            with self.subTest(page=name, kind=kind):
                r = p.raster
                top = round((p.facts["top"] + 20 * p.facts["unit"] + 2) * PX)
                bottom = top + round(10 * PX)
                seen, dots = set(), []
                for y in range(top, bottom):
                    for x in range(r.width):
                        if (x, y) in seen or r.at(x, y) >= INK:
                            continue
                        stack, area, sx, sy = [(x, y)], 0, 0, 0
                        seen.add((x, y))
                        while stack:
                            cx, cy = stack.pop()
                            area += 1
                            sx += cx
                            sy += cy
                            for nx, ny in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                                if (nx, ny) not in seen and r.at(nx, ny) < INK:
                                    seen.add((nx, ny))
                                    stack.append((nx, ny))
                        dots.append((sx / area / PX, sy / area / PX, area / PX / PX))
                self.assertGreater(len(dots), 10)
                for _, _, area in dots:
                    self.assertAlmostEqual(2 * math.sqrt(area / math.pi), 1.5, delta=0.2)
                nearest = [min(math.hypot(x - u, y - v) for u, v, _ in dots if (u, v) != (x, y))
                           for x, y, _ in dots]
                for d in nearest:
                    # Beside, below, across a cell's diagonal, or the next cell.
                    self.assertTrue(abs(d - 2.4) < 0.15 or abs(d - 2.4 * math.sqrt(2)) < 0.15
                                    or d > 3.5, d)
                self.assertTrue(any(abs(d - 2.4) < 0.15 for d in nearest))

    def test_markers_are_shapes(self):
        # The maximum at (3, 4) a solid disc, the minimum at (-2, -8.5) a ring:
        # dark all round at 3.4 mm, hollow at 2 mm beside the curve.
        for name, kind, p in self.each(names=("vertex",)):
            with self.subTest(page=name, kind=kind):
                r = p.raster
                angles = [i * math.pi / 12 for i in range(24)]

                def around(centre, radius):
                    return [r.mm(centre[0] + radius * math.cos(t), centre[1] + radius * math.sin(t))
                            for t in angles]

                maximum, minimum = p.page(3, 4), p.page(-2, -8.5)
                self.assertTrue(all(v < INK for v in around(maximum, 2.0)))
                self.assertTrue(all(v < INK for v in around(maximum, 3.4)))
                self.assertTrue(all(v < INK for v in around(minimum, 3.4)))
                self.assertTrue(any(v > 230 for v in around(minimum, 2.0)))

    def test_curve_lies_on_the_exact_curve(self):
        # Across the stroke, its middle within 0.3 mm of the exact
        # curve, wherever nothing else is there: off the grid lines and the
        # axes, off the markers, where the curve is not steep.
        for name, kind, p in self.each():
            with self.subTest(page=name, kind=kind):
                r, c = p.raster, p.curve()
                markers = [p.page(m["x"], m["y"]) for m in c["markers"]]
                if c["domain"]:
                    markers += [p.page(x, value(c, x)) for x in c["domain"]]
                checked = 0
                for i in range(-980, 981, 5):
                    x = i / 100
                    y = value(c, x)
                    slope = abs(2 * c["a"] * x + c["b"])
                    if (abs(x - round(x)) < 0.2 or abs(y) > 9.5 or abs(y) < 0.4 or slope > 3
                            or abs(x) < 0.2):
                        continue
                    px, py = p.page(x, y)
                    if any(math.hypot(px - mx, py - my) < 6 for mx, my in markers):
                        continue
                    # Across the stroke along the exact curve's normal.
                    m = 2 * c["a"] * x + c["b"]
                    nx, ny = m / math.hypot(1, m), 1 / math.hypot(1, m)
                    steps = range(-round(3 * PX), round(3 * PX) + 1)
                    inked = {t for t in steps
                             if r.mm(px + nx * t / PX, py + ny * t / PX) < INK}
                    if not any(abs(t) < 1.5 * PX for t in inked):
                        continue  # a gap of the dashes
                    lo = hi = min(inked, key=abs)
                    while lo - 1 in inked:
                        lo -= 1
                    while hi + 1 in inked:
                        hi += 1
                    middle = (lo + hi) / 2 / PX
                    self.assertLess(abs(middle), 0.3, f"x = {x}")
                    checked += 1
                self.assertGreater(checked, 10)

    def test_large_print_is_black_on_white_and_the_caption_red(self):
        for name in ("vertex",):
            large = Raster(rasterise(self.folder / f"{name}-large.pdf",
                                     self.folder / f"{name}-large-colour", gray=False))
            tactile = Raster(rasterise(self.folder / f"{name}.pdf",
                                       self.folder / f"{name}-colour", gray=False))
            self.assertEqual(colours(large, red=True), 0)
            self.assertGreater(colours(tactile, red=True), 0)

    def test_every_svg_element_is_titled_and_described(self):
        untitled = ("count(//*[local-name()!='title' and local-name()!='desc' "
                    "and local-name()!='svg'][not(*[local-name()='title']) "
                    "or not(*[local-name()='desc'])])")
        for name in ("square", "vertex", "line"):
            svg = str(self.folder / f"{name}.svg")
            subprocess.run(["xmllint", "--noout", svg], check=True)
            count = subprocess.run(["xmllint", "--xpath", untitled, svg], check=True,
                                   capture_output=True, text=True).stdout.strip()
            self.assertEqual(count, "0", name)


def colours(raster: Raster, red: bool) -> int:
    """The pixels of a colour raster (its samples read three at a time) that
    are red."""
    count = 0
    data = raster.pixels
    for i in range(0, len(data) - 2, 3 * 7):
        r, g, b = data[i], data[i + 1], data[i + 2]
        if r > 150 and g < 100 and b < 100:
            count += 1
    return count


if __name__ == "__main__":
    if any(shutil.which(t) is None for t in TOOLS):
        print("skipped: needs " + ", ".join(TOOLS))
        sys.exit(77)
    unittest.main(argv=sys.argv[:1])
