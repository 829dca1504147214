"""Pictures compiled into the program: icons, gradient, logo, arrows, eyes."""
import os

from PIL import Image

import art
import gif
from art import OUTLINE, TOOLBAR, Sketch, emoji, paste

ICON = 42


def _icon_from_emoji(text, fit=38):
    c = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    paste(c, emoji(text, fit=(fit, fit)), centre=(ICON / 2, ICON / 2))
    return c


def _arrow(sk, x0, y, x1, colour, shaft=5.0, head=9.0, width=1.4):
    """A fat horizontal arrow from x0 to the tip at x1 (x1 < x0 points left)."""
    d = 1 if x1 > x0 else -1
    hx = x1 - d * head * 1.1
    pts = [(x0, y - shaft / 2), (hx, y - shaft / 2), (hx, y - head), (x1, y),
           (hx, y + head), (hx, y + shaft / 2), (x0, y + shaft / 2)]
    sk.poly(pts, colour, width=width)


def balloon(fill, mark):
    sk = Sketch(ICON, ICON)
    sk.poly([(12, 28), (8, 39), (21, 31)], fill, width=1.6)
    sk.ellipse((2, 3, 40, 33), fill, width=1.6)
    sk.ellipse((9, 7, 20, 13), art.lighten(fill, 0.5), outline=None, width=0)
    sk.ellipse((9, 7, 20, 13), art.lighten(fill, 0.5), outline=None, width=0)
    sk.text((21, 18.5), "?", 24, mark, stroke=1.2)
    return sk.image()


def deur_uit():
    """Door with an arrow going out: leave the program."""
    c = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    paste(c, emoji("\U0001F6AA", fit=(30, 38)), centre=(15, 21))
    sk = Sketch(ICON, ICON)
    _arrow(sk, 20, 24, 41, (230, 40, 40), shaft=6, head=8)
    paste(c, sk.image(), topleft=(0, 0))
    return c


def terug_menu():
    """Open door with a green arrow pointing into it: back to the menu."""
    sk = Sketch(ICON, ICON)
    sk.rect((14, 3, 38, 40), (120, 70, 40), width=1.5)          # frame
    sk.rect((17, 6, 35, 40), (40, 30, 50), outline=None, width=0)  # dark room
    sk.poly([(35, 6), (41, 2), (41, 41), (35, 40)], (205, 130, 70), width=1.4)  # open leaf
    sk.ellipse((37, 21, 39.5, 23.5), (250, 210, 60), width=0.8)
    sk.line([(1, 40.5), (41, 40.5)], OUTLINE, 1.5)
    _arrow(sk, 1, 24, 30, (40, 200, 60), shaft=7, head=9)
    return sk.image()


def verder():
    """Next exercise: a hand pointing right over two arrow heads."""
    c = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    sk = Sketch(ICON, ICON)
    for x in (5, 20):
        sk.poly([(x, 22), (x + 16, 31.5), (x, 41)], (255, 150, 20), width=1.4)
    paste(c, sk.image(), topleft=(0, 0))
    paste(c, emoji("\U0001F449", fit=(34, 24)), centre=(ICON / 2, 12))
    return c


