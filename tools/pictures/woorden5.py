"""Exercise 5's word lists (data/Data/woorden5*.txt) and the question pictures
they name that exercise 1 does not have yet (data/Plaatjes/<woord>.gif).

A line holds a word cut in three letter groups as a child hears them
(syllables, or onset | vowel | coda in one-syllable words) and the whole word;
5A and 5B put the question picture "Plaatjes\\<woord>.gif" first, 5C has none.
Every group is drawn in Arial 18 bold (24 px) in a box of 49 px (5A, 5B) or
57 px (5C), so the groups are measured here and again by the data test.
Levels: 51A one syllable with single letters or one long vowel, 51B
clusters; 52A three syllables, mostly open, 52B three syllables, closed ones
and clusters, longer words; 53A simple long words, 53B clusters and
four-letter groups. The syllables are those of Debian's Dutch hyphenation
patterns (hyphen-nl, read with python3-pyphen), as the data test checks.
The child can drag the groups into any order, so no order of a line's groups
may show a word of the avoid list (tools/vermijden.txt).
"""
import itertools
import os

from PIL import ImageFont

import art
import tekeningen
import woorden1
import woordlijst  # one folder up, on the path woorden1 sets

LIJSTEN = {
    "51A": [
        "v|i|s", "b|a|l", "p|e|t", "z|o|n", "b|u|s", "m|e|s", "p|e|n", "b|e|d", "v|o|s",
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
        "ra|di|o", "sa|la|de", "po|li|tie", "gi|raf|fe", "li|ni|aal", "ha|ge|dis", "bi|ki|ni",
        "ka|me|len", "do|mi|no", "cho|co|la", "to|ma|ten", "tor|na|do", "pa|ra|sol",
    ],
    "52B": [
        "kro|ko|dil", "kan|goe|roe", "kas|tan|je", "bat|te|rij", "oc|to|pus", "fla|min|go",
        "bas|ket|bal", "vol|ley|bal", "ka|len|der", "en|ve|lop", "kal|koe|nen", "ra|ket|ten",
        "ten|nis|bal", "bad|min|ton", "lam|pi|on", "bal|lon|nen", "gar|na|len", "cac|tus|sen",
        "pot|lo|den", "wal|vis|sen",
    ],
    "53A": [
        "ba|na|nen", "o|li|fant", "pi|ra|ten", "to|ve|naar", "va|kan|tie", "ka|bou|ter",
        "mo|len|tje", "vo|gel|tje", "ko|nij|nen", "te|ke|ning", "ko|nin|gin", "le|pel|tje",
        "ta|fel|tje", "ro|zij|nen", "sa|la|mi", "ka|ra|mel", "me|lo|die", "ka|na|rie",
        "a|pen|kooi", "zo|mer|dag",
    ],
    "53B": [
        "vlin|der|tje", "zand|kas|teel", "vuur|to|ren", "ijs|beer|tje", "dui|zend|poot",
        "uit|stap|je", "boe|ken|kast", "gor|dij|nen", "ont|bij|ten", "don|der|dag",
        "sep|tem|ber", "no|vem|ber", "de|cem|ber", "tand|pas|ta", "spin|nen|web",
        "bus|hal|te", "post|bo|de", "bos|bes|sen", "kip|pen|hok", "za|ter|dag",
    ],
}

