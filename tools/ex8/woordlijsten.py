#!/usr/bin/python3
"""Writes the two word lists of exercise 8 (data/Data/woorden81A.txt, woorden81B.txt).

Each line: answer | description | hint 1 | hint 2 | hint 3. A hint is the
answer with a dot for every hidden letter, letters and dots separated by
blanks ("f . . . s"); each hint shows more letters than the one before and
never the whole word. Windows-1252 with CR LF, ten lines.
Run from the repository root: /usr/bin/python3 tools/ex8/woordlijsten.py
"""
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import woordlijst  # noqa: E402

LISTS = {
    # Easy: short everyday words, about seven words to read.
    "woorden81A.txt": [
        ("fiets", "Je trapt en rijdt op twee wielen."),
        ("appel", "Rond fruit, rood of groen, met een klokhuis."),
        ("hond", "Dit dier blaft en kwispelt met zijn staart."),
        ("school", "In dit gebouw leer je lezen en rekenen."),
        ("bloem", "Ze ruikt lekker en bijen vliegen erheen."),
        ("trein", "Hij rijdt over de rails naar het station."),
        ("taart", "Die eet je op je verjaardag, met kaarsjes."),
        ("lepel", "Daarmee eet je je soep."),
        ("regen", "Water uit de wolken: pak je paraplu!"),
        ("vogel", "Hij heeft veren en fluit in de boom."),
    ],
    # Hard: longer words and descriptions, at most ten words a description.
    "woorden81B.txt": [
        ("olifant", "Een groot grijs dier met een lange slurf."),
        ("vliegtuig", "Met vleugels en motoren brengt het mensen naar verre landen."),
        ("paraplu", "Die klap je open boven je hoofd als het regent."),
        ("verjaardag", "Dan ben je jarig en krijg je cadeautjes."),
        ("brandweer", "Deze dienst blust vuur en rijdt in rode wagens."),
        ("schildpad", "Een traag dier met vier poten en een harde schaal."),
        ("kangoeroe", "Dit dier springt en draagt zijn jong in een buidel."),
        ("tandarts", "Die dokter kijkt in je mond naar je gebit."),
        ("ziekenhuis", "Een groot gebouw met dokters, waar je weer beter wordt."),
        ("kerstboom", "In december staat hij in huis, met lichtjes en ballen."),
    ],
}


# A young child reads no more before the first hint.
MAX_WORDS = 10

# A description word of this many letters or more that stands in the answer gives
# a part of it away ("dag" and "jaar" for verjaardag); one this long that starts as
# the answer starts gives its beginning away ("vliegt" for vliegtuig).
PART_LETTERS = 3
START_LETTERS = 5


def gives_away(word, description):
    """The words of the description that give the answer away."""
    words = re.findall(r"[a-z]+", description.lower())
    return [w for w in words if (len(w) >= PART_LETTERS and w in word)
            or (len(w) >= START_LETTERS and w[:START_LETTERS] == word[:START_LETTERS])]


def reveal_order(word):
    """Positions in the order they are shown: first, last, then spread over the middle."""
    n = len(word)
    inner = list(range(2, n - 1, 2)) + list(range(1, n - 1, 2))
    return [0, n - 1] + inner


def hints(word):
    n = len(word)
    if n < 4:
        raise SystemExit(f"{word}: too short for three hints")
    step = max(1, n // 4)
    first = 1 if n <= 5 else 2
    counts = [first, first + step, min(n - 1, first + 2 * step)]
    order = reveal_order(word)
    out = []
    for k in counts:
        shown = set(order[:k])
        out.append(" ".join(c if i in shown else "." for i, c in enumerate(word)))
    return out


def main():
    out = pathlib.Path("data/Data")
    out.mkdir(parents=True, exist_ok=True)
    for name, entries in LISTS.items():
        if len(entries) != 10 or len({w for w, _ in entries}) != 10:
            raise SystemExit(f"{name}: needs 10 different words")
        lines = []
        for word, description in entries:
            if word.lower() in description.lower() or gives_away(word, description):
                raise SystemExit(f"{word}: the description gives the word away")
            if len(description.split()) > MAX_WORDS:
                raise SystemExit(f"{word}: more than {MAX_WORDS} words to read")
            lines.append("|".join([word, description] + hints(word)))
        woordlijst.write(out / name, lines)


if __name__ == "__main__":
    main()
