#!/usr/bin/env python3
"""Writes every SVG picture of the game under assets/ (deterministic).

Run from anywhere: python3 tools/art/generate_art.py [assets-dir]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pictures  # noqa: E402
import units  # noqa: E402


def write(root, rel, text, written):
    path = os.path.join(root, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text)
    written.append(rel)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets")
    root = os.path.abspath(root)
    written = []
    for uid in units.UNITS:
        for f in range(5):
            write(root, "Units/%s/%d" % (uid, f), units.unit_svg(uid, f), written)
    pictures.write_all(lambda rel, text: write(root, rel, text, written))
    print("wrote %d pictures under %s" % (len(written), root))


if __name__ == "__main__":
    main()
