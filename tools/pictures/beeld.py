"""Pictures of the windows in data/Beeld: menu, scoreboard, end, exercise 1."""
import math
import os

from PIL import Image

import art
import gif
import textzones
from art import OUTLINE, Sketch, emoji, paste

E = {
    "child": "\U0001F9D2", "bubble": "\U0001F4AD", "farmer": "\U0001F9D1\u200D\U0001F33E",
    "wheat": "\U0001F33E", "hen": "\U0001F414", "pig": "\U0001F416", "tractor": "\U0001F69C",
    "hotdog": "\U0001F32D", "drum": "\U0001F357", "meat": "\U0001F356", "fire": "\U0001F525",
    "corn": "\U0001F33D", "school": "\U0001F3EB", "castle": "\U0001F3F0",
    "houses": "\U0001F3D8\uFE0F", "house": "\U0001F3E1", "tree": "\U0001F333",
    "pine": "\U0001F332", "sun": "\u2600\uFE0F", "cloud": "\u2601\uFE0F",
    "flower": "\U0001F337", "teacher": "\U0001F469\u200D\U0001F3EB",
    "woman": "\U0001F9CD\u200D\u2640\uFE0F", "witch": "\U0001F9D9\u200D\u2640\uFE0F",
    "broom": "\U0001F9F9", "dog": "\U0001F415", "dogface": "\U0001F436", "bat": "\U0001F987",
    "moon": "\U0001F319", "bulb": "\U0001F4A1", "pencil": "\u270F\uFE0F", "books": "\U0001F4DA",
    "star": "\u2B50", "sparkle": "\u2728", "bush": "\U0001FAB4",
    "cat": "\U0001F408", "sheep": "\U0001F411", "football": "\u26BD",
    "runner": "\U0001F9D1", "cook": "\U0001F468\u200D\U0001F373", "cake": "\U0001F382",
    "fireman": "\U0001F468\u200D\U0001F692", "firetruck": "\U0001F692",
    "man": "\U0001F9CD\u200D\u2642\uFE0F", "kite": "\U0001FA81", "pot": "\U0001F372",
}


def ground(sk, w, h, top, colour=(120, 200, 80)):
    sk.ellipse((-w * 0.2, top, w * 1.2, h + (h - top) * 1.5), colour, outline=(70, 140, 50), width=2)


def denken():
    """Menu picture: a child thinking about letters, on the right of the menu,
    clear of the question marks (left) and the name field (bottom right)."""
    w, h = 828, 553
    c = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    sk = Sketch(w, h)
    # Thought bubble with letters.
    sk.ellipse((520, 44, 800, 196), (255, 255, 255), outline=(90, 110, 170), width=3)
    for (x, y, r) in ((622, 212, 13), (646, 232, 8), (662, 248, 5)):
        sk.ellipse((x - r, y - r, x + r, y + r), (255, 255, 255), outline=(90, 110, 170), width=2.5)
    sk.text((588, 120), "a", 62, (235, 60, 60), stroke=2, stroke_fill=(120, 20, 20))
    sk.text((652, 106), "b", 62, (40, 160, 60), stroke=2, stroke_fill=(20, 80, 30))
    sk.text((718, 122), "c", 62, (40, 100, 230), stroke=2, stroke_fill=(20, 40, 120))
    sk.text((770, 84), "?", 42, (255, 170, 0), stroke=2, stroke_fill=(120, 70, 0))
    paste(c, sk.image(), topleft=(0, 0))
    paste(c, emoji(E["child"], height=172), centre=(690, 340))
    paste(c, emoji(E["books"], height=62), centre=(580, 398))
    paste(c, emoji(E["pencil"], height=50), centre=(800, 270))
    paste(c, emoji(E["bulb"], height=56), centre=(540, 262))
    return c


def boertje():
    w, h = 172, 333
    sk = Sketch(w, h)
    ground(sk, w, h, 236)
    c = sk.image()
    paste(c, emoji(E["wheat"], height=70), centre=(30, 226))
    paste(c, emoji(E["farmer"], width=164), bottom=(86, 244))
    paste(c, emoji(E["hen"], height=58), centre=(40, 290))
    paste(c, emoji(E["pig"], height=62), centre=(122, 292))
    paste(c, emoji(E["sun"], height=44), centre=(146, 30))
    return c


