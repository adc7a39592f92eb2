#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the plot's menu with Orca: the built program and a
private Orca on a private Xvfb and session bus, as e2e_screenreader.py
sets them up.

    e2e_menu_screenreader.py PROGRAM [--save-debug FILE]

The plot's menu opened three times from the keyboard (the Menu key,
Shift+F10, the Menu key again): at each opening Orca speaks its first
entry, 「グラフをコピー」, and at each ↓ the next, 「音で聞く」,
「変化を音で聞く」 and the saves; Escape closes it and the focus is back
on the plot.
Then 「変化を音で聞く」 chosen: at the next opening Orca tells it as
checked.
What Orca said is printed.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_screenreader import PLOT, main, names, quoted  # noqa: E402

ENTRIES = ("グラフをコピー", "音で聞く", "変化を音で聞く", "触図を保存…", "拡大印刷用に保存…")
STEP_SOUND = ENTRIES[2]


def menu_entries(s):
    """The plot's menu opened three times: each entry heard at its
    opening or its ↓."""
    for opening, key in enumerate(("Menu", "shift+F10", "Menu"), start=1):
        said = s.wait(names(ENTRIES[0]), s.press(key), f"{ENTRIES[0]!r} at opening {opening} ({key})")
        print(f"Opening {opening} with {key}, Orca said:", quoted(said))
        for entry in ENTRIES[1:]:
            said = s.wait(names(entry), s.press("Down"), f"{entry!r} after Down at opening {opening}")
            print(f"  after Down, Orca said:", quoted(said))
        said = s.wait(names(PLOT), s.press("Escape"), f"the plot {PLOT!r} after Escape")
        print("  after Escape, Orca said:", quoted(said))


def step_sound_told_checked(s):
    """変化を音で聞く chosen, then the menu opened again: Orca tells the
    entry as checked; chosen again, it is off."""
    s.wait(names(ENTRIES[0]), s.press("Menu"), "the menu's first entry")
    s.wait(names(ENTRIES[1]), s.press("Down"), f"{ENTRIES[1]!r} after Down")
    s.wait(names(STEP_SOUND), s.press("Down"), f"{STEP_SOUND!r} after Down")
    s.wait(names(PLOT), s.press("Return"), f"the plot after choosing {STEP_SOUND!r}")
    s.wait(names(ENTRIES[0]), s.press("Menu"), "the menu's first entry")
    s.wait(names(ENTRIES[1]), s.press("Down"), f"{ENTRIES[1]!r} after Down")
    said = s.wait(lambda said: any(STEP_SOUND in t and "checked" in t for t in said),
                  s.press("Down"), f"{STEP_SOUND!r} told as checked")
    print(f"On {STEP_SOUND} once chosen, Orca said:", quoted(said))
    s.wait(names(PLOT), s.press("Return"), f"the plot after choosing {STEP_SOUND!r} again")


if __name__ == "__main__":
    sys.exit(main((menu_entries, step_sound_told_checked), "Menu screen-reader"))
