#!/usr/bin/python3
"""Draws the decorative WMF pictures of the exercise windows into data/Beeld/.

Each picture is drawn for the stretched image control that shows it (its size in
twips), in the style of children's clip art: flat bright colours, dark outlines.
Run from the repository root: /usr/bin/python3 tools/wmf/make_pictures.py
To look at a picture through the program's own player, build with -DKB_BENCH=ON and
run build/bench/wmf_render data/Beeld/kind1.wmf kind1.png
"""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "pictures"))
import textzones  # noqa: E402
from wmfwriter import Wmf, smooth, star, circle_points, shade, HS_CROSS, HS_DIAGCROSS

OUT = "#2a2035"
OW = 6  # outline width in picture units (a picture is 1000 units wide)
SKINS = ["#ffd9b8", "#f1c27d", "#c68642", "#8d5524"]


# --- shared pieces ---------------------------------------------------------
CARD_R = 70


def bottom_edge(g):
    """The card's bottom edge with its rounded corners, from right to left."""
    h, r = g.height_units, CARD_R
    return (circle_points(992 - r, h - 8 - r, r, r, n=8, a0=0, a1=-90)
            + circle_points(8 + r, h - 8 - r, r, r, n=8, a0=-90, a1=-180))


def backdrop(g, sky="#bfe8ff", ground=None, ground_y=None, radius=70):
    """The rounded card every picture is drawn on; the scene is clipped to it."""
    global CARD_R
    CARD_R = radius
    h = g.height_units
    g.roundrect(8, 8, 992, h - 8, radius, fill=sky)
    g.save_dc()
    g.clip_rect(8, 8, 992, h - 8)
    if ground:
        y = ground_y
        pts = [(8, y + 10)] + smooth([(8, y + 10), (250, y - 25), (520, y + 15), (760, y - 20), (992, y + 5)],
                                     closed=False)[1:] + bottom_edge(g)
        g.polygon(pts, fill=ground, outline=None)


def finish(g):
    g.restore_dc()
    g.roundrect(8, 8, 992, g.height_units - 8, CARD_R, fill=None, outline="#ffffff", width=14)


def blob(g, circles, fill, outline=OUT, width=OW):
    """Overlapping ellipses drawn as one shape: outlines first, then the fills."""
    for c in circles:
        cx, cy, rx = c[0], c[1], c[2]
        ry = c[3] if len(c) > 3 else rx
        g.ellipse(cx, cy, rx, ry, fill=fill, outline=outline, width=width)
    for c in circles:
        cx, cy, rx = c[0], c[1], c[2]
        ry = c[3] if len(c) > 3 else rx
        g.ellipse(cx, cy, rx - width / 2, ry - width / 2, fill=fill)


def thick(g, pts, colour, w, outline=OUT, ow=OW):
    """A thick stroke with a dark edge (limbs, stems, strings)."""
    if outline:
        g.polyline(pts, outline, w + 2 * ow)
    g.polyline(pts, colour, w)


def sun(g, cx, cy, r, face=True):
    g.polygon(star(cx, cy, r * 1.55, r * 1.1, n=12, rotation=0), fill="#ffb300", outline=OUT, width=OW)
    g.ellipse(cx, cy, r, fill="#ffe14d", outline=OUT, width=OW)
    g.ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.25, r * 0.15, fill="#fff3a8")
    if face:
        for dx in (-0.32, 0.32):
            g.ellipse(cx + dx * r, cy - 0.1 * r, r * 0.09, r * 0.13, fill=OUT)
        g.ellipse(cx - 0.55 * r, cy + 0.25 * r, r * 0.14, r * 0.09, fill="#ff9e7a")
        g.ellipse(cx + 0.55 * r, cy + 0.25 * r, r * 0.14, r * 0.09, fill="#ff9e7a")
        g.arc(cx, cy + 0.1 * r, r * 0.42, r * 0.35, 200, 340, OUT, OW)


def cloud(g, cx, cy, s):
    blob(g, [(cx - 0.9 * s, cy + 0.15 * s, 0.55 * s, 0.45 * s), (cx - 0.25 * s, cy - 0.25 * s, 0.7 * s, 0.65 * s),
             (cx + 0.55 * s, cy - 0.05 * s, 0.6 * s, 0.55 * s), (cx + 1.05 * s, cy + 0.2 * s, 0.45 * s, 0.38 * s),
             (cx, cy + 0.25 * s, 1.0 * s, 0.4 * s)], "#ffffff")


def flower(g, x, y, s, petal, centre="#ffcc00"):
    thick(g, [(x, y), (x + 0.1 * s, y + 1.6 * s)], "#3fa34d", 0.18 * s)
    g.ellipse(x + 0.45 * s, y + 1.05 * s, 0.35 * s, 0.15 * s, fill="#58c45f", outline=OUT, width=OW * 0.7)
    for i in range(6):
        a = math.radians(i * 60)
        g.ellipse(x + 0.5 * s * math.cos(a), y + 0.5 * s * math.sin(a), 0.36 * s, fill=petal, outline=OUT, width=OW * 0.7)
    g.ellipse(x, y, 0.32 * s, fill=centre, outline=OUT, width=OW * 0.7)


def tree(g, x, base, s, crown="#4cbb47"):
    g.polygon([(x - 0.25 * s, base), (x - 0.15 * s, base - 1.4 * s), (x + 0.15 * s, base - 1.4 * s), (x + 0.28 * s, base)],
              fill="#9b5e34", outline=OUT, width=OW)
    cy = base - 1.9 * s
    blob(g, [(x, cy - 0.5 * s, 0.75 * s), (x - 0.7 * s, cy, 0.6 * s), (x + 0.7 * s, cy, 0.6 * s),
             (x - 0.35 * s, cy + 0.35 * s, 0.6 * s), (x + 0.4 * s, cy + 0.35 * s, 0.6 * s)], crown)
    g.ellipse(x - 0.3 * s, cy - 0.7 * s, 0.28 * s, 0.18 * s, fill=shade(crown, 1.35))
    for ax, ay in ((-0.5, 0.1), (0.45, -0.25), (0.1, 0.35)):
        g.ellipse(x + ax * s, cy + ay * s, 0.09 * s, fill="#e8322e", outline=OUT, width=OW * 0.6)


def balloon(g, x, y, r, colour, to=None):
    if to:
        mid = ((x + to[0]) / 2 + r * 0.3, (y + r * 1.2 + to[1]) / 2)
        g.polyline(smooth([(x, y + r * 1.25), mid, to], closed=False), OUT, OW * 0.6)
    g.polygon([(x, y + r * 1.1), (x - r * 0.18, y + r * 1.3), (x + r * 0.18, y + r * 1.3)], fill=colour, outline=OUT, width=OW * 0.7)
    g.ellipse(x, y, r * 0.9, r * 1.15, fill=colour, outline=OUT, width=OW)
    g.ellipse(x - r * 0.35, y - r * 0.45, r * 0.18, r * 0.3, fill=shade(colour, 1.55))


def butterfly(g, x, y, s, colour):
    for sx in (-1, 1):
        g.ellipse(x + sx * 0.45 * s, y - 0.3 * s, 0.5 * s, 0.4 * s, fill=colour, outline=OUT, width=OW * 0.7)
        g.ellipse(x + sx * 0.35 * s, y + 0.35 * s, 0.35 * s, 0.3 * s, fill=shade(colour, 1.3), outline=OUT, width=OW * 0.7)
        g.ellipse(x + sx * 0.5 * s, y - 0.3 * s, 0.15 * s, fill="#ffffff")
    g.ellipse(x, y, 0.12 * s, 0.55 * s, fill=OUT)
    g.arc(x - 0.25 * s, y - 0.75 * s, 0.25 * s, 0.3 * s, 0, 90, OUT, OW * 0.5)
    g.arc(x + 0.25 * s, y - 0.75 * s, 0.25 * s, 0.3 * s, 90, 180, OUT, OW * 0.5)