def detective(crossed):
    """The peek icon: a detective in a cyan hat and coat with dark glasses on a
    grey bevelled square; the spent one is crossed out in red."""
    sk = Sketch(ICON, ICON)
    sk.rect((0.5, 0.5, 41.5, 41.5), (192, 192, 192), outline=(90, 90, 90), width=1)
    sk.line([(1.5, 40), (1.5, 1.5), (40, 1.5)], (250, 250, 250), 2)
    sk.line([(2, 40.5), (40.5, 40.5), (40.5, 2)], (120, 120, 120), 2)
    c = sk.image()
    fig = emoji("\U0001F575\uFE0F")
    fig = art.tint(fig, (0.0, 0.0, 1.0, 0.36), 0.52)        # hat
    fig = art.tint(fig, (0.0, 0.74, 0.8, 1.0), 0.52)        # coat
    fs = Sketch(fig.width // 4, fig.height // 4)
    w, h = fs.w, fs.h
    fs.ellipse((0.15 * w, 0.38 * h, 0.36 * w, 0.52 * h), (20, 20, 30), width=0)
    fs.ellipse((0.41 * w, 0.36 * h, 0.62 * w, 0.50 * h), (20, 20, 30), width=0)
    fs.line([(0.34 * w, 0.43 * h), (0.43 * w, 0.42 * h)], (20, 20, 30), 0.8)
    fig.alpha_composite(fs.image().resize(fig.size, Image.LANCZOS))
    fig = fig.resize((34, 34), Image.LANCZOS)
    paste(c, fig, centre=(21, 21))
    if crossed:
        x = Sketch(ICON, ICON)
        x.line([(6, 6), (36, 36)], (230, 0, 0), 5)
        x.line([(36, 6), (6, 36)], (230, 0, 0), 5)
        paste(c, x.image(), topleft=(0, 0))
    return c


def pijl(up):
    """Exercise 1's wheel arrows: a blue triangle on a grey button face."""
    n = 22
    sk = Sketch(n, n)
    sk.rect((0, 0, n, n), (200, 200, 200), outline=None, width=0)
    sk.line([(0.7, n - 1), (0.7, 0.7), (n - 1, 0.7)], (255, 255, 255), 1.4)
    sk.line([(1, n - 0.7), (n - 0.7, n - 0.7), (n - 0.7, 1)], (110, 110, 110), 1.4)
    if up:
        pts = [(11, 4), (18.5, 16.5), (3.5, 16.5)]
    else:
        pts = [(3.5, 5.5), (18.5, 5.5), (11, 18)]
    sk.poly(pts, (30, 80, 230), outline=(10, 30, 120), width=1.1)
    return sk.image().convert("RGB")


def goed():
    c = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    sk = Sketch(32, 32)
    sk.ellipse((1, 1, 31, 31), (40, 190, 60), outline=(20, 110, 30), width=1.5)
    sk.line([(8, 16.5), (14, 22.5), (24.5, 9.5)], (255, 255, 255), 4.2)
    paste(c, sk.image(), topleft=(0, 0))
    return c


def fout():
    sk = Sketch(32, 32)
    sk.ellipse((1, 1, 31, 31), (235, 45, 40), outline=(140, 20, 20), width=1.5)
    sk.line([(10, 10), (22, 22)], (255, 255, 255), 4.2)
    sk.line([(22, 10), (10, 22)], (255, 255, 255), 4.2)
    return sk.image()


def verloop():
    w, h = art.GRADIENT_W, art.GRADIENT_H
    # One palette entry per step of the gradient; rows map straight onto them.
    pal = [art.gradient_colour(i * (h - 1) / 255) for i in range(256)]
    idx = bytearray()
    for y in range(h):
        # A light ordered dither between neighbouring steps hides the bands.
        f = y * 255 / (h - 1)
        lo = int(f)
        frac = f - lo
        for x in range(w):
            thr = ((x + 2 * y) % 4) / 4 + 0.125
            idx.append(min(255, lo + (1 if frac > thr else 0)))
    return w, h, pal, bytes(idx)


# --------------------------------------------------------------------- eyes
EYE_W, EYE_H = 97, 49
RED = (255, 0, 0)
# Eye openings inside the 97 x 49 picture (box per eye).
EYES = [(6, 4, 46, 45), (51, 4, 91, 45)]


def oogbollen():
    sk = Sketch(EYE_W, EYE_H, RED + (255,))
    for box in EYES:
        sk.ellipse(box, (225, 225, 228), outline=(90, 90, 100), width=1.2)
        x0, y0, x1, y1 = box
        sk.ellipse((x0 + 5, y0 + 4, x0 + 16, y0 + 12), (250, 250, 252), outline=None, width=0)
    return sk.image().convert("RGB")


def pupil():
    sk = Sketch(25, 25)
    sk.ellipse((2, 2, 23, 23), (55, 55, 62), outline=(20, 20, 25), width=1)
    sk.ellipse((6, 5.5, 11.5, 11), (245, 245, 250), outline=None, width=0)
    return sk.image()


def oogleden(step):
    """Lid frame 0 open .. 3 a thin slit: red lids, transparent inside the open eye."""
    close = [0.0, 0.42, 0.78, 0.93][step]
    S = Sketch.S
    from PIL import ImageDraw
    mask = Image.new("L", (EYE_W * S, EYE_H * S), 0)
    md = ImageDraw.Draw(mask)
    lines = Sketch(EYE_W, EYE_H)
    for x0, y0, x1, y1 in EYES:
        h = y1 - y0
        top = y0 + h * close * 0.55
        bot = y1 - h * close * 0.45
        md.ellipse([x0 * S, y0 * S, x1 * S, y1 * S], fill=255)
        if close:
            md.rectangle([0, 0, EYE_W * S, top * S], fill=0)
            md.rectangle([0, bot * S, EYE_W * S, EYE_H * S], fill=0)
            lines.line([(x0 + 3, top), (x1 - 3, top)], (130, 0, 0), 1.6)
        lines.ellipse((x0, y0, x1, y1), (0, 0, 0, 0), outline=(140, 0, 0), width=1.3)
        # Re-open the other eye's area for the next pass.
        md.rectangle([0, 0, 0, 0], fill=0)
    lid = Image.new("RGBA", (EYE_W, EYE_H), RED + (255,))
    lid.alpha_composite(lines.image())
    open_mask = mask.resize((EYE_W, EYE_H), Image.LANCZOS)
    lid.putalpha(Image.eval(open_mask, lambda v: 0 if v >= 128 else 255))
    return lid


# ---------------------------------------------------------------- logo, icon
def logo():
    """The maker's logo: LUMAVO, the name the windows give the maker."""
    w, h = 216, 146
    sk = Sketch(w, h)
    sk.rect((2, 2, w - 2, h - 2), (255, 250, 225), outline=(60, 90, 170), width=3, radius=18)
    # A bouncing ball with three colours and a motion trail.
    for i, col in enumerate(((200, 230, 255), (160, 210, 255), (120, 190, 255))):
        sk.ellipse((20 + i * 14, 52 - i * 7, 34 + i * 14, 66 - i * 7), col,
                   outline=None, width=0)
    sk.pieslice((70, 12, 130, 72), 180, 300, (255, 80, 70), width=0)
    sk.pieslice((70, 12, 130, 72), 300, 60, (255, 200, 40), width=0)
    sk.pieslice((70, 12, 130, 72), 60, 180, (60, 170, 255), width=0)
    sk.ellipse((70, 12, 130, 72), (0, 0, 0, 0), outline=OUTLINE, width=2.4)
    sk.ellipse((82, 20, 96, 30), (255, 255, 255, 200), outline=None, width=0)
    # Stars around.
    for cx, cy, r in ((150, 24, 7), (168, 48, 5), (180, 20, 4)):
        pts = []
        import math
        for k in range(10):
            rr = r if k % 2 == 0 else r * 0.45
            ang = -math.pi / 2 + k * math.pi / 5
            pts.append((cx + rr * math.cos(ang), cy + rr * math.sin(ang)))
        sk.poly(pts, (255, 210, 40), width=1)
    sk.text((w / 2, 98), "LUMAVO", 34, (230, 60, 60), font=art.ROUND_BOLD, stroke=1.6,
            stroke_fill=(120, 20, 20))
    sk.text((w / 2, 128), "leerstudio", 17, (50, 90, 180), font=art.ROUND_BOLD)
    return sk.image()


def program_icon(n):
    """A wagging ball: the program's mark."""
    sk = Sketch(n, n)
    s = n / 64
    sk.line([(44 * s, 46 * s), (54 * s, 52 * s), (60 * s, 44 * s)], (120, 70, 30), 5 * s)
    sk.line([(50 * s, 56 * s), (58 * s, 60 * s)], (120, 70, 30, 140), 2 * s)
    box = (4 * s, 4 * s, 52 * s, 52 * s)
    sk.pieslice(box, 180, 300, (255, 80, 70), width=0)
    sk.pieslice(box, 300, 60, (255, 200, 40), width=0)
    sk.pieslice(box, 60, 180, (60, 170, 255), width=0)
    sk.ellipse(box, (0, 0, 0, 0), outline=OUTLINE, width=max(1.0, 3 * s))
    sk.ellipse((16 * s, 16 * s, 22 * s, 24 * s), (30, 30, 40), outline=None, width=0)
    sk.ellipse((32 * s, 16 * s, 38 * s, 24 * s), (30, 30, 40), outline=None, width=0)
    sk.line([(17 * s, 34 * s), (27 * s, 41 * s), (38 * s, 34 * s)], (30, 30, 40), 2.6 * s)
    return sk.image()


def write_ico(path, images):
    """ICO with the images in the order given (readers that take one image take
    the first): 32-bit BMP entries, PNG for 256 x 256."""
    import io
    import struct
    blobs = []
    for im in images:
        w, h = im.size
        if w >= 256:
            buf = io.BytesIO()
            im.save(buf, "PNG")
            blobs.append(buf.getvalue())
            continue
        hdr = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, 0, 0, 0, 0, 0)
        rgba = im.convert("RGBA")
        px = rgba.load()
        pixels = bytearray()
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = px[x, y]
                pixels += bytes((b, g, r, a))
        stride = ((w + 31) // 32) * 4
        mask = bytearray()
        for y in range(h - 1, -1, -1):
            row = bytearray(stride)
            for x in range(w):
                if px[x, y][3] < 128:
                    row[x // 8] |= 0x80 >> (x % 8)
            mask += row
        blobs.append(hdr + bytes(pixels) + bytes(mask))
    out = bytearray(struct.pack("<HHH", 0, 1, len(images)))
    offset = 6 + 16 * len(images)
    for im, blob in zip(images, blobs):
        w, h = im.size
        out += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(path, "wb") as fh:
        fh.write(out)
    return bytes(out)


def make(root):
    out = os.path.join(root, "resources")
    os.makedirs(out, exist_ok=True)
    made = {}

    def still(name, img, transparent=True, matte=TOOLBAR):
        made[name] = gif.save_still(os.path.join(out, name), img, transparent=transparent,
                                    matte=matte)

    still("sleutel.gif", _icon_from_emoji("\U0001F511"))
    still("muzieknoten.gif", _icon_from_emoji("\U0001F3B6"))
    still("luidspreker.gif", _icon_from_emoji("\U0001F50A"))
    still("deur.gif", deur_uit())
    menu_matte = art.gradient_colour(520)
    still("ballon_geel.gif", balloon((255, 225, 30), (20, 60, 230)), matte=menu_matte)
    still("ballon_rood.gif", balloon((235, 30, 30), (255, 235, 0)), matte=menu_matte)
    still("help.gif", _icon_from_emoji("\U0001F4D6", fit=40))
    still("spieken.gif", detective(False), transparent=False)
    still("spieken_uit.gif", detective(True), transparent=False)
    still("instellen.gif", _icon_from_emoji("\U0001F6E0\uFE0F"))
    still("verder.gif", verder())
    still("terug_menu.gif", terug_menu())
    # The right/wrong picture sits on the window's pale gradient.
    pale = art.gradient_colour(390)
    still("goed.gif", goed(), matte=pale)
    still("fout.gif", fout(), matte=pale)
    still("pijl_op.gif", pijl(True), transparent=False)
    still("pijl_neer.gif", pijl(False), transparent=False)
    w, h, pal, idx = verloop()
    made["verloop.gif"] = gif.save_indexed(os.path.join(out, "verloop.gif"), w, h, pal, idx)
    still("logo.gif", logo(), matte=(224, 224, 224))

    # Eyes: the eyeball picture is red where the picture box shows through.
    ball = oogbollen()
    pal, idx, _ = gif.quantize_frames([ball.convert("RGBA")], colours=255)
    pal = [p for p in pal if p != RED]
    red_index = len(pal)
    pal.append(RED)
    flat = Image.new("P", ball.size)
    pimg = Image.new("P", (1, 1))
    pimg.putpalette([v for p in pal for v in p] + [0, 0, 0] * (256 - len(pal)))
    flat = ball.quantize(palette=pimg, dither=Image.Dither.NONE)
    raw = bytearray(flat.tobytes())
    px = ball.load()
    for i in range(len(raw)):
        x, y = i % ball.width, i // ball.width
        if px[x, y] == RED:
            raw[i] = red_index
        elif raw[i] == red_index:
            raw[i] = 0
    made["oogbollen.gif"] = gif.save_indexed(os.path.join(out, "oogbollen.gif"), ball.width,
                                             ball.height, pal, bytes(raw), transparent=red_index)
    still("pupil.gif", pupil(), matte=(225, 225, 228))
    for k in range(4):
        still("oogleden%d.gif" % k, oogleden(k), matte=RED)

    made["kwispelbol.ico"] = write_ico(os.path.join(out, "kwispelbol.ico"),
                                       [program_icon(n) for n in (48, 32, 24, 16, 256)])
    return made
