"""Where the exercise windows' texts lie over (or under) their decorative
pictures, and how each picture keeps clear of them.

The windows let some labels reach into a picture's place: the end of an
instruction line, the countdown, a revealed word. A picture must draw nothing
there (the window's gradient shows), so those texts stay readable. Each picture
lists, per window that shows it, its place and the text rectangles of that
window, in twips. A picture whose texts lie along its top or left edge draws its
scene a little smaller, flush with its bottom right corner; a text further in
gets a hole cut out of the drawing instead.
"""
from PIL import ImageFont

FONT = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"
MARGIN = 90        # 6 px of air around every text
SHRINK_AT_MOST = 0.25


def _px(points):
    return int(round(points * 96 / 72))


def text(left, top, width, height, s, points=15.75, align="left"):
    """A label with a fixed text: the part of its box the text covers."""
    w = ImageFont.truetype(FONT, _px(points)).getlength(s) * 15
    if align == "centre":
        left += (width - w) / 2
    elif align == "right":
        left += width - w
    return (left, top, w, height)


def box(left, top, width, height):
    """A label filled while the window runs: all of its box."""
    return (left, top, width, height)


# Texts of the frame's countdown and reveal line in exercises 3, 6 and 8.
def _countdown(top):
    return [text(360, top, 1935, 495, "Je hebt nog"), text(2880, top, 2415, 495, "seconden over")]


_EX3 = [text(360, 600, 11415, 495,
             "Je hoort een woord . Tik dit woord (met kleine letters) in het GELE vakje."),
        text(360, 1080, 5055, 495, "Klik daarna op de knop 'Juist ?'."),
        box(2880, 5640, 2175, 495)] + _countdown(3600)

_EX4 = [text(360, 120, 11895, 495, "Je krijgt achtereenvolgens 20 zinnen."),
        text(360, 600, 11415, 495, "Klik op de gekleurde knop met het juiste antwoord."),
        # The sentence sizes its label to itself: it may run to the window's edge.
        box(360, 1560, 11535, 360),
        # The ends of the right-hand choice buttons.
        box(3840, 5640, 3360, 780), box(3840, 6480, 3360, 780)]

_EX5 = [text(360, 120, 11895, 495, "Je zoekt achtereenvolgens 20 willekeurige woorden."),
        text(360, 600, 11415, 495, "Sleep de letters uit het GELE vakje tot in het GROENE vakje."),
        text(360, 1080, 5175, 495, "Klik daarna op de knop 'Juist ?'."),
        text(2880, 3480, 2415, 495, "seconden over"),
        text(3720, 5520, 3255, 495, "Het juiste antwoord :"),
        box(3720, 5880, 3000, 360),
        text(3720, 6360, 2295, 375, "JE SCORE IS", align="centre"),
        box(5400, 6720, 735, 615)]

_EX6 = [text(360, 120, 11895, 495, "We zoeken achtereenvolgens 20 willekeurige woorden."),
        text(360, 600, 11655, 495,
             "Je ziet EVEN een woord . Tik dit woord (met kleine letters) in het GELE vakje."),
        text(360, 1080, 5055, 495, "Klik daarna op de knop 'Juist ?'."),
        box(2040, 1920, 2700, 480), box(2880, 5640, 2175, 495)] + _countdown(3600)

_EX7 = [text(360, 120, 11895, 495,
             "Je zoekt achtereenvolgens 20 willekeurige woorden. Let op de afbeelding."),
        text(360, 600, 11415, 495, "Klik in de juiste volgorde op de knopjes om het woord te vormen."),
        text(360, 1080, 5535, 495, "Daarna klik je op de knop 'Juist ?'."),
        text(2880, 3480, 2415, 495, "seconden over"),
        text(3720, 5520, 3255, 495, "Het juiste antwoord :"),
        box(3720, 5880, 3000, 360),
        text(3720, 6360, 2295, 375, "JE SCORE IS", align="centre"),
        box(5400, 6720, 735, 615)]

