"""The seven background tunes, arranged here: a melody, a bass and a simple accompaniment.

Traditional or public-domain melodies (an Irish jig and reel, Beethoven's "Ode to Joy" and
"Fuer Elise", the Viennese folk song "Ach du lieber Augustin") and two tunes composed for
this program. General MIDI instruments chosen to sound well with the small TimGM6mb font.
"""

import random

import notation
from smf import Song

PPQ = 480
Q = PPQ
E = PPQ // 2

# General MIDI programs (0-based)
PIANO, CELESTA, GLOCKENSPIEL, MARIMBA = 0, 8, 9, 12
ACCORDION, NYLON_GUITAR, STEEL_GUITAR, ACOUSTIC_BASS = 21, 24, 25, 32
VIOLIN, CELLO, CONTRABASS, PIZZICATO, HARP, STRINGS = 40, 42, 43, 45, 46, 48
TRUMPET, TUBA, OBOE, CLARINET, FLUTE, PAN_FLUTE, WHISTLE = 56, 58, 68, 71, 73, 75, 78
FIDDLE = 110

# Accompaniment figures: (offset, length, role) repeated over each chord.
# Roles: RF bass (root, then the fifth on the next repetition), C chord, A0..A4 arpeggio.
PATTERNS = {
    "waltz": (3 * Q, [(0, 0.9 * Q, "RF"), (Q, 0.45 * Q, "C"), (2 * Q, 0.45 * Q, "C")]),
    "jig": (3 * E, [(0, 1.8 * E, "RF"), (2 * E, 0.8 * E, "C")]),
    "reel": (2 * Q, [(0, 0.9 * Q, "RF"), (Q, 0.5 * Q, "C")]),
    "orch": (2 * Q, [(0, 1.9 * Q, "RF"), (0, 2 * Q, "C")]),
    "harp": (6 * E, [(0, 6 * E, "RF"), (0, 6 * E, "A0"), (E, 5 * E, "A1"), (2 * E, 4 * E, "A2"),
                     (3 * E, 3 * E, "A3"), (4 * E, 2 * E, "A4"), (5 * E, E, "A2")]),
}