def face(g, hx, hy, r, mouth="smile"):
    for dx in (-0.36, 0.36):
        g.ellipse(hx + dx * r, hy - 0.02 * r, 0.15 * r, 0.2 * r, fill="#ffffff", outline=OUT, width=OW * 0.6)
        g.ellipse(hx + dx * r + 0.03 * r, hy + 0.03 * r, 0.09 * r, 0.12 * r, fill=OUT)
        g.ellipse(hx + dx * r + 0.06 * r, hy - 0.03 * r, 0.035 * r, fill="#ffffff")
    g.ellipse(hx - 0.6 * r, hy + 0.32 * r, 0.16 * r, 0.1 * r, fill="#ff9e9e")
    g.ellipse(hx + 0.6 * r, hy + 0.32 * r, 0.16 * r, 0.1 * r, fill="#ff9e9e")
    g.arc(hx, hy + 0.2 * r, 0.08 * r, 0.06 * r, 180, 360, shade("#c0704a", 1.0), OW * 0.6)
    if mouth == "open":
        g.chord(hx, hy + 0.36 * r, 0.3 * r, 0.26 * r, 180, 360, fill="#d9313d", outline=OUT, width=OW * 0.7)
        g.chord(hx, hy + 0.55 * r, 0.15 * r, 0.08 * r, 0, 180, fill="#ff8b94")
    else:
        g.arc(hx, hy + 0.3 * r, 0.3 * r, 0.22 * r, 200, 340, OUT, OW * 0.8)


def child(g, hx, hy, r, skin, hair, hair_style, shirt, legs, dress=False, arms=((-1.4, 2.6), (1.4, 2.6)),
          feet=((-0.45, 4.4), (0.45, 4.4)), mouth="open", bow="#ff4f8b", shoes="#d8343f"):
    """A child seen from the front; arms and feet are hand and foot places in head radii."""
    P = lambda dx, dy: (hx + dx * r, hy + dy * r)
    hips = 2.75 if not dress else 2.95
    # legs and shoes
    for (fx, fy), side in zip(feet, (-1, 1)):
        top = P(side * 0.32, hips - 0.2)
        foot = P(fx, fy - 0.15)
        thick(g, [top, foot], skin if dress else legs, 0.42 * r)
        if dress:
            g.polyline([P(fx, fy - 0.6), foot], "#ffffff", 0.42 * r)
        g.ellipse(foot[0] + side * 0.12 * r, foot[1] + 0.12 * r, 0.36 * r, 0.2 * r, fill=shoes, outline=OUT, width=OW)
    # body
    if dress:
        body = smooth([P(-0.55, 0.95), P(0.55, 0.95), P(0.75, 1.8), P(1.25, hips + 0.1), P(0, hips + 0.25),
                       P(-1.25, hips + 0.1), P(-0.75, 1.8)], steps=6)
        g.polygon(body, fill=shirt, outline=OUT, width=OW)
        for dx, dy in ((-0.5, 2.3), (0.3, 2.0), (0.6, 2.6), (-0.15, 2.65), (0, 1.45)):
            g.ellipse(hx + dx * r, hy + dy * r, 0.1 * r, fill="#ffffff")
    else:
        g.polygon(smooth([P(-0.6, 0.95), P(0.6, 0.95), P(0.8, 1.5), P(0.72, hips), P(0, hips + 0.06),
                          P(-0.72, hips), P(-0.8, 1.5)], steps=6), fill=shirt, outline=OUT, width=OW)
        g.rect(hx - 0.72 * r, hy + (hips - 0.35) * r, hx + 0.72 * r, hy + (hips + 0.05) * r, fill=legs, outline=OUT, width=OW)
        g.polygon(star(hx, hy + 1.75 * r, 0.3 * r, 0.13 * r), fill="#ffe14d", outline=OUT, width=OW * 0.6)
    # arms
    for (ax, ay), side in zip(arms, (-1, 1)):
        sh = P(side * 0.62, 1.2)
        hand = P(ax, ay)
        elbow = ((sh[0] + hand[0]) / 2 + side * 0.25 * r, (sh[1] + hand[1]) / 2 + 0.1 * r)
        thick(g, [sh, elbow, hand], skin, 0.32 * r)
        thick(g, [sh, ((sh[0] + elbow[0]) / 2, (sh[1] + elbow[1]) / 2)], shirt, 0.4 * r)
        g.ellipse(hand[0], hand[1], 0.24 * r, fill=skin, outline=OUT, width=OW)
    # neck, hair behind, ears, head
    g.rect(hx - 0.2 * r, hy + 0.7 * r, hx + 0.2 * r, hy + 1.05 * r, fill=skin, outline=OUT, width=OW)
    if hair_style == "pigtails":
        for side in (-1, 1):
            blob(g, [(hx + side * 1.15 * r, hy + 0.1 * r, 0.38 * r, 0.5 * r)], hair)
            g.polygon([P(side * 0.95, -0.25), P(side * 1.35, -0.55), P(side * 1.35, 0.0)], fill=bow, outline=OUT, width=OW * 0.7)
    elif hair_style == "ponytail":
        g.polygon(smooth([P(0.7, -0.6), P(1.5, -0.3), P(1.6, 0.6), P(1.2, 1.2), P(0.9, 0.4)], steps=6),
                  fill=hair, outline=OUT, width=OW)
        g.ellipse(hx + 0.95 * r, hy - 0.45 * r, 0.18 * r, fill=bow, outline=OUT, width=OW * 0.7)
    elif hair_style == "long":
        g.polygon(smooth([P(-1.0, -0.3), P(0, -1.15), P(1.0, -0.3), P(1.1, 1.1), P(0, 1.0), P(-1.1, 1.1)], steps=6),
                  fill=hair, outline=OUT, width=OW)
    for side in (-1, 1):
        g.ellipse(hx + side * 0.98 * r, hy + 0.1 * r, 0.18 * r, 0.24 * r, fill=skin, outline=OUT, width=OW)
    g.ellipse(hx, hy, r, r * 0.97, fill=skin, outline=OUT, width=OW)
    # hair on top
    if hair_style == "curly":
        pts = [(hx + 1.0 * r * math.cos(math.radians(a)), hy - 0.1 * r - 0.95 * r * math.sin(math.radians(a))) for a in range(0, 181, 30)]
        blob(g, [(x, y, 0.32 * r) for x, y in pts], hair)
    elif hair_style == "spiky":
        g.polygon([P(-1.0, -0.05)] + [P(-1.0 + 0.25 * i, -0.95 - (0.35 if i % 2 else 0.1) - 0.15 * math.sin(i / 8 * math.pi)) for i in range(9)]
                  + [P(1.0, -0.05), P(0.6, -0.45), P(0, -0.35), P(-0.6, -0.45)], fill=hair, outline=OUT, width=OW)
    else:
        g.chord(hx, hy - 0.15 * r, 1.03 * r, 0.9 * r, 0, 180, fill=hair, outline=OUT, width=OW)
        g.pie(hx - 0.2 * r, hy - 0.42 * r, 0.55 * r, 0.28 * r, 180, 360, fill=hair)
        g.pie(hx + 0.35 * r, hy - 0.44 * r, 0.5 * r, 0.26 * r, 180, 360, fill=hair)
        g.arc(hx - 0.2 * r, hy - 0.42 * r, 0.55 * r, 0.28 * r, 190, 350, OUT, OW * 0.8)
        g.arc(hx + 0.35 * r, hy - 0.44 * r, 0.5 * r, 0.26 * r, 190, 350, OUT, OW * 0.8)
    g.ellipse(hx - 0.35 * r, hy - 0.7 * r, 0.25 * r, 0.08 * r, fill=shade(hair, 1.4))
    face(g, hx, hy + 0.1 * r, r, mouth)


def grass_tufts(g, y, xs):
    for x in xs:
        g.polygon([(x - 12, y), (x - 18, y - 30), (x - 4, y - 8), (x, y - 38), (x + 5, y - 8), (x + 18, y - 28), (x + 12, y)],
                  fill="#2f9e44")


