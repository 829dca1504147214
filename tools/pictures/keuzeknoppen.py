#!/usr/bin/python3
"""The eight word-button pictures of exercise 4: glossy rounded bars of
400 x 40, one pair per button (a: normal colour, b: highlight colour).

Run alone with  /usr/bin/python3 tools/pictures/keuzeknoppen.py
or as part of make_all.py; the output goes to resources/ and is committed.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import art  # noqa: E402
import gif  # noqa: E402

W, H = 400, 40
S = 4  # drawn four times larger, then reduced: smooth rounded ends

# Button number: (normal colour, highlight colour). The word on each is light
# (cyan, pale yellow, pale green, pale orange), so the bars stay dark enough.
COLOURS = {
    1: ((196, 92, 12), (214, 48, 138)),    # orange / pink
    2: ((26, 128, 46), (0, 112, 122)),     # green / teal
    3: ((34, 74, 204), (72, 16, 140)),     # blue / indigo
    4: ((116, 96, 132), (128, 34, 168)),   # grey-mauve / purple
}

# The window's gradient behind the buttons, for the anti-aliased rim.
MATTE = art.gradient_colour(410)


def _mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def bar(colour):
    """A pill with a light band over its top half and a darker foot."""
    w, h = W * S, H * S
    radius = h // 2 - S
    shape = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shape).rounded_rectangle((S, S, w - S - 1, h - S - 1), radius=radius, fill=255)

    body = Image.new("RGBA", (w, h))
    px = body.load()
    top, foot = art.lighten(colour, 0.28), art.darken(colour, 0.35)
    for y in range(h):
        t = y / (h - 1)
        c = _mix(top, colour, t / 0.5) if t < 0.5 else _mix(colour, foot, (t - 0.5) / 0.5)
        for x in range(w):
            px[x, y] = c + (255,)

    # The gloss: a soft white band inside the upper half.
    gloss = Image.new("L", (w, h), 0)
    ImageDraw.Draw(gloss).rounded_rectangle(
        (radius // 2, 3 * S, w - radius // 2, h * 0.48), radius=radius * 0.6, fill=120)
    gloss = gloss.filter(ImageFilter.GaussianBlur(2 * S))
    white = Image.new("RGBA", (w, h), (255, 255, 255, 255))
    white.putalpha(gloss)
    body.alpha_composite(white)

    # A dark rim.
    rim = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    ImageDraw.Draw(rim).rounded_rectangle((S, S, w - S - 1, h - S - 1), radius=radius,
                                          outline=art.darken(colour, 0.55) + (255,),
                                          width=round(1.6 * S))
    body.alpha_composite(rim)
    body.putalpha(shape)
    return body.resize((W, H), Image.LANCZOS)


def make(root):
    out = os.path.join(root, "resources")
    os.makedirs(out, exist_ok=True)
    made = {}
    for n, (normal, highlight) in sorted(COLOURS.items()):
        for letter, colour in (("a", normal), ("b", highlight)):
            name = "keuze%d%s.gif" % (n, letter)
            made[name] = gif.save_still(os.path.join(out, name), bar(colour), transparent=True,
                                        matte=MATTE)
    return made


if __name__ == "__main__":
    for name, data in sorted(make(os.path.dirname(os.path.dirname(HERE))).items()):
        print("%-22s %7d bytes" % (name, len(data)))
