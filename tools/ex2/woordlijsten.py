#!/usr/bin/python3
"""Writes the six word lists of exercise 2 (data/Data/woorden2*.txt).

Each line holds seven fields separated by "|": the letters of the word in
order, then empty fields. "ij" stays one field, as a child reads it as one.
The child sees only the scattered tiles, so no other order of a word's tiles
may spell a word hunspell's Dutch dictionary knows (kat: tak, melk: klem);
main() checks that.
Run from the repository root: /usr/bin/python3 tools/ex2/woordlijsten.py
"""
import itertools
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import woordlijst  # noqa: E402

LISTS = {
    # 2A: short words; hard level a little longer.
    "woorden21A.txt": "sok vis jas pop zon boom roos hand muis hond mond hoed bed pet hut koe oor "
                      "kok ijs duim",
    "woorden21B.txt": "zadel panda fiets bloem lepel ballon schaap konijn sokken poppen vogel "
                      "bezem tomaat banaan wortel pinda zebra tijger dokter school",
    # 2B
    "woorden22A.txt": "vork wolk kaas broek jurk vlag sjaal tent zeep taart bord paard fluit zaag "
                      "kroon wiel hek plant zwaan dak",
    "woorden22B.txt": "kasteel sleutel spiegel koffer ladder kikker snoepje muziek winter keuken "
                      "dolfijn potlood schaar vlinder hamster tractor paraplu cadeau pompoen "
                      "zwemmen",
    # 2C: longer words; hard level up to seven tiles.
    "woorden23A.txt": "koken dansen zingen rennen drinken boeken winkel sneeuw klimmen wassen "
                      "kleuren bouwen gordijn zolder bakken huilen wagen vissen lachen koekje",
    "woorden23B.txt": "giraffe brommer knuffel verhaal gezicht fietsen theepot juichen bakkerij "
                      "dinsdag zondag konijnen vrijdag glijbaan zwembad zwaaien klimrek fluiten "
                      "rugzak prinses",
}


def split_letters(word):
    fields, i = [], 0
    while i < len(word):
        if word.startswith("ij", i):
            fields.append("ij")
            i += 2
        else:
            fields.append(word[i])
            i += 1
    if len(fields) > 7:
        raise SystemExit(f"{word}: more than seven tiles")
    return fields + [""] * (7 - len(fields))


def other_words(word):
    """The other orders of the word's tiles that the Dutch dictionary knows."""
    tiles = [t for t in split_letters(word) if t]
    others = sorted({"".join(p) for p in itertools.permutations(tiles)} - {word})
    res = subprocess.run(["hunspell", "-d", "nl", "-i", "UTF-8", "-l"],
                         input="\n".join([word] + others) + "\n", capture_output=True,
                         text=True, check=True)
    unknown = set(res.stdout.split())
    if word in unknown:
        raise SystemExit(f"{word}: not in the Dutch dictionary")
    return sorted(set(others) - unknown)


def main():
    out = pathlib.Path("data/Data")
    out.mkdir(parents=True, exist_ok=True)
    for name, words in LISTS.items():
        words = words.split()
        if len(words) != 20 or len(set(words)) != 20:
            raise SystemExit(f"{name}: needs 20 different words")
        for w in words:
            also = other_words(w)
            if also:
                raise SystemExit(f"{name}: the tiles of {w} also spell {' '.join(also)}")
        lines = ["|".join(split_letters(w)) for w in words]
        woordlijst.write(out / name, lines)


if __name__ == "__main__":
    main()