# --- the pictures ------------------------------------------------------------
def kind1(g):
    h = g.height_units
    backdrop(g, ground="#7ed957", ground_y=h * 0.72)
    sun(g, 150, 150, 80)
    cloud(g, 720, 130, 75)
    cloud(g, 430, 240, 45)
    grass_tufts(g, h * 0.8, [80, 300, 880, 600])
    for x, y, c in ((110, h * 0.8, "#ff5fa2"), (230, h * 0.86, "#8e6cff"), (820, h * 0.82, "#ff9f1c"), (910, h * 0.9, "#ff5fa2")):
        flower(g, x, y - 100, 40, c)
    butterfly(g, 800, 380, 55, "#7b5cff")
    # a skipping rope swung over her head
    g.arc(500, 440, 170, 330, 0, 180, "#ff4f4f", 12)
    child(g, 500, 330, 100, SKINS[0], "#e8a33d", "pigtails", "#ff6fa8", "#3f7fd8", dress=True,
          arms=((-1.7, 1.0), (1.7, 1.0)), feet=((-0.7, 4.2), (0.7, 4.2)))
    for sx in (-1, 1):
        g.roundrect(500 + sx * 170 - 14, 400, 500 + sx * 170 + 14, 470, 10, fill="#ffd23f", outline=OUT, width=OW)


def kind2(g):
    h = g.height_units
    backdrop(g, sky="#aee2ff", ground="#6fd14f", ground_y=h * 0.68)
    tree(g, 170, h * 0.72, 130)
    cloud(g, 700, 140, 70)
    sun(g, 880, 120, 60)
    grass_tufts(g, h * 0.86, [90, 420, 930])
    child(g, 560, 330, 105, SKINS[2], "#3b2416", "curly", "#2e9df7", "#f0a500", dress=False,
          arms=((-1.6, 1.3), (1.5, 2.8)), feet=((-0.3, 4.45), (1.3, 4.0)), mouth="open", shoes="#2b2b2b")
    # a football at his foot
    bx, by, br = 770, h * 0.83, 62
    g.ellipse(bx, by, br, fill="#ffffff", outline=OUT, width=OW)
    g.polygon(star(bx, by, br * 0.42, br * 0.42, n=5)[::2], fill=OUT)
    for i in range(5):
        a = math.radians(90 + 72 * i)
        px, py = bx + br * 0.85 * math.cos(a), by - br * 0.85 * math.sin(a)
        g.line(bx + br * 0.42 * math.cos(a), by - br * 0.42 * math.sin(a), px, py, OUT, OW * 0.8)
    for dx in (-1, 0, 1):
        g.arc(bx + 100 + dx * 8, by - 10 + dx * 28, 30, 10, 120, 240, "#ffffff", 8)


def kind3(g):
    h = g.height_units
    backdrop(g, sky="#c5ecff", ground="#8fdc5a", ground_y=h * 0.74)
    cloud(g, 230, 150, 60)
    cloud(g, 560, 90, 40)
    # the kite and its tail
    kx, ky = 790, 190
    g.polygon([(kx, ky - 110), (kx + 85, ky), (kx, ky + 140), (kx - 85, ky)], fill="#ff5b5b", outline=OUT, width=OW)
    g.polygon([(kx, ky - 110), (kx + 85, ky), (kx, ky)], fill="#ffd23f")
    g.polygon([(kx, ky + 140), (kx - 85, ky), (kx, ky)], fill="#ffd23f")
    g.line(kx, ky - 110, kx, ky + 140, OUT, OW * 0.6)
    g.line(kx - 85, ky, kx + 85, ky, OUT, OW * 0.6)
    tail = smooth([(kx, ky + 140), (kx + 40, ky + 210), (kx - 10, ky + 280), (kx + 30, ky + 350)], closed=False)
    g.polyline(tail, OUT, OW * 0.6)
    for i, c in zip((8, 16, 23), ("#4cbb47", "#2e9df7", "#ff5fa2")):
        x, y = tail[min(i, len(tail) - 1)]
        g.polygon([(x - 24, y - 14), (x, y), (x - 24, y + 14)], fill=c, outline=OUT, width=OW * 0.6)
        g.polygon([(x + 24, y - 14), (x, y), (x + 24, y + 14)], fill=c, outline=OUT, width=OW * 0.6)
    g.polyline(smooth([(kx, ky + 20), (720, 420), (648, 560)], closed=False), OUT, OW * 0.5)
    grass_tufts(g, h * 0.9, [80, 500, 920])
    flower(g, 90, h * 0.77, 34, "#ffffff", "#ffcc00")
    flower(g, 920, h * 0.8, 34, "#ff9f1c")
    # two friends, hand in hand
    child(g, 330, 420, 88, SKINS[1], "#6b3e1f", "ponytail", "#b05cff", "#ff7b54", dress=True,
          arms=((-1.5, 2.5), (1.25, 2.6)), mouth="open", bow="#ffd23f")
    child(g, 620, 400, 92, SKINS[0], "#ffce4f", "spiky", "#ff8f1f", "#3f7fd8",
          arms=((-1.95, 2.7), (0.3, 1.75)), mouth="smile", shoes="#2e9df7")


def kind4(g):
    h = g.height_units
    backdrop(g, sky="#fff1b8", ground="#ffcf8a", ground_y=h * 0.8)
    # letters floating around her
    for x, y, r, letter, c in ((160, 160, 80, "A", "#ff5b5b"), (840, 170, 75, "B", "#2e9df7"), (130, 520, 70, "C", "#4cbb47"),
                               (870, 520, 65, "D", "#b05cff"), (500, 95, 55, "E", "#ff9f1c")):
        g.ellipse(x, y, r, fill=c, outline=OUT, width=OW)
        g.ellipse(x - r * 0.35, y - r * 0.45, r * 0.25, r * 0.14, fill=shade(c, 1.5))
        g.text(x + 3, y + r * 0.42, letter, r * 1.25, OUT)
        g.text(x, y + r * 0.38, letter, r * 1.25, "#ffffff")
    # school bag behind her
    g.roundrect(590, 470, 760, 680, 30, fill="#ff5b5b", outline=OUT, width=OW)
    g.roundrect(610, 560, 740, 650, 18, fill="#ff8a8a", outline=OUT, width=OW * 0.7)
    g.ellipse(675, 605, 16, fill="#ffd23f", outline=OUT, width=OW * 0.6)
    child(g, 500, 330, 95, SKINS[3], "#1f1410", "long", "#32c6a6", "#2b4fa8", dress=True,
          arms=((-0.55, 2.55), (0.55, 2.55)), mouth="smile", bow="#ff5b5b", shoes="#7a3cc2")
    # the open book she holds
    bx, by = 500, 330 + 95 * 2.35
    g.polygon([(bx, by + 10), (bx - 150, by - 20), (bx - 150, by + 110), (bx, by + 140)], fill="#ffffff", outline=OUT, width=OW)
    g.polygon([(bx, by + 10), (bx + 150, by - 20), (bx + 150, by + 110), (bx, by + 140)], fill="#f4f4ff", outline=OUT, width=OW)
    for i in range(4):
        y = by + 20 + i * 25
        g.line(bx - 125, y - 10 + i * 2, bx - 25, y + 8, "#9aa5c4", 6)
        g.line(bx + 25, y + 8, bx + 125, y - 10 + i * 2, "#9aa5c4", 6)
    for sx in (-1, 1):
        g.ellipse(bx + sx * 150, by + 45, 24, fill=SKINS[3], outline=OUT, width=OW)
    # a pencil on the floor
    g.polygon([(120, h * 0.9), (380, h * 0.86), (384, h * 0.9), (124, h * 0.94)], fill="#ffd23f", outline=OUT, width=OW)
    g.polygon([(380, h * 0.86), (430, h * 0.885), (384, h * 0.9)], fill="#ffd9b8", outline=OUT, width=OW)
    g.polygon([(120, h * 0.9), (90, h * 0.905), (96, h * 0.945), (124, h * 0.94)], fill="#ff8fb1", outline=OUT, width=OW)


def stripes_top(g, colours=("#e8322e", "#ffffff")):
    # a tent-cloth valance with scallops along the top of the picture
    n = 6
    w = 984 / n
    for i in range(n):
        x0 = 8 + i * w
        g.pie(x0 + w / 2, 70, w / 2, 70, 180, 360, fill=colours[i % 2], outline=OUT, width=OW)
        g.rect(x0, 8, x0 + w, 70, fill=colours[i % 2], outline=None)
    g.line(8, 70, 992, 70, OUT, OW)