def barbeque():
    w, h = 361, 369
    sk = Sketch(w, h)
    # Grass, legs and the kettle of the grill.
    ground(sk, w, h, 310)
    grey = (70, 70, 78)
    sk.line([(120, 250), (90, 340)], grey, 7)
    sk.line([(240, 250), (270, 340)], grey, 7)
    sk.line([(180, 260), (180, 335)], grey, 7)
    sk.ellipse((78, 330, 102, 352), (40, 40, 45), width=1.5)
    sk.ellipse((258, 330, 282, 352), (40, 40, 45), width=1.5)
    sk.pieslice((60, 110, 300, 290), 0, 180, (35, 35, 40), width=2.5)
    sk.ellipse((118, 232, 242, 244), (80, 80, 90), outline=None, width=0)
    sk.rect((52, 194, 308, 206), (150, 150, 160), width=2, radius=5)
    for x in range(70, 300, 22):
        sk.line([(x, 195), (x, 205)], (90, 90, 100), 1.5)
    c = sk.image()
    paste(c, emoji(E["fire"], height=46), centre=(130, 186))
    paste(c, emoji(E["fire"], height=40), centre=(230, 188))
    paste(c, emoji(E["hotdog"], height=62), centre=(110, 170))
    paste(c, emoji(E["drum"], height=66), centre=(180, 162))
    paste(c, emoji(E["corn"], height=66), centre=(252, 164))
    # Smoke puffs.
    sm = Sketch(w, h)
    for i, (x, y, r) in enumerate(((170, 110, 18), (190, 78, 22), (165, 40, 26))):
        sm.ellipse((x - r, y - r, x + r, y + r), (235, 235, 240, 220 - 40 * i),
                   outline=(200, 200, 210, 200 - 40 * i), width=1.5)
    paste(c, sm.image(), topleft=(0, 0))
    paste(c, emoji(E["sun"], height=64), centre=(310, 48))
    return c


def gebouw(w, h, building, extras):
    sk = Sketch(w, h)
    ground(sk, w, h, h * 0.78)
    # A path to the door.
    sk.poly([(w * 0.44, h * 0.8), (w * 0.56, h * 0.8), (w * 0.66, h), (w * 0.34, h)],
            (225, 200, 150), outline=(170, 140, 100), width=1.5)
    c = sk.image()
    paste(c, emoji(E["cloud"], height=60), centre=(w * 0.2, h * 0.1))
    paste(c, emoji(E["cloud"], height=46), centre=(w * 0.62, h * 0.07))
    paste(c, emoji(E["sun"], height=70), centre=(w * 0.86, h * 0.1))
    paste(c, emoji(building, width=w * 0.8), bottom=(w * 0.5, h * 0.84))
    for e, size, x, y in extras:
        paste(c, emoji(E[e], height=size), bottom=(w * x, h * y))
    return c


def vrouw2():
    w, h = 105, 193
    c = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    paste(c, emoji(E["woman"], height=190), bottom=(w / 2, h - 1))
    return c


def heks():
    w, h = 129, 113
    c = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    paste(c, emoji(E["moon"], height=40), centre=(22, 22))
    paste(c, emoji(E["broom"], height=70), centre=(102, 72))
    paste(c, emoji(E["witch"], height=108), centre=(62, 57))
    paste(c, emoji(E["sparkle"], height=26), centre=(112, 16))
    return c


def card(w, h, border=(255, 170, 60)):
    """The white rounded card that every question picture is drawn on."""
    sk = Sketch(w, h)
    sk.rect((2, 2, w - 2, h - 2), (255, 255, 255), outline=border, width=4, radius=22)
    return sk.image()


def hondje():
    """The placeholder while the question picture is hidden: a dog wondering."""
    w, h = 216, 228
    c = card(w, h, (90, 160, 240))
    paste(c, emoji(E["dog"], fit=(170, 150)), centre=(w / 2 - 8, 138))
    sk = Sketch(w, h)
    sk.ellipse((130, 14, 200, 76), (255, 240, 120), outline=(200, 150, 0), width=2.5)
    sk.poly([(146, 68), (138, 88), (160, 72)], (255, 240, 120), outline=(200, 150, 0), width=2)
    sk.ellipse((130, 14, 200, 76), (255, 240, 120), outline=(200, 150, 0), width=2.5)
    sk.text((165, 46), "?", 46, (40, 90, 220), stroke=1.5, stroke_fill=(20, 40, 120))
    paste(c, sk.image(), topleft=(0, 0))
    return c


