#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every kana the Braille writer knows, against a table the project did not
write: brltty's Japanese contraction table (ja.ctb, Debian's brltty), read by
brltty-ctb, which writes each kana as its cells one for one.

The kana the writer knows are found by asking it: every katakana and
hiragana character alone, and each followed by a small ャ ュ ョ, is written,
and those it writes completely are checked.

- A single kana (清音, 濁音, 半濁音, ッ, ー) and the marks 、 。 must be
  brltty's cells exactly.
- A 拗音 is not in brltty's table as such, so it is checked kana for kana:
  the 拗音符 (dot 4), 拗濁音符 (dots 45) or 拗半濁音符 (dots 46) and then
  brltty's cells of the ア, ウ or オ of the head kana's row (キャ: the 拗音符
  and カ). The rule: 日本点字表記法 (日本点字委員会), as taught in
  http://tenji-sien.net/hajimete/q3shurui.htm ("拗音 (Cの点)、拗濁音 (拗音C+
  濁音D)、拗半濁音 (拗音C+半濁音E)") and
  http://cocotiyoshiko.mikosi.com/essei066b.html ("拗音はまずCの点(拗音符)の
  後に五十音(ア列・ウ列・オ列)を書く").

brltty's table has one known fault, kept here with its evidence: its last
rule for デ (and で), "always デ 456-1435", is the line meant for デュ with
the ュ lost, and it shadows the earlier "always デ 5-12435". There the
writer must give the 濁音符 and brltty's own テ, as every other 濁音 in the
table is written.

Exits 77 (skipped) where brltty-ctb is not installed.
"""
import shutil
import subprocess
import sys

SKIPPED = 77

# 拗音 prefixes from the sources above, as Unicode Braille cells.
CONTRACTED = "\u2808"  # dot 4
CONTRACTED_VOICED = "\u2818"  # dots 45
CONTRACTED_SEMI_VOICED = "\u2828"  # dots 46
VOICED = "\u2810"  # dot 5, the 濁音符

# The イ-column heads of the 拗音 and the ア, ウ, オ of their rows, with the
# prefix each takes: 日本点字表記法's table of 拗音, 拗濁音 and 拗半濁音.
CONTRACTED_ROWS = {
    "キ": ("カクコ", CONTRACTED), "シ": ("サスソ", CONTRACTED), "チ": ("タツト", CONTRACTED),
    "ニ": ("ナヌノ", CONTRACTED), "ヒ": ("ハフホ", CONTRACTED), "ミ": ("マムモ", CONTRACTED),
    "リ": ("ラルロ", CONTRACTED),
    "ギ": ("カクコ", CONTRACTED_VOICED), "ジ": ("サスソ", CONTRACTED_VOICED),
    "ヂ": ("タツト", CONTRACTED_VOICED), "ビ": ("ハフホ", CONTRACTED_VOICED),
    "ピ": ("ハフホ", CONTRACTED_SEMI_VOICED),
}
SMALL_Y = "ャュョ"
SMALL_Y_HIRAGANA = "ゃゅょ"

# brltty's faulty rule: the kana, the cells brltty gives, and the 清音 whose
# cells after the 濁音符 the writer must give.
KNOWN_TABLE_FAULTS = {"デ": ("\u2838\u281d", "テ"), "で": ("\u2838\u281d", "テ")}

HIRAGANA_OFFSET = ord("ァ") - ord("ぁ")


def to_katakana(text):
    return "".join(chr(ord(c) + HIRAGANA_OFFSET) if "ぁ" <= c <= "ゖ" else c for c in text)


def candidates():
    singles = [chr(c) for c in range(0x3041, 0x3097)] + [chr(c) for c in range(0x30A1, 0x30FB)]
    singles += ["ー", "、", "。"]
    pairs = [k + y for k in singles for y in SMALL_Y + SMALL_Y_HIRAGANA]
    return singles + pairs


def run_lines(command, lines):
    result = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True,
                            text=True, check=True)
    out = result.stdout.split("\n")[:len(lines)]
    if len(out) != len(lines):
        sys.exit(f"{command[0]} gave {len(out)} lines for {len(lines)}")
    return out


def writer_cells(writer, texts):
    known = {}
    for text, line in zip(texts, run_lines([writer], texts)):
        status, _, cells = line.partition("\t")
        if status == "complete":
            known[text] = cells
    return known


def oracle_cells(ctb, texts):
    return dict(zip(texts, run_lines([ctb, "-c", "ja"], texts)))


def expected_contracted(pair, oracle):
    """The 拗音's cells by the rule, with the oracle's cells of its base."""
    head, small = to_katakana(pair[0]), to_katakana(pair[1])
    if head not in CONTRACTED_ROWS:
        return None
    row, prefix = CONTRACTED_ROWS[head]
    return prefix + oracle[row[SMALL_Y.index(small)]]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: kana_oracle_test.py BRAILLE_PRINT")
    ctb = shutil.which("brltty-ctb")
    if ctb is None:
        print("SKIPPED: brltty-ctb is not installed (Debian package brltty, "
              "installed by scripts/setup-deps.sh --tests)")
        return SKIPPED
    known = writer_cells(sys.argv[1], candidates())
    plain_bases = sorted({base for row, _ in CONTRACTED_ROWS.values() for base in row})
    oracle = oracle_cells(ctb, [k for k in known if len(k) == 1] + plain_bases)
    faults = []
    singles = pairs = 0
    for text, cells in known.items():
        if len(text) == 1:
            # brltty writes a character its table lacks as U+28FF, so a kana
            # the writer knows and brltty does not fails here too.
            singles += 1
            expected = oracle[text]
            if text in KNOWN_TABLE_FAULTS and expected == KNOWN_TABLE_FAULTS[text][0]:
                expected = VOICED + oracle[KNOWN_TABLE_FAULTS[text][1]]
        else:
            pairs += 1
            expected = expected_contracted(text, oracle)
        if cells != expected:
            faults.append(f"{text}: writer {cells!r}, expected {expected!r}")
    if not singles or not pairs:
        faults.append(f"the writer knew {singles} single kana and {pairs} 拗音")
    for fault in faults:
        print(fault)
    print(f"checked {singles} single kana and marks and {pairs} 拗音 against brltty's ja.ctb")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