def circus1(g):
    h = g.height_units
    backdrop(g, sky="#fff4c9", ground="#e8322e", ground_y=h * 0.88, radius=30)
    stripes_top(g)
    for x, y in ((120, 260), (880, 330), (140, 760), (870, 880)):
        g.polygon(star(x, y, 45, 20), fill="#ffd23f", outline=OUT, width=OW * 0.8)
    # balloons on strings to his hand
    hand = (700, 1000)
    for x, y, c in ((560, 300, "#ff4f8b"), (760, 250, "#2e9df7"), (660, 430, "#4cbb47"), (840, 440, "#ffb300"), (470, 480, "#b05cff")):
        balloon(g, x, y, 70, c, to=hand)
    cx, hy, r = 460, 780, 150
    # big shoes and legs
    for side in (-1, 1):
        thick(g, [(cx + side * 70, 1230), (cx + side * 90, 1400)], "#2e9df7", 70)
        g.ellipse(cx + side * 130, 1420, 120, 50, fill="#e8322e", outline=OUT, width=OW)
        g.ellipse(cx + side * 160, 1400, 30, 14, fill="#ff8a8a")
    # suit with dots
    g.polygon(smooth([(cx - 120, 920), (cx + 120, 920), (cx + 230, 1150), (cx + 150, 1290), (cx, 1260), (cx - 150, 1290), (cx - 230, 1150)],
                     steps=6), fill="#ffd23f", outline=OUT, width=OW)
    g.line(cx, 940, cx, 1260, OUT, OW)
    for dx, dy, c in ((-110, 1050, "#e8322e"), (90, 1010, "#2e9df7"), (-60, 1190, "#4cbb47"), (120, 1170, "#e8322e"),
                      (-160, 1130, "#2e9df7"), (40, 1110, "#b05cff")):
        g.ellipse(cx + dx, dy, 24, fill=c, outline=OUT, width=OW * 0.6)
    for side in (-1, 1):
        g.ellipse(cx + side * 40, 1060 + (side + 1) * 50, 16, fill="#ffffff", outline=OUT, width=OW * 0.6)
    # arms: one waving, one holding the strings
    thick(g, [(cx - 110, 960), (cx - 230, 900), (cx - 290, 790)], "#ffd23f", 60)
    g.ellipse(cx - 295, 770, 50, fill="#ffffff", outline=OUT, width=OW)
    thick(g, [(cx + 110, 960), (cx + 200, 1000), (hand[0], hand[1])], "#ffd23f", 60)
    g.ellipse(hand[0], hand[1], 50, fill="#ffffff", outline=OUT, width=OW)
    # ruffled collar
    for i in range(9):
        a = math.radians(200 + i * 17.5)
        g.ellipse(cx + 150 * math.cos(a) * 1.0, 925 - 40 * math.sin(a) - 20, 40, 30, fill="#ffffff" if i % 2 else "#b6e3ff",
                  outline=OUT, width=OW * 0.7)
    # hair tufts, head, face
    blob(g, [(cx - 150, hy - 10, 70, 60), (cx - 170, hy + 60, 55), (cx + 150, hy - 10, 70, 60), (cx + 170, hy + 60, 55)], "#ff7b1c")
    g.ellipse(cx, hy, r, r * 0.95, fill="#ffffff", outline=OUT, width=OW)
    for side in (-1, 1):
        g.polygon([(cx + side * 55, hy - 100), (cx + side * 80, hy - 40), (cx + side * 55, hy + 20), (cx + side * 30, hy - 40)],
                  fill="#7fb2ff", outline=OUT, width=OW * 0.6)
        g.ellipse(cx + side * 55, hy - 40, 18, 24, fill=OUT)
        g.ellipse(cx + side * 60, hy - 48, 7, fill="#ffffff")
    g.chord(cx, hy + 40, 95, 80, 180, 360, fill="#e8322e", outline=OUT, width=OW)
    g.chord(cx, hy + 95, 45, 20, 0, 180, fill="#ff8b94")
    g.ellipse(cx, hy + 15, 38, fill="#ff2b2b", outline=OUT, width=OW)
    g.ellipse(cx - 12, hy + 3, 10, fill="#ffb3b3")
    # pointed hat with a pompom
    g.polygon([(cx - 110, hy - 110), (cx + 40, hy - 390), (cx + 120, hy - 100)], fill="#4cbb47", outline=OUT, width=OW)
    for t in (0.3, 0.55, 0.8):
        g.ellipse(cx - 110 + (150 * t) + 115 * t * 0.3, hy - 110 - 280 * t + 10, 18, fill="#ffd23f", outline=OUT, width=OW * 0.6)
    g.ellipse(cx + 40, hy - 395, 45, fill="#ff4f8b", outline=OUT, width=OW)
    g.roundrect(cx - 130, hy - 125, cx + 140, hy - 85, 20, fill="#ffd23f", outline=OUT, width=OW)


def circus2(g):
    h = g.height_units
    backdrop(g, sky="#d9ccff", ground="#ffb347", ground_y=h * 0.86, radius=30)
    stripes_top(g, ("#2e9df7", "#ffffff"))
    for x, y, c in ((130, 250, "#ffd23f"), (860, 240, "#ff4f8b"), (120, 620, "#ffffff"), (880, 640, "#ffd23f"), (500, 200, "#ffffff")):
        g.polygon(star(x, y, 40, 17), fill=c, outline=OUT, width=OW * 0.8)
    # drum
    dx, top, bot = 500, 1160, 1440
    g.rect(dx - 230, top, dx + 230, bot, fill="#e8322e", outline=OUT, width=OW)
    g.ellipse(dx, bot, 230, 50, fill="#e8322e", outline=OUT, width=OW)
    g.rect(dx - 227, top, dx + 227, bot, fill="#e8322e")
    zig = [(dx - 230, top + 30)] + [(dx - 230 + i * 46, top + (250 if i % 2 else 30)) for i in range(11)]
    g.polyline(zig, "#ffd23f", 28)
    g.ellipse(dx, top, 230, 50, fill="#ffe9a8", outline=OUT, width=OW)
    # elephant standing on it
    grey, inner = "#9fb4d6", "#ffb3c7"
    for lx in (-120, -40, 60, 140):
        g.roundrect(dx + lx - 40, 940, dx + lx + 40, top + 10, 25, fill=shade(grey, 0.9), outline=OUT, width=OW)
        for t in (-18, 0, 18):
            g.ellipse(dx + lx + t, top - 5, 10, 8, fill="#ffffff")
    g.polyline(smooth([(dx + 200, 850), (dx + 270, 900), (dx + 260, 980)], closed=False), OUT, OW * 1.5)
    g.ellipse(dx + 10, 850, 230, 160, fill=grey, outline=OUT, width=OW)
    g.ellipse(dx - 40, 780, 90, 40, fill=shade(grey, 1.3))
    # head, ears, trunk raised
    hx, hy = dx - 190, 700
    for ex, rx in ((-130, 120), (110, 110)):
        g.ellipse(hx + ex, hy, rx, 150, fill=grey, outline=OUT, width=OW)
        g.ellipse(hx + ex, hy + 5, rx * 0.65, 105, fill=inner)
    trunk = smooth([(hx - 20, hy + 60), (hx - 30, hy + 190), (hx - 130, hy + 210), (hx - 195, hy + 110), (hx - 205, hy - 10)], closed=False)
    thick(g, trunk, grey, 70)
    for i in range(4, len(trunk) - 3, 5):
        x, y = trunk[i]
        g.line(x - 18, y - 10, x + 18, y + 10, shade(grey, 0.7), 5)
    g.ellipse(hx - 205, hy - 25, 32, 14, fill=shade(grey, 0.8), outline=OUT, width=OW * 0.8)
    g.ellipse(hx, hy, 145, 135, fill=grey, outline=OUT, width=OW)
    g.ellipse(hx + 75, hy + 70, 20, 40, fill="#ffffff", outline=OUT, width=OW * 0.6)
    for ex in (-55, 45):
        g.ellipse(hx + ex, hy - 20, 20, 26, fill="#ffffff", outline=OUT, width=OW * 0.6)
        g.ellipse(hx + ex + 4, hy - 15, 11, 14, fill=OUT)
        g.ellipse(hx + ex + 7, hy - 22, 4, fill="#ffffff")
    g.ellipse(hx - 80, hy + 40, 22, 14, fill="#ff9e9e")
    g.ellipse(hx + 70, hy + 40, 22, 14, fill="#ff9e9e")
    # little party hat and a ball on the trunk
    g.polygon([(hx - 60, hy - 120), (hx - 10, hy - 300), (hx + 60, hy - 120)], fill="#ff4f8b", outline=OUT, width=OW)
    g.ellipse(hx - 10, hy - 305, 28, fill="#ffd23f", outline=OUT, width=OW)
    bx, by, br = hx - 205, hy - 115, 80
    g.ellipse(bx, by, br, fill="#ffd23f", outline=OUT, width=OW)
    g.pie(bx, by, br, br, 90, 150, fill="#2e9df7", outline=OUT, width=OW * 0.7)
    g.pie(bx, by, br, br, 210, 270, fill="#e8322e", outline=OUT, width=OW * 0.7)
    g.pie(bx, by, br, br, 330, 390, fill="#4cbb47", outline=OUT, width=OW * 0.7)
    g.ellipse(bx - 30, by - 40, 18, 10, fill="#ffffff")