def placeholder(w, h, animal, border):
    """A question-picture placeholder: an animal wondering what comes."""
    c = card(w, h, border)
    paste(c, emoji(E[animal], fit=(w - 50, h - 80)), centre=(w / 2 - 8, h / 2 + 16))
    sk = Sketch(w, h)
    bx = w - 86
    sk.poly([(bx + 16, 68), (bx + 8, 88), (bx + 30, 72)], (255, 240, 120),
            outline=(200, 150, 0), width=2)
    sk.ellipse((bx, 14, bx + 70, 76), (255, 240, 120), outline=(200, 150, 0), width=2.5)
    sk.text((bx + 35, 46), "?", 46, (40, 90, 220), stroke=1.5, stroke_fill=(20, 40, 120))
    paste(c, sk.image(), topleft=(0, 0))
    return c


def man(w, h, figure, props, standing=False):
    """Exercise 5's decorative men: a figure with his things on a grass hill."""
    sk = Sketch(w, h)
    ground(sk, w, h, h * (0.8 if standing else 0.62))
    c = sk.image()
    paste(c, emoji(E["sun"], height=60), centre=(w * 0.82, h * 0.08))
    paste(c, emoji(E["cloud"], height=44), centre=(w * 0.25, h * 0.08))
    if standing:
        paste(c, emoji(E[figure], height=h * 0.72), bottom=(w * 0.55, h * 0.93))
    else:
        paste(c, emoji(E[figure], width=w * 0.86), bottom=(w * 0.5, h * 0.7))
    for e, size, x, y in props:
        paste(c, emoji(E[e], height=size), bottom=(w * x, h * y))
    return c


def keep_texts_clear(name, img):
    """Draws the picture smaller, in its bottom right corner, and cuts holes,
    where the windows' texts lie over it (see textzones)."""
    scale, left, top, holes = textzones.layout(name)
    w, h = img.size
    if scale < 1:
        small = img.resize((round(w * scale), round(h * scale)), Image.LANCZOS)
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        img.paste(small, (w - small.width, h - small.height))
    for (l, t, r, b) in holes:
        img.paste((0, 0, 0, 0), (int(l * w), int(t * h), int(r * w + 1), int(b * h + 1)))
    return img


def make(root):
    out = os.path.join(root, "data", "Beeld")
    os.makedirs(out, exist_ok=True)
    made = {}

    def still(name, img, matte):
        img = keep_texts_clear(name, img)
        made[name] = gif.save_still(os.path.join(out, name), img, transparent=True, matte=matte)

    g = art.gradient_colour
    still("denken.gif", denken(), g(360))
    still("boertje.gif", boertje(), (224, 224, 224))
    still("barbeque.gif", barbeque(), g(180))
    still("gebouw1.gif", gebouw(409, 481, E["school"],
                                [("tree", 120, 0.13, 0.86), ("tree", 96, 0.88, 0.88),
                                 ("flower", 34, 0.3, 0.95), ("flower", 30, 0.72, 0.97)]),
          g(300))
    still("gebouw2.gif", gebouw(425, 497, E["castle"],
                                [("pine", 120, 0.1, 0.87), ("pine", 100, 0.9, 0.88),
                                 ("bat", 36, 0.35, 0.12)]), g(300))
    still("gebouw3.gif", gebouw(401, 489, E["houses"],
                                [("tree", 110, 0.12, 0.88), ("bush", 56, 0.86, 0.92),
                                 ("dog", 50, 0.7, 0.98)]), g(300))
    still("vrouw2.gif", vrouw2(), g(460))
    still("heks.gif", heks(), g(80))
    still("hondje.gif", hondje(), g(380))
    # Exercises 5 and 7.
    still("poesje.gif", placeholder(216, 228, "cat", (240, 120, 170)), g(380))
    still("schaapje.gif", placeholder(232, 228, "sheep", (90, 190, 110)), g(380))
    still("man1.gif", man(297, 513, "man", [("football", 80, 0.3, 0.95), ("kite", 70, 0.2, 0.3)],
                           standing=True),
          g(250))
    still("man2.gif", man(401, 521, "cook", [("cake", 96, 0.28, 0.96), ("pot", 90, 0.74, 0.96)]),
          g(250))
    still("man3.gif", man(329, 505, "fireman", [("firetruck", 110, 0.5, 0.97)]), g(250))
    return made
