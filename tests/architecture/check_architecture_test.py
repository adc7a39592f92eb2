#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The architecture check on small trees: it follows the links the
CMakeLists.txt files name, whatever they are."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_architecture  # noqa: E402

SPDX = "# SPDX-License-Identifier: GPL-3.0-or-later\n"
CPP_SPDX = "// SPDX-License-Identifier: GPL-3.0-or-later\n"

# base <- middle <- top, and top/qt linking top and Qt.
LINKS = {
    "base": "",
    "middle": "target_link_libraries(t_middle PUBLIC t_base)",
    "top": "target_link_libraries(t_top PUBLIC t_middle)",
    "top/qt": "target_link_libraries(t_top_qt PUBLIC t_top Qt6::Widgets)",
}


def write_tree(root: Path, links: dict[str, str], includes: dict[str, list[str]]) -> None:
    for folder, link in links.items():
        name = "t_" + folder.replace("/", "_")
        (root / folder).mkdir(parents=True, exist_ok=True)
        (root / folder / "CMakeLists.txt").write_text(
            f"{SPDX}add_library({name} STATIC {name}.cpp)\n{link}\n", encoding="utf-8")
    for folder, headers in includes.items():
        (root / folder).mkdir(parents=True, exist_ok=True)
        lines = "".join(f"#include {header}\n" for header in headers)
        source = folder.replace("/", "_") + ".cpp"
        (root / folder / source).write_text(CPP_SPDX + lines, encoding="utf-8")


class ArchitectureCheckTest(unittest.TestCase):
    def faults(self, links=None, includes=None) -> list[str]:
        with tempfile.TemporaryDirectory() as directory:
            root = Path(directory)
            write_tree(root, LINKS if links is None else links, includes or {})
            return check_architecture.check(root)

    def test_includes_that_follow_the_links_pass(self):
        self.assertEqual(self.faults(includes={
            "base": ['"base/b.h"'],
            "middle": ['"base/b.h"', '"middle/m.h"'],
            "top": ['"base/b.h"'],  # through middle's PUBLIC link
            "top/qt": ['"base/b.h"', '"top/t.h"', "<QWidget>"],
        }), [])

    def test_includes_against_the_links_fail(self):
        cases = {
            "upwards": ({}, {"base": ['"middle/m.h"']}, "does not link middle"),
            "sideways into qt": ({}, {"middle": ['"top/qt/w.h"']}, "does not link top/qt"),
            "through a PRIVATE link": (
                {"middle": "target_link_libraries(t_middle PRIVATE t_base)"},
                {"top": ['"base/b.h"']}, "does not link base"),
            "outside the libraries": ({}, {"top": ['"elsewhere/e.h"']}, "outside the libraries"),
            "Qt outside qt/": ({}, {"top": ["<QString>"]}, "outside a qt/ folder"),
            "a folder without a library": ({}, {"loose": []}, "makes no library"),
        }
        for name, (link_changes, includes, fault) in cases.items():
            with self.subTest(name):
                faults = self.faults({**LINKS, **link_changes}, includes)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(fault, faults[0])

    def test_links_against_the_rules_fail(self):
        cases = {
            "a cycle": ("base", "target_link_libraries(t_base PUBLIC t_top)", "links itself"),
            "Qt outside qt/": ("middle",
                               "target_link_libraries(t_middle PUBLIC t_base Qt6::Gui)",
                               "links Qt6::Gui outside a qt/ folder"),
            "an unknown target": ("top", "target_link_libraries(t_elsewhere PUBLIC t_middle)",
                                  "no CMakeLists.txt of src/ makes"),
        }
        for name, (folder, link, fault) in cases.items():
            with self.subTest(name):
                faults = self.faults({**LINKS, folder: link})
                self.assertTrue(faults, "no fault reported")
                self.assertTrue(all(fault in f for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