def circus3(g):
    h = g.height_units
    backdrop(g, sky="#9fd8ff", ground="#7ed957", ground_y=h * 0.62)
    # pennant line
    line = smooth([(20, 240), (500, 330), (980, 240)], closed=False, steps=16)
    g.polyline(line, OUT, OW * 0.6)
    cols = ["#e8322e", "#ffd23f", "#2e9df7", "#4cbb47", "#ff4f8b", "#ff9f1c"]
    for i in range(2, len(line) - 2, 3):
        x, y = line[i]
        g.polygon([(x - 30, y), (x + 30, y), (x, y + 70)], fill=cols[i % len(cols)], outline=OUT, width=OW * 0.6)
    # the tent
    top, eave, base = 380, 640, 1010
    g.line(500, top, 500, top - 160, OUT, 12)
    g.polygon([(500, top - 160), (620, top - 125), (500, top - 90)], fill="#e8322e", outline=OUT, width=OW)
    n = 8
    for i in range(n):
        x0, x1 = 80 + i * 840 / n, 80 + (i + 1) * 840 / n
        g.polygon([(500, top), (x0, eave), (x1, eave)], fill="#e8322e" if i % 2 == 0 else "#ffffff", outline=OUT, width=OW)
    for i in range(n):
        x0, x1 = 80 + i * 840 / n, 80 + (i + 1) * 840 / n
        g.pie((x0 + x1) / 2, eave, (x1 - x0) / 2, 40, 180, 360, fill="#ffd23f" if i % 2 else "#2e9df7", outline=OUT, width=OW * 0.8)
    for i in range(n):
        x0, x1 = 110 + i * 780 / n, 110 + (i + 1) * 780 / n
        g.rect(x0, eave + 40, x1, base, fill="#e8322e" if i % 2 else "#ffffff", outline=OUT, width=OW)
    g.polygon([(500, eave + 90), (390, base), (610, base)], fill="#4a2a5e", outline=OUT, width=OW)
    g.polygon([(500, eave + 90), (420, base), (380, base), (480, eave + 90)], fill="#ffd23f", outline=OUT, width=OW * 0.6)
    g.polygon([(500, eave + 90), (580, base), (620, base), (520, eave + 90)], fill="#ffd23f", outline=OUT, width=OW * 0.6)
    g.roundrect(250, 480, 750, 590, 40, fill="#ffd23f", outline=OUT, width=OW)
    g.text(504, 572, "CIRCUS", 100, OUT, face="Arial")
    g.text(500, 566, "CIRCUS", 100, "#e8322e", face="Arial")
    # a seal on a stool with a ball on its nose
    sx, sy = 500, 1330
    g.rect(sx - 190, sy + 80, sx + 190, sy + 130, fill="#2e9df7", outline=OUT, width=OW)
    g.polygon([(sx - 170, sy + 130), (sx - 130, h - 60), (sx + 130, h - 60), (sx + 170, sy + 130)], fill="#e8322e", outline=OUT, width=OW)
    g.polygon(star(sx, sy + 240, 60, 26), fill="#ffd23f", outline=OUT, width=OW * 0.7)
    seal = "#6f8fa8"
    g.polygon(smooth([(sx - 180, sy + 80), (sx - 60, sy + 20), (sx - 40, sy - 120), (sx + 30, sy - 190),
                      (sx + 110, sy - 140), (sx + 70, sy - 20), (sx + 150, sy + 80)], steps=8), fill=seal, outline=OUT, width=OW)
    g.polygon([(sx - 180, sy + 80), (sx - 260, sy + 40), (sx - 250, sy + 100)], fill=seal, outline=OUT, width=OW)
    g.ellipse(sx + 20, sy - 20, 40, 80, fill=shade(seal, 1.35))
    g.polygon(smooth([(sx - 10, sy - 30), (sx - 100, sy + 20), (sx - 60, sy - 60)], steps=6), fill=shade(seal, 0.8), outline=OUT, width=OW)
    g.ellipse(sx + 60, sy - 170, 16, 20, fill=OUT)
    g.ellipse(sx + 64, sy - 175, 5, fill="#ffffff")
    g.ellipse(sx + 118, sy - 140, 24, 18, fill=OUT)
    for d in (-1, 1):
        g.line(sx + 120, sy - 130, sx + 175, sy - 130 + d * 18, OUT, 4)
    bx, by = sx + 150, sy - 270
    g.ellipse(bx, by, 75, fill="#ffffff", outline=OUT, width=OW)
    g.chord(bx, by, 75, 75, 30, 150, fill="#e8322e")
    g.chord(bx, by, 75, 75, 210, 330, fill="#2e9df7")
    g.ellipse(bx, by, 75, fill=None, outline=OUT, width=OW)
    for x, y in ((200, 1180), (820, 1180)):
        g.polygon(star(x, y, 40, 17), fill="#ffd23f", outline=OUT, width=OW * 0.7)


def tablecloth(g, y):
    cloth = [(8, y), (992, y)] + bottom_edge(g)
    g.polygon(cloth, fill="#ffffff")
    g.polygon(cloth, fill="#ff6b6b", hatch=HS_CROSS)
    g.line(8, y, 992, y, OUT, OW)


def eten1(g):
    h = g.height_units
    backdrop(g, sky="#fff6d6")
    tablecloth(g, h * 0.72)
    bx, by = 500, 800
    # grapes at the back
    for gx, gy in ((330, 480), (380, 470), (355, 520), (305, 530), (405, 525), (330, 575), (380, 575), (355, 620)):
        g.ellipse(gx - 20, gy - 30, 40, fill="#8e44ad", outline=OUT, width=OW * 0.8)
        g.ellipse(gx - 32, gy - 42, 10, fill="#c792ea")
    g.line(340, 420, 360, 380, "#6b4226", 12)
    # banana
    g.polygon(smooth([(420, 380), (600, 330), (760, 420), (740, 450), (600, 400), (450, 430)], steps=8),
              fill="#ffe14d", outline=OUT, width=OW)
    g.polygon([(415, 375), (400, 360), (430, 370), (440, 400)], fill="#6b4226", outline=OUT, width=OW * 0.6)
    # pear
    g.polygon(smooth([(640, 330), (690, 350), (700, 430), (760, 520), (700, 610), (600, 610), (560, 520), (610, 430), (610, 350)],
                     steps=8), fill="#a5d64c", outline=OUT, width=OW)
    g.line(650, 330, 660, 290, "#6b4226", 10)
    g.ellipse(615, 520, 22, 40, fill="#d4f08a")
    # orange
    g.ellipse(520, 560, 95, fill="#ff9f1c", outline=OUT, width=OW)
    for dx, dy in ((-40, -20), (10, -50), (40, 10), (-20, 30), (30, 50), (-50, 50)):
        g.ellipse(520 + dx, 560 + dy, 4, fill="#e07b00")
    g.ellipse(490, 520, 25, 15, fill="#ffc56b")
    # apple
    g.polygon(smooth([(300, 560), (350, 530), (400, 560), (430, 640), (390, 720), (300, 730), (220, 720), (180, 640), (210, 560), (260, 530)],
                     steps=8), fill="#e8322e", outline=OUT, width=OW)
    g.line(300, 560, 310, 500, "#6b4226", 12)
    g.polygon(smooth([(310, 520), (370, 480), (400, 500), (340, 540)], steps=6), fill="#4cbb47", outline=OUT, width=OW * 0.7)
    g.ellipse(240, 610, 22, 40, fill="#ff8a8a")
    # the bowl in front
    g.chord(bx, by - 60, 380, 260, 180, 360, fill="#2e9df7", outline=OUT, width=OW)
    g.ellipse(bx, by - 60, 380, 40, fill="#7fc4ff", outline=OUT, width=OW)
    g.polygon([(bx - 380, by - 62), (bx + 380, by - 62), (bx + 378, by - 40), (bx - 378, by - 40)], fill="#2e9df7")
    g.rect(bx - 130, by + 190, bx + 130, by + 230, fill="#1f7fd0", outline=OUT, width=OW)
    for i, c in enumerate(("#ffd23f", "#ffffff", "#ff4f8b", "#ffffff", "#ffd23f")):
        g.ellipse(bx - 240 + i * 120, by + 60, 26, fill=c, outline=OUT, width=OW * 0.6)
    g.ellipse(bx - 220, by, 40, 16, fill="#b8e0ff")


