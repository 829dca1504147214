"""A compact note notation (in the spirit of ABC) and simple accompaniment patterns.

Notes: C D E F G A B is the octave from middle C (MIDI 60), c d e ... the one above;
' raises a note an octave, , lowers it. ^ is sharp, _ flat, = natural; without a mark
the key signature applies. A number after a note multiplies the unit length, /2 halves
it, 3/2 is one and a half units. z is a rest. | separates bars, and every bar must fill
the meter exactly, which catches slips in the tunes.

Chords, one or more per bar ("C G7 | F"): a root with an optional b or #, then nothing
(major), m (minor), 7 (dominant seventh) or m7. Several chords in a bar share it evenly.
"""

import re

NOTE_PC = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

KEYS = {  # letters raised or lowered by the key signature
    "C": {}, "Am": {},
    "G": {"F": 1}, "Em": {"F": 1},
    "D": {"F": 1, "C": 1}, "Edor": {"F": 1, "C": 1},
    "F": {"B": -1}, "Dm": {"B": -1},
}

_NOTE = re.compile(r"(\^|_|=)?([A-Ga-gz])([',]*)(\d+)?(/(\d+)?)?")


def parse_voice(text, key, unit, bar_units):
    """Notes of one voice as (start, length, key or None for a rest) in units; checks bars."""
    sig = KEYS[key]
    out = []
    now = 0.0
    for number, bar in enumerate(text.split("|")):
        bar = bar.strip()
        if not bar:
            continue
        start = now
        pos = 0
        while pos < len(bar):
            if bar[pos] in " \n\t":
                pos += 1
                continue
            m = _NOTE.match(bar, pos)
            if not m:
                raise ValueError(f"cannot read {bar[pos:]!r} in bar {number + 1}: {bar!r}")
            pos = m.end()
            acc, letter, octs, mul, slash, div = m.groups()
            length = float(mul) if mul else 1.0
            if slash:
                length /= float(div) if div else 2.0
            if letter == "z":
                out.append((now, length, None))
            else:
                pitch = 60 + NOTE_PC[letter.upper()] + (12 if letter.islower() else 0)
                pitch += 12 * octs.count("'") - 12 * octs.count(",")
                if acc == "^":
                    pitch += 1
                elif acc == "_":
                    pitch -= 1
                elif acc is None:
                    pitch += sig.get(letter.upper(), 0)
                out.append((now, length, pitch))
            now += length
        if abs((now - start) - bar_units) > 1e-9:
            raise ValueError(f"bar {number + 1} {bar!r} holds {now - start} units, not {bar_units}")
    return [(s * unit, l * unit, p) for s, l, p in out], now * unit


_CHORD = re.compile(r"([A-G])(b|#)?(m7|m|7)?$")


def chord_tones(name):
    """Pitch classes of a chord, root first."""
    m = _CHORD.match(name)
    if not m:
        raise ValueError(f"unknown chord {name!r}")
    root = NOTE_PC[m.group(1)] + {"b": -1, "#": 1, None: 0}[m.group(2)]
    kind = m.group(3) or ""
    third = 3 if kind.startswith("m") else 4
    tones = [0, third, 7] + ([10] if "7" in kind else [])
    return [(root + t) % 12 for t in tones]


def parse_chords(text, bar_len):
    """(start, length, name) per chord, in ticks."""
    out = []
    bars = [b.split() for b in text.split("|") if b.strip()]
    for i, names in enumerate(bars):
        seg = bar_len / len(names)
        for j, name in enumerate(names):
            chord_tones(name)  # validate early
            out.append((i * bar_len + j * seg, seg, name))
    return out, len(bars) * bar_len


def in_range(pc, low):
    """The pitch of class pc at or just above low."""
    return low + (pc - low) % 12


def voicing(name, low=55):
    """Close-position chord in [low, low + 12)."""
    return sorted(in_range(pc, low) for pc in chord_tones(name))


def bass_note(name, fifth=False, low=36):
    tones = chord_tones(name)
    return in_range(tones[2] if fifth else tones[0], low)


def arpeggio(name, low=48):
    """Root, fifth, octave, tenth and the twelfth above, for harp or guitar figures."""
    tones = chord_tones(name)
    root = in_range(tones[0], low)
    third = root + (tones[1] - tones[0]) % 12
    fifth = root + 7
    return [root, fifth, root + 12, third + 12, fifth + 12]