# New question pictures: the emoji that shows the word; a plural shows three.
NIEUW = {
    "spin": "\U0001F577\uFE0F", "krab": "\U0001F980", "klok": "\U0001F570\uFE0F",
    "draak": "\U0001F409", "slang": "\U0001F40D", "kroon": "\U0001F451", "stoel": "\U0001FA91",
    "bikini": "\U0001F459", "parasol": "\u26F1\uFE0F", "basketbal": "\U0001F3C0",
    "volleybal": "\U0001F3D0", "domino": tekeningen.domino,
    "kamelen": tekeningen.drie("\U0001F42B"), "tomaten": tekeningen.drie("\U0001F345"),
    "raketten": tekeningen.drie("\U0001F680"),
    "tornado": "\U0001F32A\uFE0F", "kalender": "\U0001F5D3\uFE0F",
    "envelop": "\u2709\uFE0F", "tennisbal": tekeningen.tennisbal,
    "badminton": "\U0001F3F8", "lampion": "\U0001F3EE",
    "ballonnen": tekeningen.drie("\U0001F388"), "garnalen": tekeningen.drie("\U0001F990"),
    "cactussen": tekeningen.drie("\U0001F335"), "potloden": tekeningen.drie("\u270F\uFE0F"),
    "walvissen": tekeningen.drie("\U0001F40B"), "kalkoenen": tekeningen.drie("\U0001F983"),
}

GROUP_FONT = art.ROUND_BOLD  # Liberation Sans Bold, Arial's metric twin
GROUP_PX = 24                # 18 pt at 96 dpi
# Box widths in pixels less a small margin for the glyphs' side bearings.
GROUP_ROOM = {"51": 47, "52": 47, "53": 55}
MAX_LETTERS = {"51": 3, "52": 3, "53": 4}
VOWELS = "aeiou"

# The patterns of Debian's hyphen-nl, the ones the data test reads with libhyphen.
HYPHEN_NL = "/usr/share/hyphen/hyph_nl_NL.dic"
KLINKERS = "aeiouy"
# Two letters that make one sound: a group never ends inside one.
KLANKEN = {"aa", "ee", "oo", "uu", "ie", "oe", "eu", "ei", "ij", "ui", "ou", "au", "ey"}


def _patterns():
    import pyphen  # python3-pyphen, needed for exercise 5's lists only
    return pyphen.Pyphen(filename=HYPHEN_NL, left=1, right=1)


def _klinker(w, i):
    return w[i] in KLINKERS or (w[i] == "j" and i > 0 and w[i - 1] == "i")


def syllable_fault(parts):
    """Why the three groups are not what a child hears, or None. One syllable:
    first consonants | vowel sound | last consonants. More: cut at the
    hyphenation points, or also after a lone first vowel or between two vowels
    that make no single sound; never inside a two-letter sound."""
    w = word(parts)
    g = parts.split("|")
    cuts = {len(g[0]), len(g[0]) + len(g[1])}
    points = set(_patterns().positions(w))
    for c in cuts:
        if w[c - 1:c + 1] in KLANKEN:
            return "a sound cut in two"
    if not points:
        vowel = [_klinker(w, i) for i in range(len(w))]
        a, b = sorted(cuts)
        if any(vowel[:a]) or not all(vowel[a:b]) or any(vowel[b:]):
            return "one syllable not cut into first consonants, vowel, last consonants"
        return None
    if not points <= cuts:
        return "not cut at the syllables %s" % _patterns().inserted(w, "|")
    for c in cuts - points:
        if not (c == 1 and w[0] in KLINKERS) and not (_klinker(w, c - 1) and _klinker(w, c)):
            return "a cut where no syllable ends"
    return None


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
        # The child may drag the groups into any order: none may show an avoided word.
        shown = woordlijst.shows_avoided("".join(p) for p in itertools.permutations(groups))
        if shown:
            raise ValueError("%s: %s can be dragged into %s" % (lijst, parts, " ".join(shown)))
        for g in groups:
            if not 1 <= len(g) <= MAX_LETTERS[lijst[:2]]:
                raise ValueError("%s: group %r of %s" % (lijst, g, parts))
            if font.getlength(g) > GROUP_ROOM[lijst[:2]]:
                raise ValueError("%s: group %r is %.1f px wide" % (lijst, g, font.getlength(g)))
        fault = syllable_fault(parts)
        if fault:
            raise ValueError("%s: %s: %s" % (lijst, parts, fault))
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
