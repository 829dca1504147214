"""Exercise 7's word lists (data/Data/woorden71A/B.txt, woorden73A/B.txt) and
the question pictures they need beyond those of exercise 1.

A line is: picture path | ten pieces | word, and in the 73 lists also the
letter count of the word. The child builds the word from the vowel row of the
level and the line's pieces, so every word is written below as its parts:
vowels from the level's row and consonant pieces of one or two letters. The
pieces of a line are the word's own consonant pieces and other ones, in an
order drawn from a seeded generator; no piece holds a vowel, so every word
needs the vowel row.
A lists: level 1 ("gemakkelijk"), short vowels and oo, uu, ee, ie, aa.
B lists: level 2 ("moeilijk"), only au, ei, aa, ou, eu, oo, ui, ie, ee, oe.
71: short words (7A, 7B); 73: longer words with their count (7C).
"""
import os
import random

import tekeningen
import woorden1

KLINKERS = {
    "A": ["a", "e", "oo", "i", "uu", "o", "ee", "ie", "u", "aa"],
    "B": ["au", "ei", "aa", "ou", "eu", "oo", "ui", "ie", "ee", "oe"],
}

# Consonant pieces to fill a line up to ten; "m" and "w" pairs are too wide
# for the buttons, so none are here.
VULSTUKKEN = ["b", "d", "f", "g", "h", "j", "k", "l", "m", "n", "p", "r", "s", "t", "v",
              "w", "z", "ch", "st", "kr", "br", "pl", "tr", "nd", "ng", "nk", "sl", "dr",
              "gr", "fl", "kl", "sp", "rt", "ts", "ft", "lk"]

# list: (parts, emoji for a picture of our own when exercise 1 has none)
# A picture must show one word only: no picture that a child reads as another
# word the rows can build (two socks, an egg in a pan, a rat that looks like a mouse).
LIJSTEN = {
    "71A": [
        ("v-i-s", "\U0001F41F"), ("b-a-l", "\u26BD"), ("k-i-p", "\U0001F414"),
        ("z-o-n", "\u2600\uFE0F"), ("b-u-s", "\U0001F68C"), ("m-e-s", "\U0001F52A"),
        ("p-e-n", "\U0001F58A\uFE0F"), ("b-e-d", "\U0001F6CF\uFE0F"), ("v-o-s", "\U0001F98A"),
        ("p-e-t", "\U0001F9E2"), ("j-a-s", "\U0001F9E5"), ("k-a-t", "\U0001F408"),
        ("t-a-s", "\U0001F45C"), ("w-o-lk", "\u2601\uFE0F"), ("k-e-rk", "\u26EA"),
        ("vl-a-g", "\U0001F6A9"), ("sl-a-k", "\U0001F40C"), ("br-i-l", "\U0001F453"),
        ("st-e-r", "\u2B50"), ("h-o-nd", "\U0001F415"),
    ],
    "71B": [
        ("h-ui-s", "\U0001F3E0"), ("b-oo-m", "\U0001F333"), ("m-aa-n", "\U0001F319"),
        ("tr-ei-n", tekeningen.trein), ("s-ch-aa-p", "\U0001F411"), ("t-aa-rt", "\U0001F382"),
        ("zw-aa-n", tekeningen.zwaan), ("g-ei-t", "\U0001F410"), ("k-oe-k", "\U0001F36A"),
        ("n-eu-s", "\U0001F443"), ("br-oo-d", "\U0001F35E"), ("bl-oe-m", "\U0001F338"),
        ("f-ie-ts", "\U0001F6B2"), ("m-ui-s", "\U0001F42D"), ("k-aa-s", "\U0001F9C0"),
        ("p-ee-r", "\U0001F350"), ("b-ee-r", "\U0001F43B"), ("v-oe-t", "\U0001F9B6"),
        ("h-oe-d", "\U0001F3A9"), ("d-eu-r", "\U0001F6AA"),
    ],
    "73A": [
        ("c-a-m-e-r-a", "\U0001F4F7"), ("p-i-a-n-o", "\U0001F3B9"), ("k-o-a-l-a", "\U0001F428"),
        ("p-a-pr-i-k-a", "\U0001FAD1"), ("g-o-r-i-ll-a", "\U0001F98D"),
        ("p-a-r-a-pl-u", "\u2602\uFE0F"), ("a-n-a-n-a-s", "\U0001F34D"),
        ("r-a-d-i-o", "\U0001F4FB"), ("h-a-g-e-d-i-s", "\U0001F98E"),
        ("o-c-t-o-p-u-s", "\U0001F419"), ("l-i-n-i-aa-l", "\U0001F4CF"),
        ("g-i-r-a-ff-e", "\U0001F992"), ("r-o-b-o-t", "\U0001F916"), ("r-a-k-e-t", "\U0001F680"),
        ("t-o-m-aa-t", "\U0001F345"), ("b-a-n-aa-n", "\U0001F34C"), ("k-a-m-ee-l", "\U0001F42B"),
        ("z-e-br-a", "\U0001F993"), ("p-a-nd-a", "\U0001F43C"), ("g-i-t-aa-r", "\U0001F3B8"),
    ],
    # The hard level: every word longer than the longest of 73A.
    "73B": [
        ("st-oo-m-tr-ei-n", "\U0001F682"), ("w-ee-g-s-ch-aa-l", "\u2696\uFE0F"),
        ("n-eu-s-h-oo-r-n", "\U0001F98F"), ("vl-ee-r-m-ui-s", "\U0001F987"),
        ("vl-ie-g-t-ui-g", "\u2708\uFE0F"), ("b-ou-w-kr-aa-n", "\U0001F3D7\uFE0F"),
        ("ee-k-h-oo-r-n", "\U0001F43F\uFE0F"), ("l-ui-p-aa-r-d", "\U0001F406"),
        ("z-ei-l-b-oo-t", "\u26F5"), ("st-oo-m-b-oo-t", tekeningen.stoomboot),
        ("sp-ee-l-g-oe-d", tekeningen.samen(("\U0001FA81", 90, (52, 52)),
                                            ("\U0001FA80", 70, (128, 70)),
                                            ("\U0001F9F8", 100, (76, 110)))),
        ("s-ch-oo-r-st-ee-n", tekeningen.schoorsteen), ("sp-ee-l-t-ui-n", tekeningen.speeltuin),
        ("p-aa-s-h-aa-s", tekeningen.paashaas),
        ("sp-oo-k-h-ui-s", tekeningen.samen(("\U0001F3DA\uFE0F", 140, (76, 94)),
                                            ("\U0001F47B", 64, (130, 40)))),
        ("d-ui-k-b-oo-t", tekeningen.duikboot), ("bl-oe-m-k-oo-l", tekeningen.bloemkool),
        ("k-aa-s-s-ch-aa-f", tekeningen.kaasschaaf), ("t-ui-n-br-oe-k", tekeningen.tuinbroek),
        ("oo-ie-v-aa-r", tekeningen.ooievaar),
    ],
}

