"""Exercise 5's word lists (data/Data/woorden5*.txt) and the question pictures
they name that exercise 1 does not have yet (data/Plaatjes/<woord>.gif).

A line holds a word cut in three letter groups as a child hears them
(syllables, or onset | vowel | coda in one-syllable words) and the whole word;
5A and 5B put the question picture "Plaatjes\\<woord>.gif" first, 5C has none.
Every group is drawn in Arial 18 bold (24 px) in a box of 49 px (5A, 5B) or
57 px (5C), so the groups are measured here and again by the data test.
Levels: 51A one syllable with single letters or one long vowel, 51B
clusters; 52A open syllables, 52B closed syllables and clusters; 53A
simple long words, 53B clusters and four-letter groups.
"""
import os
import subprocess

from PIL import ImageFont

import art
import woorden1

LIJSTEN = {
    "51A": [
        "v|i|s", "b|a|l", "k|i|p", "z|o|n", "b|u|s", "m|e|s", "p|e|n", "b|e|d", "v|o|s",
        "s|o|k", "j|a|s", "k|a|t", "t|a|s", "p|a|n", "b|oo|m", "h|ui|s", "m|aa|n",
        "b|e|l", "n|eu|s", "g|ei|t",
    ],
    "51B": [
        "tr|ei|n", "sch|aa|p", "zw|aa|n", "bl|oe|m", "br|oo|d", "st|e|r", "sl|a|k", "br|i|l",
        "vl|a|g", "k|e|rk", "w|o|lk", "t|aa|rt", "h|o|nd", "sp|i|n", "kr|a|b", "kl|o|k",
        "dr|aa|k", "sl|a|ng", "kr|oo|n", "st|oe|l",
    ],
    "52A": [
        "ca|me|ra", "pi|a|no", "ko|a|la", "pa|pri|ka", "go|ril|la", "pa|ra|plu", "a|na|nas",
        "ra|di|o", "sa|la|de", "po|li|tie", "gi|raf|fe", "li|ni|aal", "ha|ge|dis", "ko|nij|n",
        "ba|naa|n", "dol|fij|n", "vi|oo|l", "vul|kaa|n", "a|ju|in", "bi|ki|ni",
    ],
    "52B": [
        "kro|ko|dil", "kan|goe|roe", "kas|tan|je", "bat|te|rij", "oc|to|pus", "fla|min|go",
        "kas|tee|l", "bal|lo|n", "wor|te|l", "pa|ra|sol", "gi|taa|r", "ro|bo|t", "ra|ke|t",
        "cac|tu|s", "kof|fe|r", "l|eeu|w", "tij|ge|r", "bas|ket|bal", "vol|ley|bal", "an|ke|r",
    ],
    "53A": [
        "ba|na|nen", "to|ma|ten", "pi|ra|ten", "ka|pi|tein", "va|kan|tie", "ka|bou|ter",
        "mo|len|tje", "vo|gel|tje", "ko|nij|nen", "te|ke|ning", "ko|nin|gin", "le|pel|tje",
        "ta|fel|tje", "ro|zij|nen", "sa|la|mi", "ka|ra|mel", "me|lo|die", "ka|na|rie",
        "a|pen|kooi", "zo|mer|dag",
    ],
    "53B": [
        "vlin|der|tje", "zand|kas|teel", "vuur|to|ren", "ijs|beer|tje", "dui|zend|poot",
        "uit|stap|je", "boe|ken|kast", "gor|dij|nen", "ont|bij|ten", "don|der|dag",
        "sep|tem|ber", "no|vem|ber", "de|cem|ber", "tand|pas|ta", "tram|hal|te",
        "bus|hal|te", "post|bo|de", "bos|bes|sen", "kip|pen|hok", "za|ter|dag",
    ],
}