_EX8 = [text(360, 600, 11895, 495,
             "Lees de omschrijving. Tik het woord (met kleine letters) in het GELE vakje."),
        text(360, 1080, 5055, 495, "Klik daarna op de knop 'Juist ?'."),
        box(360, 1560, 6735, 855),
        box(1080, 2400, 3015, 495),
        box(2880, 5880, 2175, 495)] + _countdown(3840)

# Exercise 1 (the frame's places in those windows).
_EX1 = [text(360, 600, 8970, 495, "Klik op de pijltjes (omhoog of omlaag) tot je het woord hebt."),
        text(360, 1080, 5055, 495, "Daarna klik je op de knop 'Juist ?'."),
        text(3720, 6360, 2295, 375, "JE SCORE IS", align="centre"),
        box(5280, 6720, 735, 615)]

PICTURES = {
    "gebouw1.gif": [((5880, 1080, 6135, 7215), _EX1)],
    "vrouw2.gif": [((8160, 5400, 1575, 2895), _EX1)],
    "gebouw2.gif": [((5640, 960, 6375, 7455), _EX1)],
    "gebouw3.gif": [((5880, 960, 6015, 7335), _EX1)],
    "heks.gif": [((9960, 720, 1935, 1695), _EX1), ((10200, 600, 1695, 1575), _EX1)],
    "kind1.wmf": [((4200, 960, 7815, 7215), _EX3)],
    "kind2.wmf": [((5040, 840, 7095, 7335), _EX3)],
    "kind3.wmf": [((4560, 720, 7575, 7455), _EX3)],
    "circus1.wmf": [((6960, 120, 4935, 8055), _EX4)],
    "circus2.wmf": [((6960, 120, 4935, 8055), _EX4)],
    "circus3.wmf": [((6960, 120, 4935, 8055), _EX4)],
    "man1.gif": [((6720, 480, 4455, 7695), _EX5)],
    "man2.gif": [((5760, 360, 6015, 7815), _EX5)],
    "man3.gif": [((6360, 600, 4935, 7575), _EX5)],
    "eten1.wmf": [((5280, 840, 6735, 7455), _EX6)],
    "eten2.wmf": [((5160, 960, 6735, 7215), _EX6)],
    "eten3.wmf": [((5160, 960, 6735, 7215), _EX6)],
    "eten4.wmf": [((5160, 960, 6735, 7215), _EX6)],
    "vakantie1.wmf": [((6480, 960, 5415, 7215), _EX7)],
    "vakantie2.wmf": [((6240, 840, 5655, 7335), _EX7)],
    "vakantie3.wmf": [((6360, 960, 5535, 7215), _EX7)],
    "kind4.wmf": [((4920, 1080, 6975, 7095), _EX8)],
}


def zones(name):
    """The texts over a picture as fractions (left, top, right, bottom) of it."""
    out = []
    for (pl, pt, pw, ph), texts in PICTURES.get(name, []):
        for (l, t, w, h) in texts:
            z = (max(0.0, (l - MARGIN - pl) / pw), max(0.0, (t - MARGIN - pt) / ph),
                 min(1.0, (l + w + MARGIN - pl) / pw), min(1.0, (t + h + MARGIN - pt) / ph))
            if z[0] < z[2] and z[1] < z[3]:
                out.append(z)
    return out


def layout(name):
    """(scale, left, top, holes): the scene drawn at `scale` of the picture, flush
    with its bottom right corner (so its top left corner is at left, top), all as
    fractions of the picture, and the zones that must still be cut out of it."""
    zs = zones(name)
    edge = [z for z in zs if min(z[2], z[3]) <= SHRINK_AT_MOST]
    room = max([min(z[2], z[3]) for z in edge], default=0.0)
    holes = [z for z in zs if z not in edge and z[2] > room and z[3] > room]
    return 1.0 - room, room, room, holes