def eten2(g):
    h = g.height_units
    backdrop(g, sky="#ffe3f1")
    tablecloth(g, h * 0.8)
    random.seed(7)
    for _ in range(18):
        x, y = random.uniform(60, 940), random.uniform(60, 350)
        c = random.choice(["#ff5b5b", "#2e9df7", "#ffd23f", "#4cbb47", "#b05cff"])
        g.rect(x, y, x + 22, y + 12, fill=c)
    cx = 500
    g.ellipse(cx, 930, 420, 70, fill="#ffffff", outline=OUT, width=OW)
    g.ellipse(cx, 920, 380, 50, fill="#e9f2ff")
    # lower layer
    g.rect(cx - 340, 640, cx + 340, 900, fill="#f7c59f", outline=OUT, width=OW)
    g.ellipse(cx, 900, 340, 45, fill="#f7c59f", outline=OUT, width=OW)
    g.rect(cx - 337, 640, cx + 337, 900, fill="#f7c59f")
    g.rect(cx - 337, 760, cx + 337, 790, fill="#ff7eb6")
    drip = [(cx - 340, 640)] + [(cx - 340 + i * 34, 680 + (40 if i % 2 else 0)) for i in range(21)] + [(cx + 340, 640)]
    g.polygon(smooth(drip, closed=False, steps=4) + [(cx + 340, 620), (cx - 340, 620)], fill="#ffffff", outline=OUT, width=OW)
    g.ellipse(cx, 640, 340, 50, fill="#ffffff", outline=OUT, width=OW)
    # upper layer
    g.rect(cx - 210, 430, cx + 210, 620, fill="#ff9ec9", outline=OUT, width=OW)
    g.ellipse(cx, 620, 210, 30, fill="#ff9ec9", outline=OUT, width=OW)
    g.rect(cx - 207, 430, cx + 207, 620, fill="#ff9ec9")
    drip2 = [(cx - 210, 430)] + [(cx - 210 + i * 30, 460 + (30 if i % 2 else 0)) for i in range(15)] + [(cx + 210, 430)]
    g.polygon(smooth(drip2, closed=False, steps=4) + [(cx + 210, 420), (cx - 210, 420)], fill="#fff4f9", outline=OUT, width=OW)
    g.ellipse(cx, 430, 210, 35, fill="#fff4f9", outline=OUT, width=OW)
    # strawberries around the lower layer
    for x in range(cx - 280, cx + 281, 140):
        g.polygon(smooth([(x - 30, 640), (x + 30, 640), (x + 20, 680), (x, 705), (x - 20, 680)], steps=5), fill="#e8322e", outline=OUT, width=OW * 0.7)
        g.polygon([(x - 25, 640), (x, 625), (x + 25, 640), (x, 650)], fill="#4cbb47", outline=OUT, width=OW * 0.5)
        for dx, dy in ((-8, 660), (8, 668), (0, 685)):
            g.ellipse(x + dx, dy, 3, fill="#ffe14d")
    # candles
    for i, c in enumerate(("#2e9df7", "#ffd23f", "#4cbb47", "#b05cff", "#ff5b5b")):
        x = cx - 140 + i * 70
        top = 290 + (i % 2) * 30
        g.rect(x - 16, top, x + 16, 440, fill=c, outline=OUT, width=OW * 0.8)
        for k in range(3):
            g.line(x - 16, top + 30 + k * 40, x + 16, top + 50 + k * 40, "#ffffff", 6)
        g.line(x, top, x, top - 20, OUT, 4)
        g.polygon(smooth([(x, top - 90), (x + 20, top - 40), (x, top - 18), (x - 20, top - 40)], steps=5), fill="#ffb300", outline=OUT, width=OW * 0.6)
        g.ellipse(x, top - 38, 8, 14, fill="#fff3a8")


def eten3(g):
    h = g.height_units
    backdrop(g, sky="#d4f6ff")
    g.ellipse(500, h * 0.92, 360, 50, fill="#9ad9ee")
    # lollipop on the side
    g.line(830, 520, 800, 960, "#ffffff", 22)
    g.line(830, 520, 800, 960, OUT, 4)
    g.ellipse(840, 420, 110, fill="#ffffff", outline=OUT, width=OW)
    spiral = [(840 + (6 + 2.2 * a) * math.cos(math.radians(a * 9)), 420 + (6 + 2.2 * a) * math.sin(math.radians(a * 9))) for a in range(46)]
    g.polyline(spiral, "#ff4f8b", 26)
    g.ellipse(800, 380, 22, 12, fill="#ffffff")
    # the cone
    cone = [(300, 560), (640, 560), (470, 1000)]
    g.polygon(cone, fill="#f2b45a", outline=OUT, width=OW)
    g.polygon([(308, 566), (632, 566), (470, 990)], fill="#c47a1c", hatch=HS_DIAGCROSS)
    # three scoops: mint, chocolate, strawberry
    def scoop(x, y, r, c):
        pts = [(x - r, y + 0.25 * r)] + [(x - r + i * r / 4, y + 0.45 * r + (0.12 * r if i % 2 else 0)) for i in range(9)] + [(x + r, y + 0.25 * r)]
        g.polygon(smooth([(x - r, y + 0.2 * r), (x - 0.9 * r, y - 0.5 * r), (x, y - r), (x + 0.9 * r, y - 0.5 * r), (x + r, y + 0.2 * r)],
                         closed=False) + pts[::-1], fill=c, outline=OUT, width=OW)
        g.ellipse(x - 0.4 * r, y - 0.45 * r, 0.22 * r, 0.13 * r, fill=shade(c, 1.45))
    scoop(470, 520, 190, "#7ee0b5")
    scoop(430, 360, 160, "#8b5a3c")
    scoop(500, 220, 140, "#ff9ec9")
    random.seed(3)
    for _ in range(22):
        x, y = random.uniform(320, 640), random.uniform(120, 560)
        if math.hypot(x - 470, y - 380) > 230:
            continue
        c = random.choice(["#ff5b5b", "#2e9df7", "#ffd23f", "#ffffff", "#b05cff"])
        a = random.uniform(0, math.pi)
        g.line(x, y, x + 18 * math.cos(a), y + 18 * math.sin(a), c, 8)
    # cherry on top
    g.polyline(smooth([(520, 60), (540, 30), (580, 20)], closed=False), "#4f7a28", 8)
    g.ellipse(515, 100, 45, fill="#d9142b", outline=OUT, width=OW)
    g.ellipse(500, 85, 12, 8, fill="#ff9aa5")
    face(g, 470, 700, 120, mouth="open")


