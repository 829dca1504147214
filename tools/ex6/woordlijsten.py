#!/usr/bin/python3
"""Writes the eight word lists of exercise 6 (data/Data/woorden6*.txt).

Each line is "tag|word": the tag is a short label of the line (stored by the
window, never shown), the word is what the window shows and the child types.
6A and 6B show the word for a moment only, so their words are short and
common; 6C and 6D keep it on screen, so theirs are longer. The hard level's
list (B) is harder than the easy one (A). No word appears twice in the
exercise.
Run from the repository root: /usr/bin/python3 tools/ex6/woordlijsten.py
"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import woordlijst  # noqa: E402

LISTS = {
    # 6A: three to five letters.
    "woorden61A.txt": "kat vis bal zon pop huis boom maan boek melk raam deur bed pen auto koe "
                      "geit roos soep mes",
    "woorden61B.txt": "fiets bloem stoel trein klok appel tafel brood wolk kaas paard vogel zeep "
                      "taart lamp schip vlag zwaan beker muts",
    # 6B: up to seven letters.
    "woorden62A.txt": "konijn banaan regen lepel kamer water molen zebra emmer tomaat zomer jurk "
                      "wortel schaap winter snoep vork tent bakker kussen",
    "woorden62B.txt": "olifant kasteel spiegel koffer ladder kikker potlood vlinder trommel tractor "
                      "paraplu gitaar keuken sleutel giraffe knuffel schaats kalkoen dolfijn varken",
    # 6C: six to ten letters, the word stays on screen.
    "woorden63A.txt": "school voetbal kleuren verhaal boterham vakantie tandarts zandbak schommel "
                      "glijbaan zwembad postbode bloemen vriendje muziek ballon piraten prinses "
                      "kermis cadeau",
    "woorden63B.txt": "verjaardag brandweer dinosaurus schildpad speeltuin ziekenhuis vliegtuig "
                      "kabouter boerderij regenboog krokodil draaimolen chocolade aardappel "
                      "pannenkoek telefoon kinderboek tovenaar helikopter zeemeeuw",
    # 6D: the longest words.
    "woorden64A.txt": "tekening sprookje vuurtoren kerstboom zonnebril strandbal wandelen knutselen "
                      "tuinhuis appelboom koekjes schoenen eekhoorn vogelnest regenjas zeepbel "
                      "speelgoed kippenhok ooievaar paardje",
    "woorden64B.txt": "slaapkamer rolschaats sneeuwvlok kikkervis schoolbord boekenkast parachute "
                      "vrachtauto brievenbus wasmachine voetballen spinnenweb regenwolk stoomtrein "
                      "zeehonden vliegveld handschoen sneeuwman zonnebloem muziekdoos",
}


def main():
    out = pathlib.Path("data/Data")
    out.mkdir(parents=True, exist_ok=True)
    seen = set()
    for name, words in LISTS.items():
        words = words.split()
        if len(words) != 20 or len(set(words)) != 20:
            raise SystemExit(f"{name}: needs 20 different words")
        if seen & set(words):
            raise SystemExit(f"{name}: already used: {' '.join(sorted(seen & set(words)))}")
        seen |= set(words)
        tag = name[len("woorden"):-len(".txt")]
        lines = [f"{tag}-{i:02d}|{w}" for i, w in enumerate(words, 1)]
        woordlijst.write(out / name, lines)


if __name__ == "__main__":
    main()