PIECES = 10


def word(parts):
    return parts.replace("-", "")


def exercise1_pictures():
    """The words whose question picture exercise 1 already draws."""
    return {"".join(p.split("|")) for lijst in woorden1.LIJSTEN.values()
            for p, em in lijst if em is not None}


def pieces(lijst, parts, rng):
    klinkers = KLINKERS[lijst[2]]
    own = []
    for p in parts.split("-"):
        if p in klinkers:
            continue
        if not 1 <= len(p) <= 2 or any(c in "aeiou" for c in p):
            raise ValueError("%s: piece %r is not a consonant piece" % (word(parts), p))
        if p not in own:
            own.append(p)
    if len(own) == len(parts.split("-")):
        raise ValueError("%s needs no vowel button" % word(parts))
    others = [p for p in VULSTUKKEN if p not in own and p not in word(parts)]
    out = own + rng.sample(others, PIECES - len(own))
    rng.shuffle(out)
    return out


def check_lengths():
    longest = max(len(word(p)) for p, _ in LIJSTEN["73A"])
    short = [word(p) for p, _ in LIJSTEN["73B"] if len(word(p)) <= longest]
    if short:
        raise ValueError("73B: not longer than %d letters: %s" % (longest, " ".join(short)))


def lines(lijst):
    rng = random.Random("kwispelbol-7-" + lijst)
    out = []
    for parts, _ in LIJSTEN[lijst]:
        w = word(parts)
        fields = ["Plaatjes\\%s.gif" % w] + pieces(lijst, parts, rng) + [w]
        if lijst.startswith("73"):
            fields.append(str(len(w)))
        out.append("|".join(fields))
    return out


def make(root):
    made = {}
    data = os.path.join(root, "data", "Data")
    plaatjes = os.path.join(root, "data", "Plaatjes")
    os.makedirs(plaatjes, exist_ok=True)
    drawn = exercise1_pictures()
    check_lengths()
    for lijst in LIJSTEN:
        name, raw = woorden1.write_list(data, lijst, lines(lijst))
        made[name] = raw
        for parts, em in LIJSTEN[lijst]:
            w = word(parts)
            if w in drawn:
                continue
            made["Plaatjes/" + w + ".gif"] = woorden1.save_question_picture(plaatjes, w, em)
    return made
