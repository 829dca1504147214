#!/usr/bin/python3
"""Regenerates every picture, the exercise 1, 5 and 7 word lists and question pictures.

Run from anywhere with Debian's python3 (python3-pil, python3-numpy and
fonts-noto-color-emoji, and for exercise 5 python3-pyphen with hyphen-nl, installed):
    /usr/bin/python3 tools/pictures/make_all.py
The output is deterministic; it is committed under resources/ and data/.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
ROOT = os.path.dirname(os.path.dirname(HERE))

import banknotes  # noqa: E402
import beeld  # noqa: E402
import keuzeknoppen  # noqa: E402
import resources  # noqa: E402
import woorden1  # noqa: E402
import woorden5  # noqa: E402
import woorden7  # noqa: E402


def main():
    made = {}
    for mod in (resources, keuzeknoppen, beeld, banknotes, woorden1, woorden5, woorden7):
        made.update(mod.make(ROOT))
    for name in sorted(made):
        print("%-22s %7d bytes" % (name, len(made[name])))


if __name__ == "__main__":
    main()
