"""Exercise 1's word lists (data/Data/woorden1*.txt) and question pictures
(data/Plaatjes/<woord>.gif).

Every line is one question: row b is the word to build, split in three parts,
and each of the three wheels offers three different parts. In 1A and 1B rows a
and c are two other words of the same list, and the question picture
("Plaatjes\\<woord>.gif", first on the line) tells which one is asked. 1C has
no picture, so there rows a and c mix parts of other words of the list such
that the right word is the only Dutch word the wheels can form (checked with
hunspell's Dutch dictionary).
Levels: 1A one-syllable words, 1B and 1C three syllables; B ("moeilijk")
harder spelling than A (clusters, long vowels, ei/ij, ui, au, ch, double
letters).
"""
import itertools
import os
import random
import subprocess
import sys

from PIL import Image, ImageFont

import art
import beeld
import gif
import tekeningen
from art import emoji, paste

# The list format is shared with the other exercises' generators, one folder up.
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import woordlijst  # noqa: E402

# word: (parts, emoji) for the lists with pictures; parts only for 1C.
LIJSTEN = {
    "11A": [
        ("v|i|s", "\U0001F41F"), ("b|a|l", "\u26BD"), ("k|i|p", tekeningen.kip),
        ("z|o|n", "\u2600\uFE0F"), ("b|u|s", "\U0001F68C"), ("m|e|s", "\U0001F52A"),
        ("p|e|n", "\U0001F58A\uFE0F"), ("b|e|d", "\U0001F6CF\uFE0F"), ("b|e|l", "\U0001F514"),
        ("v|o|s", "\U0001F98A"), ("s|o|k", tekeningen.sok), ("j|a|s", "\U0001F9E5"),
        ("p|e|t", "\U0001F9E2"), ("k|a|t", "\U0001F408"), ("t|a|s", "\U0001F45C"),
        ("p|a|n", tekeningen.pan), ("r|a|t", "\U0001F400"), ("b|o|t", "\U0001F9B4"),
        ("p|i|l", "\U0001F48A"), ("r|o|k", "rok"),
    ],
    "11B": [
        ("h|ui|s", "\U0001F3E0"), ("b|oo|m", "\U0001F333"), ("m|aa|n", "\U0001F319"),
        ("tr|ei|n", tekeningen.trein), ("f|ie|ts", "\U0001F6B2"), ("sch|aa|p", "\U0001F411"),
        ("t|aa|rt", "\U0001F382"), ("zw|aa|n", tekeningen.zwaan), ("k|e|rk", "\u26EA"),
        ("g|ei|t", "\U0001F410"), ("k|oe|k", "\U0001F36A"), ("n|eu|s", "\U0001F443"),
        ("vl|a|g", "\U0001F6A9"), ("br|i|l", "\U0001F453"), ("sl|a|k", "\U0001F40C"),
        ("h|o|nd", "\U0001F415"), ("w|o|lk", "\u2601\uFE0F"), ("st|e|r", "\u2B50"),
        ("br|oo|d", "\U0001F35E"), ("bl|oe|m", "\U0001F338"),
    ],
    "12A": [
        ("ca|me|ra", "\U0001F4F7"), ("pi|a|no", tekeningen.piano), ("ko|a|la", "\U0001F428"),
        ("pa|pri|ka", "\U0001FAD1"), ("go|ril|la", "\U0001F98D"), ("pa|ra|plu", "\u2602\uFE0F"),
        ("o|li|fant", "\U0001F418"), ("a|na|nas", "\U0001F34D"), ("ra|di|o", "\U0001F4FB"),
        ("po|li|tie", "\U0001F46E"), ("fla|min|go", "\U0001F9A9"), ("ha|ge|dis", "\U0001F98E"),
        ("oc|to|pus", "\U0001F419"), ("te|le|foon", "\U0001F4DE"), ("com|pu|ter", "\U0001F4BB"),
        ("li|ni|aal", "\U0001F4CF"), ("cho|co|la", "\U0001F36B"), ("gi|raf|fe", "\U0001F992"),
        ("sa|la|de", "\U0001F957"), ("mo|tor|fiets", "\U0001F3CD\uFE0F"),
    ],
    "12B": [
        ("kan|goe|roe", "\U0001F998"), ("kro|ko|dil", "\U0001F40A"),
        ("pan|nen|koek", "\U0001F95E"), ("mi|cro|foon", "\U0001F3A4"),
        ("aard|ap|pel", "\U0001F954"), ("pad|den|stoel", "\U0001F344"),
        ("zon|ne|bril", "\U0001F576\uFE0F"), ("re|gen|boog", "\U0001F308"),
        ("ham|bur|ger", "\U0001F354"), ("kleur|pot|lood", tekeningen.kleurpotlood),
        ("bat|te|rij", "\U0001F50B"), ("pa|pe|gaai", "\U0001F99C"),
        ("ko|kos|noot", "\U0001F965"), ("spin|nen|web", "\U0001F578\uFE0F"),
        ("bo|ter|ham", tekeningen.boterham), ("broc|co|li", "\U0001F966"),
        ("man|da|rijn", tekeningen.mandarijn), ("zak|lan|taarn", "\U0001F526"),
        ("to|ve|naar", "\U0001F9D9"), ("kas|tan|je", "\U0001F330"),
    ],
    "13A": [
        ("va|kan|tie", None), ("ka|bou|ter", None), ("ver|jaar|dag", None),
        ("ko|nijn|tje", None), ("spel|le|tje", None), ("te|ke|ning", None),
        ("bal|lon|nen", None), ("kin|de|ren", None), ("ba|na|nen", None),
        ("to|ma|ten", None), ("ap|pel|tje", None), ("boer|de|rij", None),
        ("mo|len|tje", None), ("voet|bal|len", None), ("pop|pen|huis", None),
        ("win|ter|jas", None), ("vo|gel|tje", None), ("hon|den|hok", None),
        ("ka|pi|tein", None), ("pi|ra|ten", None),
    ],
    "13B": [
        ("schil|de|rij", None), ("gor|dij|nen", None), ("ont|bij|ten", None),
        ("za|ter|dag", None), ("don|der|dag", None), ("sep|tem|ber", None),
        ("brie|ven|bus", None), ("fiet|sen|rek", None), ("ok|to|ber", None),
        ("ijs|be|ren", None), ("vleer|mui|zen", None), ("krui|den|thee", None),
        ("fluit|ke|tel", None), ("dui|ven|til", None), ("sleu|tel|bos", None),
        ("knuf|fel|beer", None), ("ruim|te|vaart", None), ("kleu|ter|klas", None),
        ("boe|ken|kast", None), ("vrien|din|nen", None),
    ],
}

