"""A word list as the program reads it (Windows-1252, every line ended by CR LF),
and the words no list may show."""
import os
import re


def encode(lines):
    return "".join(line + "\r\n" for line in lines).encode("cp1252")


def write(path, lines):
    """Writes the list to path and gives back its bytes."""
    raw = encode(lines)
    with open(path, "wb") as fh:
        fh.write(raw)
    return raw


AVOID_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vermijden.txt")


def avoid():
    """The words no child may meet, not even inside a longer combination
    (vermijden.txt beside this file, which the data tests read as well)."""
    with open(AVOID_FILE, encoding="utf-8") as fh:
        words = [w.strip() for w in fh if w.strip() and not w.startswith("#")]
    if len(words) < 100:
        raise ValueError("%s holds %d words only" % (AVOID_FILE, len(words)))
    return tuple(words)


def avoided_in(text, words):
    """The entries of words that the text shows: a plain entry anywhere in it, an
    "=" entry (a whole word only) as one of its words."""
    lower = text.lower()
    tokens = set(re.findall(r"[^\W\d_]+", lower))
    return [bad for bad in words
            if (bad[1:] in tokens if bad.startswith("=") else bad in lower)]


def shows_avoided(texts, words=None):
    """The avoided words that stand in any of the texts."""
    words = avoid() if words is None else words
    return sorted({bad for t in texts for bad in avoided_in(t, words)})