# New question pictures: the emoji that shows the word.
NIEUW = {
    "spin": "\U0001F577\uFE0F", "krab": "\U0001F980", "klok": "\U0001F570\uFE0F",
    "draak": "\U0001F409", "slang": "\U0001F40D", "kroon": "\U0001F451", "stoel": "\U0001FA91",
    "konijn": "\U0001F407", "banaan": "\U0001F34C", "dolfijn": "\U0001F42C",
    "viool": "\U0001F3BB", "vulkaan": "\U0001F30B", "ajuin": "\U0001F9C5",
    "bikini": "\U0001F459", "kasteel": "\U0001F3F0", "ballon": "\U0001F388",
    "wortel": "\U0001F955", "parasol": "\u26F1\uFE0F", "gitaar": "\U0001F3B8",
    "robot": "\U0001F916", "raket": "\U0001F680", "cactus": "\U0001F335",
    "koffer": "\U0001F9F3", "leeuw": "\U0001F981", "tijger": "\U0001F405",
    "basketbal": "\U0001F3C0", "volleybal": "\U0001F3D0", "anker": "\u2693",
}

GROUP_FONT = art.ROUND_BOLD  # Liberation Sans Bold, Arial's metric twin
GROUP_PX = 24                # 18 pt at 96 dpi
# Box widths in pixels less a small margin for the glyphs' side bearings.
GROUP_ROOM = {"51": 47, "52": 47, "53": 55}
MAX_LETTERS = {"51": 3, "52": 3, "53": 4}
VOWELS = "aeiou"


def word(parts):
    return parts.replace("|", "")


def check(lijst):
    """Every entry: three different groups of 1 to 3 (5C: 4) letters that fit
    the box; a Dutch word; no word twice in a list."""
    font = ImageFont.truetype(GROUP_FONT, GROUP_PX)
    entries = LIJSTEN[lijst]
    if len(entries) != 20 or len({word(p) for p in entries}) != 20:
        raise ValueError("%s: 20 different words needed" % lijst)
    for parts in entries:
        groups = parts.split("|")
        if len(groups) != 3 or len(set(groups)) != 3:
            raise ValueError("%s: three different groups needed: %s" % (lijst, parts))
        for a, b in zip(groups, groups[1:]):
            if a[-1] in VOWELS and a[-1] == b[0]:
                raise ValueError("%s: a long vowel cut in two: %s" % (lijst, parts))
        for g in groups:
            if not 1 <= len(g) <= MAX_LETTERS[lijst[:2]]:
                raise ValueError("%s: group %r of %s" % (lijst, g, parts))
            if font.getlength(g) > GROUP_ROOM[lijst[:2]]:
                raise ValueError("%s: group %r is %.1f px wide" % (lijst, g, font.getlength(g)))
    unknown = woorden1.unknown_words([word(p) for p in entries])
    if unknown:
        raise ValueError("%s: not Dutch: %s" % (lijst, " ".join(sorted(unknown))))


def lines(lijst):
    out = []
    for parts in LIJSTEN[lijst]:
        fields = parts.split("|") + [word(parts)]
        if not lijst.startswith("53"):
            fields = ["Plaatjes\\%s.gif" % word(parts)] + fields
        out.append("|".join(fields))
    return out


def make(root):
    made = {}
    data = os.path.join(root, "data", "Data")
    plaatjes = os.path.join(root, "data", "Plaatjes")
    os.makedirs(plaatjes, exist_ok=True)
    for lijst in LIJSTEN:
        check(lijst)
        name, raw = woorden1.write_list(data, lijst, lines(lijst))
        made[name] = raw
        if lijst.startswith("53"):
            continue
        for parts in LIJSTEN[lijst]:
            w = word(parts)
            if w in NIEUW:
                made["Plaatjes/" + w + ".gif"] = woorden1.save_question_picture(plaatjes, w, NIEUW[w])
            elif not os.path.isfile(os.path.join(plaatjes, w + ".gif")):
                raise ValueError("no picture for %s" % w)
    return made


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    for name, raw in sorted(make(os.path.dirname(os.path.dirname(here))).items()):
        print("%-22s %7d bytes" % (name, len(raw)))
