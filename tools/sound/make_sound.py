#!/usr/bin/python3
"""Regenerates all sound content of KwispelBol under data/.

    /usr/bin/python3 tools/sound/make_sound.py [effects] [music] [words] [lists]

Without arguments it makes everything:
  effects  data/Geluid/*.wav         the sound effects (numpy, written with the wave module)
  music    data/Geluid/*.mid         the seven background tunes (our own SMF writer)
  words    data/Geluid/<woord>.mp3   the spoken dictation words (espeak-ng, sox, lame)
  lists    data/Data/woorden3*.txt   the dictation word lists, in step with the spoken words

The output is the same on every run with the same tool versions (fixed seeds, no time stamps;
lame is told not to write a tag with its version).
"""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
ROOT = HERE.parent.parent
GELUID = ROOT / "data" / "Geluid"
DATA = ROOT / "data" / "Data"


def main(argv):
    steps = argv or ["effects", "music", "words", "lists"]
    GELUID.mkdir(parents=True, exist_ok=True)
    DATA.mkdir(parents=True, exist_ok=True)
    for step in steps:
        if step == "effects":
            import effects
            made = effects.make(GELUID)
        elif step == "music":
            import tunes
            made = tunes.make(GELUID)
        elif step == "words":
            import words
            made = words.make_mp3(GELUID)
        elif step == "lists":
            import words
            made = words.make_lists(DATA)
        else:
            sys.exit(f"unknown step {step!r}")
        print(f"{step}: {len(made)} files")


if __name__ == "__main__":
    main(sys.argv[1:])