def eten4(g):
    h = g.height_units
    backdrop(g, sky="#e9ffd6")
    tablecloth(g, h * 0.82)
    # carrots
    for x, a in ((280, -25), (380, -10)):
        s, c = math.sin(math.radians(a)), math.cos(math.radians(a))
        tip = (x + 330 * s, 380 + 330 * c)
        g.polygon([(x - 45 * c, 380 + 45 * s), (x + 45 * c, 380 - 45 * s), tip], fill="#ff8a1f", outline=OUT, width=OW)
        for k in (0.3, 0.5, 0.7):
            px, py = x + 330 * s * k, 380 + 330 * c * k
            g.line(px - 25 * c * (1 - k), py + 25 * s * (1 - k), px, py, shade("#ff8a1f", 0.7), 5)
        for d in (-25, 0, 25):
            g.polygon([(x, 380), (x + d * 1.5 - 15, 260), (x + d * 1.5 + 15, 265)], fill="#4cbb47", outline=OUT, width=OW * 0.6)
    # broccoli
    bx, by = 660, 420
    g.polygon([(bx - 40, by), (bx - 60, by + 200), (bx + 60, by + 200), (bx + 40, by)], fill="#8fd14f", outline=OUT, width=OW)
    blob(g, [(bx - 90, by - 10, 70), (bx, by - 70, 85), (bx + 90, by - 10, 70), (bx - 40, by + 20, 60), (bx + 50, by + 20, 60)], "#2f9e44")
    for dx, dy in ((-80, -30), (0, -90), (70, -40), (20, -20), (-30, -60)):
        g.ellipse(bx + dx, by + dy, 18, fill="#4cc45a")
    # tomato
    tx, ty = 470, 590
    g.polygon(smooth([(tx - 110, ty), (tx - 60, ty - 80), (tx, ty - 70), (tx + 60, ty - 80), (tx + 110, ty), (tx + 80, ty + 90), (tx - 80, ty + 90)],
                     steps=8), fill="#ff3b30", outline=OUT, width=OW)
    g.polygon(star(tx, ty - 70, 50, 16, n=5), fill="#3fa34d", outline=OUT, width=OW * 0.6)
    g.ellipse(tx - 50, ty - 20, 25, 16, fill="#ff9a93")
    # the basket
    bt, bb = 640, 930
    basket = [(120, bt), (880, bt), (800, bb), (200, bb)]
    g.polygon(basket, fill="#d99a4e", outline=OUT, width=OW)
    g.polygon(basket, fill="#8a5a22", hatch=HS_CROSS)
    g.polygon(basket, fill=None, outline=OUT, width=OW)
    g.roundrect(100, bt - 30, 900, bt + 30, 25, fill="#b87333", outline=OUT, width=OW)
    for x in range(150, 880, 80):
        g.line(x, bt - 22, x + 40, bt + 22, "#e0a866", 8)
    face(g, 500, 790, 110, mouth="open")
    # a pea pod over the rim
    g.polygon(smooth([(740, 600), (860, 540), (900, 560), (780, 640)], steps=6), fill="#7ed957", outline=OUT, width=OW)
    for k in range(3):
        g.ellipse(780 + k * 35, 595 - k * 16, 16, fill="#4cbb47", outline=OUT, width=OW * 0.5)


def waves(g, y, colour, amp=20, n=8, bottom=None):
    h = g.height_units
    bottom = h - 14 if bottom is None else bottom
    top = [(i * 1000 / (2 * n), y + (amp if i % 2 else -amp)) for i in range(2 * n + 1)]
    g.polygon(smooth(top, closed=False, steps=5) + bottom_edge(g), fill=colour, outline=OUT, width=OW)


def vakantie1(g):
    h = g.height_units
    backdrop(g, sky="#8fd8ff")
    sun(g, 780, 200, 95)
    cloud(g, 260, 170, 60)
    waves(g, h * 0.42, "#2e86de", amp=16)
    waves(g, h * 0.5, "#48b1f0", amp=14)
    # sand
    g.polygon(smooth([(0, h * 0.62), (300, h * 0.58), (650, h * 0.63), (1000, h * 0.6)], closed=False)
              + bottom_edge(g), fill="#ffd98a", outline=OUT, width=OW)
    for x, y in ((150, h * 0.75), (420, h * 0.9), (840, h * 0.93), (640, h * 0.72)):
        g.ellipse(x, y, 7, fill="#e8b55c")
    # parasol
    px, py = 300, h * 0.44
    g.line(px + 60, py, px + 110, h * 0.82, "#ffffff", 18)
    g.line(px + 60, py, px + 110, h * 0.82, OUT, 4)
    cols = ["#e8322e", "#ffffff", "#ffd23f", "#ffffff", "#2e9df7", "#ffffff"]
    for i in range(6):
        g.pie(px + 60, py + 40, 260, 170, 10 + i * 26.7, 10 + (i + 1) * 26.7, fill=cols[i], outline=OUT, width=OW)
    g.ellipse(px + 60, py - 130, 16, fill="#ffd23f", outline=OUT, width=OW * 0.6)
    # sandcastle
    cx, base = 700, h * 0.86
    g.rect(cx - 150, base - 170, cx + 150, base, fill="#f2c165", outline=OUT, width=OW)
    for tx in (cx - 150, cx + 70):
        g.rect(tx, base - 300, tx + 80, base - 170, fill="#f2c165", outline=OUT, width=OW)
        for k in range(3):
            g.rect(tx + k * 30, base - 330, tx + k * 30 + 20, base - 300, fill="#f2c165", outline=OUT, width=OW * 0.7)
    g.chord(cx, base, 50, 80, 0, 180, fill="#8b5a2b", outline=OUT, width=OW)
    g.line(cx + 110, base - 330, cx + 110, base - 450, OUT, 6)
    g.polygon([(cx + 110, base - 450), (cx + 200, base - 420), (cx + 110, base - 390)], fill="#e8322e", outline=OUT, width=OW * 0.7)
    for x, y in ((cx - 100, base - 100), (cx + 60, base - 60), (cx - 20, base - 130)):
        g.ellipse(x, y, 10, fill="#e0a84a")
    # bucket and spade
    bx, by = 180, h * 0.88
    g.polygon([(bx - 80, by - 120), (bx + 80, by - 120), (bx + 60, by), (bx - 60, by)], fill="#ff4f8b", outline=OUT, width=OW)
    g.ellipse(bx, by - 120, 80, 18, fill="#c72f6a", outline=OUT, width=OW)
    g.arc(bx, by - 120, 80, 90, 0, 180, OUT, 6)
    g.line(bx + 120, by - 180, bx + 160, by - 20, "#8b5a2b", 12)
    g.polygon([(bx + 140, by - 40), (bx + 190, by - 50), (bx + 200, by + 30), (bx + 160, by + 40)], fill="#4cbb47", outline=OUT, width=OW)
    # starfish and a shell
    g.polygon(smooth(star(480, h * 0.92, 60, 26), steps=3), fill="#ff7b54", outline=OUT, width=OW)
    g.ellipse(470, h * 0.915, 6, fill="#ffd0b5")
    g.pie(880, h * 0.78, 55, 45, 0, 180, fill="#ffc2e0", outline=OUT, width=OW)
    for a in (30, 60, 90, 120, 150):
        g.line(880, h * 0.78, 880 + 50 * math.cos(math.radians(a)), h * 0.78 - 40 * math.sin(math.radians(a)), OUT, 3)
    for x, y in ((420, 140), (520, 200)):
        g.arc(x - 20, y, 22, 14, 20, 160, OUT, 6)
        g.arc(x + 20, y, 22, 14, 20, 160, OUT, 6)