# Rude, toilet and swear words, slurs and the like that no turn of the wheels
# may show, not even inside a longer combination ("stiets" still shows "tiet").
AVOID = woordlijst.avoid()

PICTURE = 200          # question pictures: 200 x 200, under the 216 x 228 placeholder
PICTURE_MATTE = art.gradient_colour(360)


# The wheels show their part in Arial 24 bold (32 px; Liberation Sans is its
# metric twin) inside labels of 1335, 975 and 1335 twips, less a 1 px border
# and 2 px padding on each side. A wider part loses letters at the edge.
WHEEL_FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
WHEEL_ROOM = (1335 // 15 - 6, 975 // 15 - 6, 1335 // 15 - 6)


def check_wheels(lijst):
    font = ImageFont.truetype(WHEEL_FONT, 32)
    for parts, _ in LIJSTEN[lijst]:
        for k, part in enumerate(parts.split("|")):
            if font.getlength(part) > WHEEL_ROOM[k]:
                raise ValueError("%s: %r is too wide for wheel %d" % (lijst, part, k + 1))


def words(lijst):
    return ["".join(p.split("|")) for p, _ in LIJSTEN[lijst]]


def _distinct(*rows):
    return all(len({r[k] for r in rows}) == 3 for k in range(3))


def unknown_words(candidates):
    """The words hunspell's Dutch dictionary does not know."""
    res = subprocess.run(["hunspell", "-d", "nl", "-i", "UTF-8", "-l"],
                         input="\n".join(candidates) + "\n", capture_output=True,
                         text=True, check=True)
    return set(res.stdout.split())


def combinations(a, parts, c):
    """Every word the three wheels can show."""
    return ["".join(t) for t in itertools.product(*zip(a, parts, c))]


def rude(a, parts, c):
    return bool(woordlijst.shows_avoided(combinations(a, parts, c), AVOID))


def _partner_words(parts, entries, rng, uses):
    others = [q for q, _ in entries if q != parts]
    pairs = [(a, c) for a in others for c in others if a != c and _distinct(a, parts, c)]
    # Spread the partners: prefer words used least so far, then chance.
    rng.shuffle(pairs)
    pairs.sort(key=lambda ac: uses.get("".join(ac[0]), 0) + uses.get("".join(ac[1]), 0))
    pairs = [(a, c) for a, c in pairs if not rude(a, parts, c)]
    if not pairs:
        raise ValueError("no partner words for %s" % "".join(parts))
    a, c = pairs[0]
    for w in (a, c):
        uses["".join(w)] = uses.get("".join(w), 0) + 1
    return a, c


def _mixed_rows(parts, entries, rng):
    """Rows a and c from parts of other words, column by column, such that no
    combination of the wheels but the right one is a Dutch word."""
    columns = [sorted({q[k] for q, _ in entries} - {parts[k]}) for k in range(3)]
    for _ in range(200):
        a, c = [], []
        for k in range(3):
            x, y = rng.sample(columns[k], 2)
            a.append(x)
            c.append(y)
        if "".join(a) in words_of(entries) or "".join(c) in words_of(entries):
            continue
        if rude(a, parts, c):
            continue
        combos = combinations(a, parts, c)
        combos.remove("".join(parts))
        if len(unknown_words(combos)) == len(combos):
            return a, c
    raise ValueError("no unambiguous wheels for %s" % "".join(parts))


def words_of(entries):
    return {"".join(q) for q, _ in entries}


def lines(lijst):
    """The 20 lines of one list."""
    check_wheels(lijst)
    rng = random.Random("kwispelbol-" + lijst)
    entries = [(p.split("|"), e) for p, e in LIJSTEN[lijst]]
    with_picture = lijst.startswith(("11", "12"))
    uses = {}
    out = []
    for parts, _ in entries:
        if with_picture:
            a, c = _partner_words(parts, entries, rng, uses)
        else:
            a, c = _mixed_rows(parts, entries, rng)
        fields = a + parts + c
        if with_picture:
            fields = ["Plaatjes\\%s.gif" % "".join(parts)] + fields
        out.append("|".join(fields))
    return out


def _skirt():
    """A pleated skirt: the dress emoji would make a child type "jurk"."""
    sk = art.Sketch(168, 168)
    red, dark = (230, 70, 110), (170, 40, 80)
    sk.poly([(52, 40), (116, 40), (150, 138), (18, 138)], red, width=3)
    for x0, x1 in ((68, 50), (84, 84), (100, 118)):
        sk.line([(x0, 52), (x1, 136)], fill=dark, width=2.5)
    sk.rect((48, 26, 120, 44), (250, 200, 60), width=3, radius=4)
    for x, y in ((40, 118), (66, 96), (102, 96), (128, 118), (84, 122)):
        sk.ellipse((x - 5, y - 5, x + 5, y + 5), (255, 235, 240), width=0)
    return sk.image()


# Words whose emoji shows something else: drawn here instead.
DRAWN = {"rok": _skirt}


def question_picture(word, em):
    c = beeld.card(PICTURE, PICTURE)
    if callable(em):
        im = em()
    else:
        im = DRAWN[em]() if em in DRAWN else emoji(em, fit=(168, 168))
    paste(c, im, centre=(PICTURE / 2, PICTURE / 2))
    return c


def save_question_picture(plaatjes, word, em):
    """Draws and writes Plaatjes/<word>.gif; gives back its bytes."""
    return gif.save_still(os.path.join(plaatjes, word + ".gif"), question_picture(word, em),
                          transparent=True, matte=PICTURE_MATTE)


def write_list(data, lijst, lines):
    """Writes data/Data/woorden<lijst>.txt; gives back its name and bytes."""
    name = "woorden%s.txt" % lijst
    return name, woordlijst.write(os.path.join(data, name), lines)


def make(root):
    made = {}
    data = os.path.join(root, "data", "Data")
    plaatjes = os.path.join(root, "data", "Plaatjes")
    os.makedirs(data, exist_ok=True)
    os.makedirs(plaatjes, exist_ok=True)
    for lijst in LIJSTEN:
        name, raw = write_list(data, lijst, lines(lijst))
        made[name] = raw
        for parts, em in LIJSTEN[lijst]:
            if em is None:
                continue
            word = parts.replace("|", "")
            made["Plaatjes/" + word + ".gif"] = save_question_picture(plaatjes, word, em)
    return made
