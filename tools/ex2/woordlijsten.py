#!/usr/bin/python3
"""Writes the six word lists of exercise 2 (data/Data/woorden2*.txt).

Each line holds seven fields separated by "|": the letters of the word in
order, then empty fields. "ij" stays one field, as a child reads it as one.
Run from the repository root: /usr/bin/python3 tools/ex2/woordlijsten.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import woordlijst  # noqa: E402

LISTS = {
    # 2A: short words; hard level a little longer.
    "woorden21A.txt": "kat vis bal pop zon boom roos maan muis hond neus voet bed pen mes aap oor kip ijs bus",
    "woorden21B.txt": "tafel appel fiets bloem lepel ballon schaap konijn sokken poppen vogel beker tomaat "
                      "banaan wortel kamer zebra tijger molen school",
    # 2B
    "woorden22A.txt": "trein wolk kaas brood melk raam stoel emmer zeep taart deur paard geit zaag bijl wiel "
                      "hek kast lamp dak",
    "woorden22B.txt": "kasteel olifant spiegel koffer ladder kikker snoepje muziek winter keuken kussen potlood "
                      "schaar vlinder trommel tractor paraplu cadeau gitaar zwemmen",
    # 2C: longer words; hard level up to seven tiles.
    "woorden23A.txt": "fruit dansen zingen spelen slapen boeken water sneeuw kapper bakker vriend straat "
                      "gordijn zolder bakken hamer wagen regen lachen koekje",
    "woorden23B.txt": "giraffe brommer knuffel verhaal gezicht fietsen theepot tekenen bakkerij dinsdag "
                      "maandag konijnen vrijdag sterren zwembad zwaaien kermis piraat rugzak prinses",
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


def main():
    out = pathlib.Path("data/Data")
    out.mkdir(parents=True, exist_ok=True)
    for name, words in LISTS.items():
        words = words.split()
        if len(words) != 20 or len(set(words)) != 20:
            raise SystemExit(f"{name}: needs 20 different words")
        lines = ["|".join(split_letters(w)) for w in words]
        woordlijst.write(out / name, lines)


if __name__ == "__main__":
    main()