def vakantie2(g):
    h = g.height_units
    backdrop(g, sky="#a8e0ff", ground="#7ccf4f", ground_y=h * 0.62)
    sun(g, 820, 170, 80)
    cloud(g, 250, 160, 55)
    # mountains with snow
    for x, top, w, c in ((300, h * 0.28, 380, "#8e9fd6"), (700, h * 0.22, 420, "#7a8cc9")):
        g.polygon([(x - w, h * 0.64), (x, top), (x + w, h * 0.64)], fill=c, outline=OUT, width=OW)
        s = (h * 0.64 - top) * 0.28
        g.polygon([(x - w * s / (h * 0.64 - top), top + s), (x, top), (x + w * s / (h * 0.64 - top), top + s),
                   (x + 30, top + s * 0.7), (x, top + s * 1.1), (x - 40, top + s * 0.75)], fill="#ffffff", outline=OUT, width=OW * 0.8)
    g.polygon(smooth([(0, h * 0.6), (300, h * 0.57), (700, h * 0.62), (1000, h * 0.58)], closed=False)
              + bottom_edge(g), fill="#7ccf4f", outline=OUT, width=OW)
    # pine trees
    for x, base, s in ((110, h * 0.72, 1.0), (900, h * 0.7, 1.1), (820, h * 0.76, 0.8)):
        g.rect(x - 18 * s, base - 30 * s, x + 18 * s, base + 30 * s, fill="#8b5a2b", outline=OUT, width=OW)
        for k in range(3):
            y = base - 40 * s - k * 90 * s
            g.polygon([(x - (110 - 25 * k) * s, y), (x, y - 150 * s), (x + (110 - 25 * k) * s, y)], fill="#2f9e44", outline=OUT, width=OW)
    # the tent
    tx, tb = 470, h * 0.83
    g.polygon([(tx - 300, tb), (tx, tb - 380), (tx + 300, tb)], fill="#ff8a1f", outline=OUT, width=OW)
    g.polygon([(tx, tb - 380), (tx + 300, tb), (tx + 390, tb - 30), (tx + 110, tb - 400)], fill="#e06c00", outline=OUT, width=OW)
    g.polygon([(tx, tb - 300), (tx - 120, tb), (tx + 120, tb)], fill="#5a2d0c", outline=OUT, width=OW)
    g.polygon([(tx, tb - 300), (tx - 120, tb), (tx - 180, tb), (tx - 20, tb - 310)], fill="#ffd23f", outline=OUT, width=OW * 0.7)
    g.line(tx, tb - 380, tx, tb - 440, OUT, 8)
    g.polygon([(tx, tb - 440), (tx + 70, tb - 420), (tx, tb - 400)], fill="#2e9df7", outline=OUT, width=OW * 0.7)
    for px in (tx - 340, tx + 420):
        g.line(px, tb + 10, px + (60 if px < tx else -60), tb - 50, OUT, 4)
    # campfire
    fx, fy = 220, h * 0.92
    g.line(fx - 80, fy, fx + 80, fy - 30, "#8b5a2b", 26)
    g.line(fx - 80, fy - 30, fx + 80, fy, "#8b5a2b", 26)
    g.polygon(smooth([(fx, fy - 210), (fx + 60, fy - 90), (fx + 45, fy - 20), (fx - 45, fy - 20), (fx - 60, fy - 90)], steps=6),
              fill="#ff5b1f", outline=OUT, width=OW)
    g.polygon(smooth([(fx, fy - 130), (fx + 30, fy - 60), (fx, fy - 30), (fx - 30, fy - 60)], steps=5), fill="#ffd23f")
    for x, y in ((610, 330), (660, 300)):
        g.arc(x - 18, y, 20, 12, 20, 160, OUT, 6)
        g.arc(x + 18, y, 20, 12, 20, 160, OUT, 6)
    flower(g, 760, h * 0.86, 28, "#ff5fa2")
    flower(g, 640, h * 0.93, 24, "#ffffff")


def vakantie3(g):
    h = g.height_units
    backdrop(g, sky="#bde9ff")
    sun(g, 200, 200, 85)
    cloud(g, 700, 160, 60)
    # island with lighthouse
    g.chord(830, h * 0.55, 180, 90, 0, 180, fill="#ffd98a", outline=OUT, width=OW)
    lx, lb = 830, h * 0.52
    g.polygon([(lx - 55, lb), (lx - 35, lb - 380), (lx + 35, lb - 380), (lx + 55, lb)], fill="#ffffff", outline=OUT, width=OW)
    for k in range(3):
        y0 = lb - 60 - k * 110
        g.polygon([(lx - 52 + k * 6, y0), (lx - 48 + k * 6, y0 - 50), (lx + 48 - k * 6, y0 - 50), (lx + 52 - k * 6, y0)], fill="#e8322e")
    g.rect(lx - 45, lb - 450, lx + 45, lb - 380, fill="#ffe14d", outline=OUT, width=OW)
    g.pie(lx, lb - 450, 55, 45, 0, 180, fill="#e8322e", outline=OUT, width=OW)
    g.polygon([(lx - 45, lb - 420), (lx - 170, lb - 470), (lx - 170, lb - 370)], fill="#fff7a8")
    g.rect(lx - 60, lb - 385, lx + 60, lb - 370, fill=OUT)
    # sea
    waves(g, h * 0.55, "#2e86de", amp=18, n=7)
    # the sailing boat
    bx, wl = 430, h * 0.72
    g.line(bx, wl - 30, bx, wl - 560, "#8b5a2b", 16)
    g.polygon([(bx + 12, wl - 550), (bx + 12, wl - 90), (bx + 290, wl - 90)], fill="#ffffff", outline=OUT, width=OW)
    g.polygon([(bx - 12, wl - 480), (bx - 12, wl - 100), (bx - 220, wl - 100)], fill="#ffd23f", outline=OUT, width=OW)
    g.polygon([(bx, wl - 560), (bx + 100, wl - 530), (bx, wl - 500)], fill="#e8322e", outline=OUT, width=OW * 0.7)
    g.line(bx + 12, wl - 320, bx + 160, wl - 320, "#2e9df7", 12)
    g.polygon(smooth([(bx - 320, wl - 80), (bx + 340, wl - 80), (bx + 260, wl + 40), (bx - 240, wl + 40)], steps=4),
              fill="#e8322e", outline=OUT, width=OW)
    g.rect(bx - 290, wl - 55, bx + 300, wl - 30, fill="#ffffff")
    for k in range(4):
        g.ellipse(bx - 180 + k * 120, wl, 20, fill="#b6e3ff", outline=OUT, width=OW * 0.6)
    waves(g, h * 0.76, "#48b1f0", amp=16, n=8)
    waves(g, h * 0.88, "#1f6fc2", amp=14, n=9)
    # a fish jumping and gulls
    g.polygon(smooth([(200, h * 0.82), (260, h * 0.79), (320, h * 0.82), (260, h * 0.85)], steps=5), fill="#ff9f1c", outline=OUT, width=OW)
    g.polygon([(200, h * 0.82), (160, h * 0.795), (165, h * 0.85)], fill="#ff9f1c", outline=OUT, width=OW)
    g.ellipse(295, h * 0.815, 7, fill=OUT)
    for x, y in ((560, 330), (620, 380), (330, 420)):
        g.arc(x - 20, y, 22, 14, 20, 160, OUT, 6)
        g.arc(x + 20, y, 22, 14, 20, 160, OUT, 6)
    # a suitcase on the shore, full of stickers
    sx, sy = 760, h * 0.9
    g.roundrect(sx - 150, sy - 170, sx + 150, sy + 20, 30, fill="#b05cff", outline=OUT, width=OW)
    g.roundrect(sx - 50, sy - 215, sx + 50, sy - 165, 20, fill=None, outline=OUT, width=14)
    g.line(sx - 90, sy - 170, sx - 90, sy + 20, "#7a3cc2", 14)
    g.line(sx + 90, sy - 170, sx + 90, sy + 20, "#7a3cc2", 14)
    g.ellipse(sx - 25, sy - 80, 38, fill="#ffd23f", outline=OUT, width=OW * 0.6)
    g.polygon(star(sx + 40, sy - 40, 34, 15), fill="#ff4f8b", outline=OUT, width=OW * 0.6)


PICTURES = {
    # name: (drawing, control width, height in twips)
    "kind1": (kind1, 7815, 7215), "kind2": (kind2, 7095, 7335), "kind3": (kind3, 7575, 7455), "kind4": (kind4, 6975, 7095),
    "circus1": (circus1, 4935, 8055), "circus2": (circus2, 4935, 8055), "circus3": (circus3, 4935, 8055),
    "eten1": (eten1, 6735, 7455), "eten2": (eten2, 6735, 7215), "eten3": (eten3, 6735, 7215), "eten4": (eten4, 6735, 7215),
    "vakantie1": (vakantie1, 5415, 7215), "vakantie2": (vakantie2, 5655, 7335), "vakantie3": (vakantie3, 5535, 7215),
}


def main():
    root = os.path.join(os.path.dirname(__file__), "..", "..")
    out = os.path.join(root, "data", "Beeld")
    os.makedirs(out, exist_ok=True)
    only = set(sys.argv[1:])
    for name, (draw, w, h) in PICTURES.items():
        if only and name not in only:
            continue
        g = Wmf(w, h, scene=textzones.layout(name + ".wmf"))
        draw(g)
        finish(g)
        g.save(os.path.join(out, name + ".wmf"))
        print(name, len(g.records), "records")


if __name__ == "__main__":
    main()
