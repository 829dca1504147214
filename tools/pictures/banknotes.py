"""The banknote animations of exercise 2 (data/Beeld2): stylised play money
that waves while a sparkle crosses it. Not a copy of any real banknote."""
import math
import os

import numpy as np
from PIL import Image

import art
import gif
from art import Sketch, emoji

W, H = 233, 135      # the picture's place: 3495 x 2025 twips
TOP_PX = 112         # its top on the window (1680 twips), for the gradient behind it

# value: (main colour, number of frames, first frame's delay, other delays) in 1/100 s
NOTES = {
    5: ((120, 170, 160), 6, 40, 12),
    10: ((235, 90, 90), 6, 40, 12),
    20: ((80, 140, 235), 6, 40, 12),
    50: ((250, 150, 50), 8, 40, 10),
    100: ((80, 190, 100), 8, 40, 10),
    200: ((235, 200, 60), 8, 40, 10),
}


def delays(value):
    _, n, first, rest = NOTES[value]
    return [first] + [rest] * (n - 1)


def _flat_note(value, colour):
    sk = Sketch(W, H)
    dark = art.darken(colour, 0.45)
    light = art.lighten(colour, 0.42)
    x0, y0, x1, y1 = 14, 22, 219, 113
    sk.rect((x0, y0, x1, y1), light, outline=dark, width=2.2, radius=9)
    sk.rect((x0 + 6, y0 + 6, x1 - 6, y1 - 6), None, outline=colour, width=1.6, radius=6)
    # Wavy guilloche lines across the note.
    for k in range(5):
        pts = [(x, 40 + k * 12 + 3 * math.sin(x / 9 + k)) for x in range(x0 + 10, x1 - 9, 3)]
        sk.line(pts, art.lighten(colour, 0.25), 1.0)
    # A medallion with a smiling star on the left.
    cx, cy, r = 62, 67, 30
    sk.ellipse((cx - r, cy - r, cx + r, cy + r), art.lighten(colour, 0.8), outline=dark, width=2)
    pts = []
    for i in range(10):
        rr = 22 if i % 2 == 0 else 10
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    sk.poly(pts, (255, 215, 40), outline=(170, 110, 0), width=1.4)
    sk.ellipse((cx - 6, cy - 4, cx - 3, cy), (60, 40, 0), outline=None, width=0)
    sk.ellipse((cx + 3, cy - 4, cx + 6, cy), (60, 40, 0), outline=None, width=0)
    sk.d.arc([(cx - 6) * 4, (cy - 2) * 4, (cx + 6) * 4, (cy + 6) * 4], 20, 160,
             fill=(60, 40, 0), width=5)
    # The value, big, and the word under it.
    size = 44 if value < 100 else 36
    sk.text((158, 60), str(value), size, (255, 255, 255), font=art.ROUND_BOLD, stroke=2.4,
            stroke_fill=dark)
    sk.text((158, 96), "EURO", 15, dark, font=art.ROUND_BOLD)
    sk.text((x0 + 16, y0 + 13), str(value), 9, dark, font=art.ROUND_BOLD)
    sk.text((x1 - 16, y1 - 12), str(value), 9, dark, font=art.ROUND_BOLD)
    return sk.im  # the four-times-larger drawing


def _wave(big, phase, amp):
    """Bends the note like paper in the wind: each column moves up or down and
    is shaded by its slope."""
    a = np.asarray(big).astype(np.float32)
    h, w = a.shape[:2]
    out = np.zeros_like(a)
    for x in range(w):
        t = 2 * math.pi * x / w * 1.2 + phase
        dy = int(round(amp * math.sin(t)))
        slope = math.cos(t)
        col = a[:, x, :].copy()
        col[:, :3] *= 1.0 + 0.10 * slope
        if dy > 0:
            out[dy:, x, :] = col[:h - dy]
        elif dy < 0:
            out[:h + dy, x, :] = col[-dy:]
        else:
            out[:, x, :] = col
    return Image.fromarray(np.clip(out, 0, 255).astype(np.uint8), "RGBA")


def frames(value):
    colour, n, _, _ = NOTES[value]
    big = _flat_note(value, colour)
    bg = Image.new("RGBA", (W, H))
    for y in range(H):
        c = art.gradient_colour(TOP_PX + y)
        bg.paste(c + (255,), (0, y, W, y + 1))
    spark = emoji("\u2728", height=26)
    out = []
    for k in range(n):
        phase = 2 * math.pi * k / n
        note = _wave(big, phase, amp=4 * 4).resize((W, H), Image.LANCZOS)
        img = bg.copy()
        img.alpha_composite(note)
        # The sparkle travels along the note from left to right.
        sx = 30 + (W - 60) * k / max(1, n - 1)
        sy = 34 + 10 * math.sin(phase)
        art.paste(img, spark, centre=(sx, sy))
        out.append(img)
    return out


def make(root):
    out = os.path.join(root, "data", "Beeld2")
    os.makedirs(out, exist_ok=True)
    made = {}
    for value in NOTES:
        name = "%deuro.gif" % value
        made[name] = gif.save_animation(os.path.join(out, name), frames(value), delays(value))
    return made
