#!/usr/bin/python3
"""Writes the three word lists of exercise 4 (data/Data/woorden41.txt .. 43.txt).

Each line: a short sentence with its gap written as "...", then the right word
and three wrong words of the same kind that plainly do not fit the sentence.
One list per window for both levels; 42 and 43 are a little harder than 41.
Windows-1252, CR LF. Run from the repository root:
    /usr/bin/python3 tools/ex4/woordlijsten.py
"""
import os
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import woordlijst  # noqa: E402

LISTS = {
    "woorden41.txt": [
        ("De kat drinkt ...", "melk", "stoel", "boom", "fiets"),
        ("Ik slaap in mijn ...", "bed", "vork", "appel", "emmer"),
        ("Een ijsje is ...", "koud", "heet", "boos", "lief"),
        ("Een vis zwemt in het ...", "water", "brood", "zand", "dak"),
        ("Ik eet een ... met kaas.", "boterham", "schoen", "deur", "kam"),
        ("De hond ... naar de kat.", "blaft", "kookt", "leest", "schrijft"),
        ("Op mijn hoofd draag ik een ...", "muts", "sok", "bord", "lepel"),
        ("Met mijn ogen kan ik ...", "zien", "ruiken", "horen", "proeven"),
        ("De kip legt een ...", "ei", "bal", "auto", "huis"),
        ("In de winter valt er ...", "sneeuw", "zon", "gras", "zand"),
        ("Mijn fiets heeft twee ...", "wielen", "neuzen", "oren", "vleugels"),
        ("Voor het slapen poets ik mijn ...", "tanden", "oren", "knieën", "haren"),
        ("Ik was mijn handen met ...", "zeep", "jam", "modder", "lijm"),
        ("De vogel zit in zijn ...", "nest", "pan", "lade", "bus"),
        ("Papa rijdt in de ...", "auto", "boom", "melk", "lamp"),
        ("Ik drink uit een ...", "beker", "schoen", "boek", "bal"),
        ("Een slak is heel ...", "traag", "snel", "luid", "groot"),
        ("Ik knip papier met een ...", "schaar", "lepel", "kam", "spons"),
        ("Het gras is ...", "groen", "paars", "blauw", "roze"),
        ("Ik bouw een toren met ...", "blokken", "thee", "wind", "honing"),
    ],
    "woorden42.txt": [
        ("De bakker bakt vers ...", "brood", "ijs", "gras", "papier"),
        ("In de bibliotheek leen ik een ...", "boek", "koe", "taart", "trein"),
        ("De brandweer blust het ...", "vuur", "water", "ijs", "brood"),
        ("Een uil is 's nachts ...", "wakker", "bevroren", "vierkant", "gebakken"),
        ("Met een paraplu blijf ik ...", "droog", "nat", "hongerig", "klein"),
        ("De dokter luistert naar mijn ...", "hart", "schoen", "tafel", "fiets"),
        ("In de herfst vallen de ...", "bladeren", "stoelen", "vissen", "huizen"),
        ("De boer melkt de ...", "koe", "tractor", "schuur", "appel"),
        ("Ik bel oma met de ...", "telefoon", "wasmachine", "paraplu", "lepel"),
        ("Een giraffe heeft een lange ...", "nek", "vork", "boot", "deur"),
        ("Ik ruim mijn ... op.", "speelgoed", "hemel", "regen", "zon"),
        ("De piloot bestuurt het ...", "vliegtuig", "fornuis", "aquarium", "bed"),
        ("Het is donker: doe het ... aan.", "licht", "brood", "gras", "zand"),
        ("De tandarts kijkt in mijn ...", "mond", "sok", "raam", "fiets"),
        ("Een schildpad heeft een schild op zijn ...", "rug", "taart", "stoel", "lamp"),
        ("In diep water moet je kunnen ...", "zwemmen", "koken", "breien", "schilderen"),
        ("De juf schrijft op het ...", "bord", "water", "gras", "dak"),
        ("Op mijn verjaardag eet ik ...", "taart", "zand", "zeep", "lijm"),
        ("De postbode brengt een ...", "brief", "olifant", "regenboog", "sneeuwman"),
        ("Een kikker kan ver ...", "springen", "lezen", "breien", "tekenen"),
    ],
    "woorden43.txt": [
        ("De raket vliegt naar de ...", "maan", "kelder", "bakker", "zolder"),
        ("Mijn vuile kleren gaan in de ...", "wasmachine", "koelkast", "brievenbus", "oven"),
        ("De kapper knipt mijn ...", "haar", "huiswerk", "vakantie", "regenjas"),
        ("Een thermometer meet de ...", "temperatuur", "snelheid", "afstand", "lengte"),
        ("Van snoep krijg je ...", "gaatjes", "bloemen", "vleugels", "sterren"),
        ("De dierenarts maakt mijn zieke ... beter.", "poes", "stoel", "wolk", "fiets"),
        ("Door een verrekijker kijk je met je ...", "ogen", "oren", "tenen", "ellebogen"),
        ("De schilder verft de ... van ons huis.", "muren", "wolken", "golven", "sterren"),
        ("In de woestijn is het ...", "droog", "nat", "besneeuwd", "modderig"),
        ("Een vleermuis slaapt in een ...", "grot", "taart", "trein", "wasbak"),
        ("De ridder vecht met een ...", "zwaard", "banaan", "tandenborstel", "ballon"),
        ("Bij onweer hoor je de ...", "donder", "vlinder", "regenboog", "maan"),
        ("Een bever bouwt een ...", "dam", "piano", "wolk", "raket"),
        ("De heks vliegt op haar ...", "bezem", "sok", "boterham", "fietsbel"),
        ("Als je verkouden bent, moet je ...", "niezen", "fluiten", "dansen", "breien"),
        ("De kok snijdt met een scherp ...", "mes", "kussen", "ballon", "laken"),
        ("In het museum hangen ...", "schilderijen", "bananen", "sneeuwballen", "pannenkoeken"),
        ("De tuinman maait het ...", "gras", "dak", "water", "brood"),
        ("Een pinguïn kan goed ...", "zwemmen", "lezen", "fietsen", "vliegen"),
        ("De piraat begraaft zijn ...", "schat", "wolk", "regenboog", "schaduw"),
    ],
}


def gives_away(sentence, word):
    """True when a word of the sentence shares its stem with the answer
    ("tandpasta" and "tanden"), so a child can match letters without reading."""
    w = word.lower()
    for s in re.findall(r"[^\W\d_]+", sentence.lower()):
        if len(s) >= 3 and (s in w or w in s):
            return True
        if len(os.path.commonprefix([s, w])) >= 4:
            return True
    return False


def main():
    out = pathlib.Path("data/Data")
    for name, lines in LISTS.items():
        assert len(lines) == 20, name
        for fields in lines:
            assert len(fields) == 5 and len(set(fields[1:])) == 4, fields
            assert "..." in fields[0] and "|" not in "".join(fields), fields
            assert not gives_away(fields[0], fields[1]), fields
        woordlijst.write(out / name, ["|".join(fields) for fields in lines])
        print(name)


if __name__ == "__main__":
    main()