class Arranger:
    def __init__(self, name, bpm, meter, unit, key):
        self.song = Song(name, PPQ)
        self.song.tempo(0, bpm)
        self.song.meter(0, *meter)
        self.bar = int(meter[0] * (4 / meter[1]) * PPQ)
        self.unit = int(PPQ * 4 * unit)
        self.key = key
        self.now = 0
        self.parts = {}

    def part(self, name, channel, program, volume=100, pan=64, reverb=40):
        self.parts[name] = self.song.track(name, channel, program, volume, pan, reverb)

    def program(self, part, program):
        self.parts[part].program(self.now, program)

    def tempo(self, bpm):
        self.song.tempo(self.now, bpm)

    def section(self, voices, chords=None, pattern=None, vel=84, legato=0.92, pedal=None,
                bass="bass", comp="comp"):
        length = None
        for part, text in voices.items():
            notes, n = notation.parse_voice(text, self.key, self.unit, self.bar // self.unit)
            length = n if length is None else length
            if n != length:
                raise ValueError(f"voices of unequal length in {part}")
            v = vel if part == "melody" else vel - 14
            for start, dur, key in notes:
                if key is None:
                    continue
                t = self.now + int(start)
                accent = 6 if int(start) % self.bar == 0 else 0
                self.parts[part].note(t, max(30, int(dur * legato)), key, min(127, v + accent))
        if chords:
            segs, n = notation.parse_chords(chords, self.bar)
            if n != length:
                raise ValueError(f"chords cover {n} ticks, melody {length}")
            self._accompany(segs, pattern, vel, bass, comp)
        if pedal:
            track = self.parts[pedal]
            for b in range(0, int(length), self.bar):
                track.control(self.now + b + 10, 64, 127)
                track.control(self.now + b + self.bar - 20, 64, 0)
        self.now += int(length)

    def _accompany(self, segs, pattern, vel, bass, comp):
        period, figure = PATTERNS[pattern]
        for start, seg, name in segs:
            start, seg = int(start), int(seg)
            rep = 0
            while rep * period < seg:
                base = start + rep * period
                for off, dur, role in figure:
                    t = base + int(off)
                    end = min(t + int(dur), start + seg)
                    if t >= start + seg or end <= t:
                        continue
                    at, length = self.now + t, end - t
                    if role == "RF":
                        key = notation.bass_note(name, fifth=rep % 2 == 1)
                        self.parts[bass].note(at, length, key, vel - 10)
                    elif role == "C":
                        for key in notation.voicing(name):
                            self.parts[comp].note(at, length, key, vel - 30)
                    else:
                        key = notation.arpeggio(name)[int(role[1])]
                        self.parts[comp].note(at, length, key, vel - 26)
                rep += 1

    def final_chord(self, name, bars=1, vel=70):
        length = self.bar * bars
        self.parts["bass"].note(self.now, length, notation.bass_note(name), vel)
        for key in notation.voicing(name):
            self.parts["comp"].note(self.now, length, key, vel - 10)
        self.now += length

    def save(self, path):
        self.song.save(path)
        return self.song.seconds()


def wilucome():
    """Iers deuntje 1: the traditional jig "The Irish Washerwoman", with a B part of our own."""
    a = Arranger("Iers deuntje 1", bpm=150, meter=(6, 8), unit=1 / 8, key="G")
    a.part("melody", 0, FIDDLE, volume=100, pan=60)
    a.part("comp", 1, NYLON_GUITAR, volume=86, pan=80)
    a.part("bass", 2, ACOUSTIC_BASS, volume=96, pan=56)
    A = ("BGG DGG | BGB dcB | cAA EAA | cBc edc | BGG DGG | BGB dcB | cBc Adc | BGG G3",
         "G | G | Am | D | G | G | C D7 | G")
    B = ("gdB gdB | gab agf | ecA ecA | efg fed | gdB gdB | gab agf | ege dcA | BGG G3",
         "G | G D | Am | C D | G | G D | C D7 | G")
    for melody_program in (FIDDLE, WHISTLE):
        a.program("melody", melody_program)
        for mel, ch in (A, A, B, B):
            a.section({"melody": mel}, ch, "jig", vel=88)
    a.final_chord("G")
    return a


def ballet():
    """Kleine symfonie: Beethoven's "Ode to Joy" for a small orchestra."""
    a = Arranger("Kleine symfonie", bpm=112, meter=(4, 4), unit=1 / 4, key="C")
    a.part("melody", 0, FLUTE, volume=100, pan=70, reverb=60)
    a.part("comp", 1, STRINGS, volume=60, pan=54, reverb=70)
    a.part("bass", 2, PIZZICATO, volume=100, pan=64, reverb=50)
    a1 = ("E E F G | G F E D | C C D E | E3/2 D/2 D2", "C | G7 | C | C G")
    a2 = ("E E F G | G F E D | C C D E | D3/2 C/2 C2", "C | G7 | C | G C")
    b = ("D D E C | D E/2 F/2 E C | D E/2 F/2 E D | C D G,2", "G7 C | G7 C | G7 C | D7 G")
    for program, vel in ((FLUTE, 80), (VIOLIN, 90)):
        a.program("melody", program)
        for mel, ch in (a1, a2, b, a2):
            a.section({"melody": mel}, ch, "orch", vel=vel, legato=0.96)
    a.tempo(96)
    a.final_chord("C", bars=1)
    return a


def highreel():
    """Iers deuntje 3: the traditional reel "Drowsy Maggie"."""
    a = Arranger("Iers deuntje 3", bpm=112, meter=(4, 4), unit=1 / 8, key="Edor")
    a.part("melody", 0, WHISTLE, volume=96, pan=60)
    a.part("comp", 1, STEEL_GUITAR, volume=84, pan=84)
    a.part("bass", 2, ACOUSTIC_BASS, volume=96, pan=56)
    A = ("E2BE dEBE | E2BE AFDF | E2BE dEBE | BABc dAFD", "Em | Em D | Em | G D")
    B = ("d2fd c2ec | defg afge | d2fd c2ec | BABc dAFA", "D A | D A | D A | G D")
    for program in (WHISTLE, FIDDLE):
        a.program("melody", program)
        for mel, ch in (A, A, B, B):
            a.section({"melody": mel}, ch, "reel", vel=86)
    a.section({"melody": "E8"}, "Em", "orch", vel=80)
    return a


def furelise2():
    """Piano-muziek: Beethoven's "Fuer Elise", the theme and the first episode, for piano."""
    a = Arranger("Piano-muziek", bpm=66, meter=(3, 8), unit=1 / 16, key="Am")
    a.part("melody", 0, PIANO, volume=127, pan=70, reverb=50)
    a.part("lh", 1, PIANO, volume=120, pan=56, reverb=50)
    lh_a, lh_e, rest = "A,, E, A, z3", "E,, E, ^G, z3", "z6"
    theme = [("e ^d e B =d c", rest), ("A2 z C E A", lh_a), ("B2 z E ^G B", lh_e),
             ("c2 z E e ^d", lh_a), ("e ^d e B =d c", rest), ("A2 z C E A", lh_a),
             ("B2 z E c B", lh_e)]
    again = ("A2 z2 e ^d", lh_a)
    onward = ("A2 z B c d", lh_a)
    episode = [("e3 G f e", "C, G, C z3"), ("d3 F e d", "G,, G, B, z3"),
               ("c3 E d c", "A,, E, A, z3"), ("B2 z E e ^d", "E,, E, ^G, z3")]

    def play(bars, vel=100):
        mel = " | ".join(m for m, _ in bars)
        lh = " | ".join(l for _, l in bars)
        a.section({"melody": mel, "lh": lh}, vel=vel, legato=0.98, pedal="lh")

    play([("z4 e ^d", rest)])
    play(theme + [again])
    play(theme + [onward])
    play(episode, vel=104)
    play(episode[:3] + [("B2 z E e ^d", "E,, E, ^G, z3")], vel=100)
    play(theme + [again])
    a.tempo(58)
    play(theme + [("A6", "A,,6")], vel=92)
    return a


def duits():
    """Even dansen ?: the Viennese folk song "Ach du lieber Augustin" as a little waltz."""
    a = Arranger("Even dansen", bpm=168, meter=(3, 4), unit=1 / 4, key="C")
    a.part("melody", 0, ACCORDION, volume=120, pan=64, reverb=40)
    a.part("comp", 1, ACCORDION, volume=92, pan=80, reverb=40)
    a.part("bass", 2, TUBA, volume=115, pan=50, reverb=30)
    v = ("G3/4 A/4 G F | E C C | D G, G, | E C C | G3/4 A/4 G F | E C C | D G, G, | C2 z",
         "C | C | G7 | C | C | C | G7 | C")
    w = ("D G, G, | E C C | D G, G, | E C C | G3/4 A/4 G F | E C C | D G, B, | C2 z",
         "G7 | C | G7 | C | C | C | G7 | C")
    a.section({"melody": "z3 | z3"}, "C | G7", "waltz", vel=80)
    for program in (ACCORDION, CLARINET, ACCORDION, CLARINET):
        a.program("melody", program)
        for mel, ch in (v, w):
            a.section({"melody": mel}, ch, "waltz", vel=98, legato=0.85)
    a.final_chord("C")
    return a


def singingrain():
    """Regendansje: a light dance of our own, with raindrops on the celesta."""
    a = Arranger("Regendansje", bpm=120, meter=(4, 4), unit=1 / 8, key="F")
    a.part("melody", 0, MARIMBA, volume=120, pan=64, reverb=50)
    a.part("comp", 1, PIZZICATO, volume=96, pan=80, reverb=50)
    a.part("bass", 2, PIZZICATO, volume=96, pan=50, reverb=40)
    a.part("drops", 3, CELESTA, volume=70, pan=90, reverb=80)
    a1 = ("c2A2 c2A2 | dcBA G4 | B2G2 B2G2 | cBAG F4", "F | Bb C7 | C7 | C7 F")
    a2 = ("c2A2 c2A2 | dcBA G2c2 | d2e2 f2d2 | c2BG F4", "F | Bb C7 | Bb | C7 F")
    b = ("A2AB c2c2 | d2de f4 | e2c2 d2B2 | A2GF G4", "F | Dm | C Bb | F C7")
    rng = random.Random(11)  # the same raindrops on every run
    for program in (MARIMBA, FLUTE):
        a.program("melody", program)
        for mel, ch in (a1, a2, b, a2):
            start = a.now
            a.section({"melody": mel}, ch, "reel", vel=84, legato=0.8)
            # Raindrops: a few soft high chord notes on off-beat sixteenths.
            segs, _ = notation.parse_chords(ch, a.bar)
            for seg_start, seg_len, name in segs:
                for _ in range(2):
                    slot = rng.randrange(int(seg_len) // (Q // 4))
                    if slot % 4 == 0:
                        slot += 1
                    pc = rng.choice(notation.chord_tones(name))
                    key = notation.in_range(pc, 84)
                    t = start + int(seg_start) + slot * (Q // 4)
                    a.parts["drops"].note(t, Q // 2, key, rng.randint(38, 56))
    a.section({"melody": "F8"}, "F", "orch", vel=76)
    return a


def pipeswed():
    """Iers deuntje 2: a gentle Irish-style jig of our own, flute over harp."""
    a = Arranger("Iers deuntje 2", bpm=114, meter=(6, 8), unit=1 / 8, key="D")
    a.part("melody", 0, FLUTE, volume=100, pan=64, reverb=60)
    a.part("comp", 1, HARP, volume=86, pan=76, reverb=70)
    a.part("bass", 2, CELLO, volume=70, pan=52, reverb=60)
    A = ("A,DF A2F | GFE D2A, | B,DG B2G | AGF E3 | A,DF A2d | c2A B2G | FAF EGE | D3 D2A,",
         "D | A7 D | G | D A | D | A G | D A7 | D")
    B = ("d2A FAd | f2e d2A | B2G A2F | G2E E3 | d2A FAd | f2a g2e | f2d e2c | d3 d3",
         "D | D | G D | Em A7 | D | D A7 | D A7 | D")
    for program, form in ((FLUTE, (A, A, B, B)), (PAN_FLUTE, (A, B))):
        a.program("melody", program)
        for mel, ch in form:
            a.section({"melody": mel}, ch, "harp", vel=84, legato=0.95)
    a.tempo(100)
    a.final_chord("D")
    return a


# File name, caption in the menu, arrangement.
TUNES = [
    ("wilucome.mid", "Iers deuntje 1", wilucome),
    ("ballet.mid", "kleine symfonie", ballet),
    ("highreel.mid", "Iers deuntje 3", highreel),
    ("furelise2.mid", "piano-muziek", furelise2),
    ("duits.mid", "even dansen ?", duits),
    ("singingrain.mid", "regendansje", singingrain),
    ("pipeswed.mid", "Iers deuntje 2", pipeswed),
]


def make(outdir):
    made = []
    for name, caption, build in TUNES:
        seconds = build().save(outdir / name)
        print(f"  {name:16} {seconds:5.1f} s  {caption}")
        made.append(name)
    return made
