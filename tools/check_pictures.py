#!/usr/bin/env python3
"""Checks assets/pictures.tsv against the colour emoji font the pictures are rendered from.

Every row must be a fully-qualified emoji sequence (Unicode's emoji-test.txt, from Debian's
unicode-data) that the font shapes into a single glyph (hb-shape, from libharfbuzz-bin), so the
generated picture shows one emoji and not its parts side by side. Prints one line per bad row and
exits with 1 when there is any.
"""
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TABLE = ROOT / "assets/pictures.tsv"
FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
EMOJI_TEST = "/usr/share/unicode/emoji/emoji-test.txt"


def fully_qualified():
    sequences = set()
    for line in open(EMOJI_TEST, encoding="utf-8"):
        m = re.match(r"^([0-9A-F ]+?)\s*; fully-qualified", line)
        if m:
            sequences.add(m.group(1))
    return sequences


def glyphs(text):
    out = subprocess.run(["hb-shape", "--no-positions", "--no-clusters", FONT, text],
                         capture_output=True, text=True, check=True).stdout.strip()
    return out.strip("[]").split("|")


def main():
    qualified = fully_qualified()
    bad = 0
    rows = TABLE.read_text(encoding="utf-8").splitlines()[1:]
    for row in rows:
        number, codepoints, name = row.split("\t")
        text = "".join(chr(int(cp, 16)) for cp in codepoints.split(" "))
        shaped = glyphs(text)
        if codepoints not in qualified:
            print(f"{number} {name}: {codepoints} is not a fully-qualified emoji sequence")
            bad += 1
        elif len(shaped) != 1 or shaped[0] in ("gid0", ".notdef"):
            print(f"{number} {name}: the font draws {codepoints} as {'|'.join(shaped)}")
            bad += 1
    print(f"{len(rows)} pictures, {bad} bad")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
