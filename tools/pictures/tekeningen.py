"""Question pictures drawn here where an emoji would show another word
(two socks, an egg in the pan, a rooster, a few keys, a racket), and pictures of
several things for a plural. Each gives a 168 x 168 RGBA image."""
import math
import random

from PIL import Image

from art import OUTLINE, Sketch, emoji, paste

SIZE = 168


def sok():
    """One striped sock, the toe to the right."""
    sk = Sketch(SIZE, SIZE)
    red, white, dark = (225, 60, 70), (250, 250, 250), (160, 30, 45)
    leg = [(50, 14), (104, 14), (104, 104), (140, 112), (154, 130), (146, 150), (120, 156),
           (70, 156), (50, 146), (42, 126), (50, 104)]
    sk.poly(leg, red, width=3)
    for y in (50, 70, 90):
        sk.rect((51.5, y, 102.5, y + 9), white, outline=None, width=0)
    sk.rect((46, 8, 108, 30), white, width=3, radius=5)             # cuff
    for x in (56, 68, 80, 92):
        sk.line([(x, 12), (x, 27)], (215, 215, 215), 2)
    sk.poly([(126, 109), (140, 112), (154, 130), (146, 150), (128, 155), (136, 132)], dark,
            outline=None, width=0)                                      # toe
    sk.poly([(44, 124), (50, 146), (70, 156), (84, 156), (66, 140), (58, 118)], dark,
            outline=None, width=0)                                      # heel
    sk.line(leg + leg[:1], OUTLINE, 3)
    return _crop_to(sk.image(), (SIZE, SIZE))


def pan():
    """An empty frying pan seen from a little above, the handle to the right."""
    sk = Sketch(SIZE, SIZE)
    sk.rect((104, 76, 164, 92), (60, 40, 30), width=2.5, radius=7)      # handle
    sk.ellipse((142, 80, 150, 88), (200, 200, 200), width=1)
    sk.ellipse((6, 52, 120, 120), (70, 72, 80), width=3)                # side
    sk.ellipse((6, 44, 120, 110), (95, 98, 108), width=3)               # rim
    sk.ellipse((16, 52, 110, 102), (45, 47, 55), width=1.5)             # inside
    sk.ellipse((30, 58, 66, 72), (85, 88, 98), outline=None, width=0)   # shine
    return _crop_to(sk.image(), (SIZE, SIZE))


def kip():
    """A brown hen: small comb, no big tail plumes."""
    sk = Sketch(SIZE, SIZE)
    brown, dark, red = (190, 120, 60), (140, 80, 35), (225, 40, 40)
    yellow = (245, 175, 40)
    for x in (70, 96):                                                  # legs
        sk.line([(x, 120), (x, 150)], yellow, 5)
        sk.line([(x - 10, 154), (x, 150), (x + 10, 154)], yellow, 4)
    sk.poly([(24, 84), (8, 46), (22, 54), (24, 34), (38, 58), (46, 50), (44, 80)], dark,
            width=2.5)                                                  # short tail
    sk.ellipse((16, 56, 130, 130), brown, width=3)                      # body
    sk.pieslice((40, 70, 104, 118), 0, 180, dark, width=2.5)            # wing
    sk.ellipse((92, 28, 142, 78), brown, width=3)                       # head
    sk.rect((90, 56, 122, 84), brown, outline=None, width=0)            # neck
    sk.ellipse((104, 18, 116, 32), red, width=2)                        # comb
    sk.ellipse((112, 16, 124, 30), red, width=2)
    sk.ellipse((120, 20, 130, 32), red, width=2)
    sk.poly([(140, 46), (158, 54), (140, 60)], yellow, width=2.5)        # beak
    sk.ellipse((132, 58, 142, 74), red, width=2)                        # wattle
    sk.ellipse((122, 38, 131, 47), (20, 20, 20), outline=None, width=0)  # eye
    sk.ellipse((124, 39.5, 127, 42.5), (255, 255, 255), outline=None, width=0)
    return _crop_to(sk.image(), (SIZE, SIZE))


def piano():
    """An upright piano: cabinet, music stand, a keyboard of white and black keys, pedals."""
    sk = Sketch(SIZE, SIZE)
    wood, dark = (120, 60, 30), (80, 38, 18)
    sk.rect((14, 10, 154, 96), wood, width=3, radius=4)                 # cabinet
    sk.rect((34, 22, 134, 48), (225, 225, 215), width=2)                # sheet music
    for y in (29, 35, 41):
        sk.line([(40, y), (128, y)], (90, 90, 90), 1)
    sk.rect((6, 92, 162, 104), dark, width=2.5, radius=2)              # key slip
    keys = 14
    x0, x1, top, bottom = 10, 158, 104, 128
    step = (x1 - x0) / keys
    sk.rect((x0, top, x1, bottom), (255, 255, 255), width=2.5)
    for k in range(1, keys):
        sk.line([(x0 + k * step, top), (x0 + k * step, bottom)], OUTLINE, 1.5)
    for k in range(keys - 1):
        if k % 7 in (2, 6):
            continue                                                    # E-F and B-C
        cx = x0 + (k + 1) * step
        sk.rect((cx - step * 0.3, top, cx + step * 0.3, top + 15), (20, 20, 20), outline=None,
                width=0)
    sk.rect((14, 128, 154, 150), wood, width=3)                         # lower panel
    sk.rect((14, 150, 26, 162), dark, width=2)                          # feet
    sk.rect((142, 150, 154, 162), dark, width=2)
    for x in (74, 90):
        sk.rect((x, 152, x + 8, 158), (230, 190, 60), width=1.5, radius=2)  # pedals
    return _crop_to(sk.image(), (SIZE, SIZE))


def domino():
    """One domino tile standing up, three and five pips."""
    sk = Sketch(SIZE, SIZE)
    sk.rect((44, 6, 124, 162), (252, 250, 240), width=3.5, radius=12)
    sk.line([(54, 84), (114, 84)], OUTLINE, 3)
    pip = 7
    for x, y in ((62, 24), (84, 45), (106, 66)):
        sk.ellipse((x - pip, y - pip, x + pip, y + pip), (20, 20, 20), outline=None, width=0)
    for x, y in ((62, 102), (106, 102), (84, 123), (62, 144), (106, 144)):
        sk.ellipse((x - pip, y - pip, x + pip, y + pip), (20, 20, 20), outline=None, width=0)
    return sk.image()


def tennisbal():
    """A tennis ball alone: the emoji of the sport adds a racket."""
    sk = Sketch(SIZE, SIZE)
    sk.ellipse((14, 14, 154, 154), (215, 235, 60), width=3)
    sk.d.arc(sk._b((-66, 30, 54, 138)), -50, 50, fill=(255, 255, 255), width=round(6 * sk.S))
    sk.d.arc(sk._b((114, 30, 234, 138)), 130, 230, fill=(255, 255, 255), width=round(6 * sk.S))
    sk.ellipse((14, 14, 154, 154), (0, 0, 0, 0), width=3)
    sk.ellipse((40, 34, 70, 52), (240, 250, 170), outline=None, width=0)  # shine
    return sk.image()


def drie(em):
    """Three of one emoji, for a plural word: two at the back, one in front."""
    def draw():
        c = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
        one = emoji(em, fit=(92, 92))
        paste(c, one, centre=(52, 54))
        paste(c, one, centre=(116, 54))
        paste(c, one, centre=(84, 114))
        return c
    draw.__name__ = "drie_" + "_".join("%x" % ord(ch) for ch in em)
    return draw


def _crop_to(im, size):
    """The drawing centred on a transparent canvas of the size, without empty borders."""
    box = im.getbbox()
    im = im.crop(box)
    c = Image.new("RGBA", size, (0, 0, 0, 0))
    paste(c, im, centre=(size[0] / 2, size[1] / 2))
    return c


def _turned(points, angle, centre):
    """The points turned by angle degrees (clockwise on screen) about centre."""
    a = math.radians(angle)
    cx, cy = centre
    return [(cx + (x - cx) * math.cos(a) - (y - cy) * math.sin(a),
             cy + (x - cx) * math.sin(a) + (y - cy) * math.cos(a)) for x, y in points]


def kleurpotlood():
    """A red coloured pencil: painted six-sided wood, sharpened to a red point,
    and the red line it has drawn (the emoji shows a wax crayon)."""
    sk = Sketch(SIZE, SIZE)
    red, dark, light = (215, 40, 45), (150, 20, 30), (245, 120, 115)
    sk.line([(18, 150), (40, 132), (58, 146), (80, 128), (100, 142)], red, 6)
    angle, c = -45, (84, 84)
    body = [(40, 72), (150, 72), (150, 96), (40, 96)]
    sk.poly(_turned(body, angle, c), red, width=3)
    sk.poly(_turned([(40, 72), (150, 72), (150, 79), (40, 79)], angle, c), light,
            outline=None, width=0)
    sk.poly(_turned([(40, 89), (150, 89), (150, 96), (40, 96)], angle, c), dark,
            outline=None, width=0)
    for y in (79, 89):
        sk.line(_turned([(40, y), (150, y)], angle, c), OUTLINE, 1.5)
    sk.poly(_turned([(40, 72), (40, 96), (6, 84)], angle, c), (240, 205, 150), width=3)
    sk.poly(_turned([(18, 78), (18, 90), (6, 84)], angle, c), red, width=2)
    sk.poly(_turned([(150, 72), (158, 74), (158, 94), (150, 96)], angle, c), (235, 190, 130),
            width=3)                                                    # cut end: bare wood
    sk.ellipse(_bbox(_turned([(154, 84)], angle, c)[0], 5), red, width=1.5)
    return _crop_to(sk.image(), (SIZE, SIZE))


def _bbox(p, r):
    return (p[0] - r, p[1] - r, p[0] + r, p[1] + r)


def boterham():
    """A slice of bread with chocolate sprinkles: the sandwich emoji reads as a toastie."""
    sk = Sketch(SIZE, SIZE)
    crust, crumb = (190, 120, 55), (250, 225, 170)
    outer = ([(18, 150), (18, 58)] + _arc(50, 54, 36, 30, 180, 270)
             + _arc(118, 54, 36, 30, 270, 360) + [(150, 58), (150, 150)])
    sk.poly(outer, crust, width=3)
    inner = ([(30, 140), (30, 62)] + _arc(52, 58, 24, 20, 180, 270)
             + _arc(116, 58, 24, 20, 270, 360) + [(138, 62), (138, 140)])
    sk.poly(inner, crumb, outline=None, width=0)
    rng = random.Random("boterham")
    browns = [(90, 50, 25), (60, 35, 20), (120, 70, 35)]
    for _ in range(150):
        x, y = rng.uniform(36, 132), rng.uniform(46, 134)
        if y < 62 and (abs(x - 84) < 12 or x < 40 or x > 128):
            continue
        a = rng.uniform(0, math.pi)
        dx, dy = 4 * math.cos(a), 4 * math.sin(a)
        sk.line([(x - dx, y - dy), (x + dx, y + dy)], rng.choice(browns), 2.5)
    return _crop_to(sk.image(), (SIZE, SIZE))


def _arc(cx, cy, rx, ry, a0, a1, n=10):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * k / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * k / n))) for k in range(n + 1)]


def mandarijn():
    """A small, flat mandarin with its leaves and two peeled segments beside it,
    so that it does not read as an orange."""
    sk = Sketch(SIZE, SIZE)
    peel, dark = (250, 130, 20), (215, 95, 10)
    sk.ellipse((8, 46, 118, 122), peel, width=3)                          # flattened fruit
    sk.ellipse((24, 58, 52, 72), (255, 190, 110), outline=None, width=0)  # shine
    rng = random.Random("mandarijn")
    for _ in range(18):
        x, y = rng.uniform(30, 104), rng.uniform(66, 112)
        sk.ellipse((x - 1.5, y - 1.5, x + 1.5, y + 1.5), dark, outline=None, width=0)
    sk.ellipse((56, 44, 70, 54), dark, outline=None, width=0)            # dimple at the stem
    sk.line([(63, 48), (66, 34)], (90, 70, 30), 3.5)
    sk.poly([(66, 36), (82, 18), (104, 16), (94, 32), (74, 40)], (60, 150, 50), width=2.5)
    sk.line([(70, 37), (96, 20)], (40, 110, 35), 1.5)
    sk.poly([(62, 38), (44, 22), (30, 26), (40, 38)], (70, 165, 60), width=2.5)
    flesh, vein = (255, 165, 50), (255, 225, 170)
    for cx, tilt in ((120, -18), (146, 10)):
        seg = _turned(_arc(cx, 130, 15, 34, 90, 450, n=24), tilt, (cx, 130))
        sk.poly(seg, flesh, width=2.5)
        sk.line(_turned([(cx, 100), (cx - 3, 130), (cx, 160)], tilt, (cx, 130)), vein, 2)
    return _crop_to(sk.image(), (SIZE, SIZE))


def duikboot():
    """A yellow submarine under water, with its tower, periscope and round windows."""
    sk = Sketch(SIZE, SIZE)
    yellow, dark = (250, 205, 40), (200, 150, 20)
    for x, y, r in ((30, 40, 6), (40, 24, 4), (26, 14, 3)):
        sk.ellipse((x - r, y - r, x + r, y + r), (200, 235, 255), outline=(90, 150, 210), width=1.5)
    sk.line([(98, 60), (98, 26), (116, 26)], (120, 120, 130), 5)          # periscope
    sk.rect((112, 20, 124, 32), (120, 120, 130), width=2, radius=2)
    sk.rect((76, 56, 118, 84), yellow, width=3, radius=8)                 # tower
    sk.poly([(8, 100), (8, 118), (20, 124), (20, 94)], dark, width=2.5)   # propeller
    sk.ellipse((16, 76, 164, 140), yellow, width=3)                       # hull
    sk.line([(36, 126), (146, 126)], dark, 2)
    for x in (58, 88, 118):
        sk.ellipse((x - 9, 99, x + 9, 117), (150, 210, 245), width=3)
        sk.ellipse((x - 5, 102, x - 1, 107), (255, 255, 255), outline=None, width=0)
    return _crop_to(sk.image(), (SIZE, SIZE))


def bloemkool():
    """A cauliflower: a bumpy cream head in green leaves."""
    sk = Sketch(SIZE, SIZE)
    green, dark = (95, 170, 70), (55, 120, 45)
    for pts in ([(84, 156), (28, 146), (4, 96), (10, 52), (50, 84)],
                [(84, 156), (140, 146), (164, 96), (158, 52), (118, 84)],
                [(84, 160), (40, 158), (26, 126), (66, 122)],
                [(84, 160), (128, 158), (142, 126), (102, 122)]):
        sk.poly(pts, green, width=2.5)
        sk.line([pts[0], pts[len(pts) // 2]], dark, 2)
    cream, shade = (250, 245, 220), (225, 215, 175)
    for x, y, r in ((84, 76, 30), (50, 88, 24), (118, 88, 24), (64, 60, 22), (104, 60, 22),
                    (84, 48, 20), (60, 106, 22), (108, 106, 22), (84, 104, 26)):
        sk.ellipse((x - r, y - r, x + r, y + r), cream, outline=shade, width=2.5)
    for x, y in ((72, 70), (96, 72), (84, 92), (58, 90), (110, 90), (84, 56), (70, 104),
                 (100, 106)):
        sk.ellipse((x - 4, y - 3, x + 4, y + 3), shade, outline=None, width=0)
    return _crop_to(sk.image(), (SIZE, SIZE))


def kaasschaaf():
    """A cheese slicer at work on a wedge of cheese: its wide blade rests on the
    cheese and the slice it cut, rolled up, comes out of its slot."""
    c = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    paste(c, emoji("\U0001F9C0", fit=(150, 104)), bottom=(90, 166))
    sk = Sketch(SIZE, SIZE)
    angle, centre, shift = -18, (84, 84), (6, 10)

    def turned(pts):
        return [(x + shift[0], y + shift[1]) for x, y in _turned(pts, angle, centre)]

    # Drawn lying along x, the handle to the left, then turned to rest on the cheese.
    sk.poly(turned([(4, 78), (58, 76), (58, 92), (4, 90)]), (150, 95, 50), width=3)   # handle
    sk.poly(turned([(58, 79), (76, 80), (76, 88), (58, 89)]), (150, 156, 168), width=2.5)
    blade = [(76, 70), (136, 54), (150, 62), (154, 84), (150, 106), (136, 114), (76, 98)]
    sk.poly(turned(blade), (205, 210, 222), width=3)
    sk.line(turned([(104, 64), (104, 104)]), (60, 64, 80), 3.5)                       # slot
    slice_, roll = (255, 232, 140), (215, 150, 40)
    sk.poly(turned([(104, 62), (104, 106), (96, 106), (96, 62)]), slice_, outline=roll,
            width=2)                                                          # the slice ...
    sk.poly(turned([(96, 58), (80, 58), (80, 110), (96, 110)]), slice_, outline=roll,
            width=2.5)                                                        # ... rolled up
    sk.line(turned([(84, 64), (84, 104)]), (240, 205, 100), 2)
    sk.ellipse(_bbox(turned([(88, 58)])[0], 8), slice_, outline=roll, width=2.5)  # its end
    end = turned([(88, 58)])[0]
    spiral = [(end[0] + r * math.cos(a), end[1] + r * math.sin(a))
              for a, r in ((k * 0.5, 0.6 * k / 2.6) for k in range(1, 24))]
    sk.line(spiral, roll, 1.5)
    paste(c, sk.image(), topleft=(0, 0))
    return _crop_to(c, (SIZE, SIZE))


def tuinbroek():
    """Blue dungarees: bib with a pocket, two straps with buttons, two legs."""
    sk = Sketch(SIZE, SIZE)
    denim, dark, stitch = (70, 120, 200), (45, 85, 160), (250, 200, 90)
    sk.line([(58, 56), (46, 8)], denim, 10)
    sk.line([(110, 56), (122, 8)], denim, 10)
    sk.line([(58, 56), (46, 8)], OUTLINE, 1.5)
    sk.line([(110, 56), (122, 8)], OUTLINE, 1.5)
    sk.poly([(34, 88), (134, 88), (140, 160), (92, 160), (84, 112), (76, 160), (28, 160)],
            denim, width=3)                                               # legs
    sk.rect((52, 40, 116, 92), denim, width=3, radius=4)                  # bib
    sk.rect((66, 52, 102, 78), dark, outline=stitch, width=1.5, radius=3)  # pocket
    sk.rect((30, 84, 138, 96), dark, width=2.5)                           # waistband
    for x in (58, 110):
        sk.ellipse((x - 6, 40, x + 6, 52), stitch, width=2)
    sk.line([(84, 98), (84, 112)], stitch, 1.5)
    return _crop_to(sk.image(), (SIZE, SIZE))


def samen(*delen):
    """Several emoji on one picture: (emoji, size, centre) each, back to front."""
    def draw():
        c = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
        for em, size, centre in delen:
            paste(c, emoji(em, fit=(size, size)), centre=centre)
        return c
    draw.__name__ = "samen_" + "_".join("%x" % ord(em[0]) for em, _, _ in delen)
    return draw


def paaseitjes():
    """A basket of painted eggs, for the Easter hare."""
    sk = Sketch(SIZE, SIZE)
    for x, y, col in ((60, 96, (240, 90, 120)), (84, 90, (90, 170, 240)),
                      (108, 96, (250, 210, 60)), (72, 102, (120, 200, 90)),
                      (98, 104, (200, 120, 230))):
        sk.ellipse((x - 11, y - 15, x + 11, y + 15), col, width=2)
        sk.line([(x - 10, y), (x - 5, y - 4), (x, y), (x + 5, y - 4), (x + 10, y)],
                (255, 255, 255), 2)
    sk.poly([(40, 104), (128, 104), (118, 150), (50, 150)], (200, 140, 70), width=3)
    for y in (116, 128, 140):
        sk.line([(44 + (y - 104) / 5, y), (124 - (y - 104) / 5, y)], (150, 95, 40), 2)
    sk.d.arc(sk._b((40, 40, 128, 170)), 180, 360, fill=OUTLINE, width=round(4 * sk.S))
    return sk.image()


def paashaas():
    """The Easter hare: a rabbit beside a basket of painted eggs."""
    c = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    paste(c, emoji("\U0001F407", fit=(110, 110)), centre=(54, 70))
    paste(c, paaseitjes(), centre=(104, 96))
    return _crop_to(c, (SIZE, SIZE))


def speeltuin():
    """A playground: a swing with a seat on two ropes, a slide, a sandpit with a bucket."""
    sk = Sketch(SIZE, SIZE)
    sk.rect((0, 128, 168, 168), (120, 190, 80), outline=None, width=0, radius=8)   # grass
    red, blue, yellow = (220, 60, 60), (70, 130, 220), (250, 200, 50)
    sk.line([(8, 140), (28, 30)], red, 6)                                # swing frame
    sk.line([(48, 140), (28, 30)], red, 6)
    sk.line([(58, 140), (78, 30)], red, 6)
    sk.line([(98, 140), (78, 30)], red, 6)
    sk.line([(24, 30), (82, 30)], red, 7)
    for x in (40, 66):                                                   # ropes
        sk.line([(x, 32), (x, 104)], (90, 70, 50), 2)
    sk.rect((34, 102, 72, 110), yellow, width=2, radius=2)               # seat
    sk.line([(140, 140), (140, 56)], blue, 5)                            # slide: ladder
    sk.line([(160, 140), (160, 56)], blue, 5)
    for y in range(70, 140, 14):
        sk.line([(140, y), (160, y)], blue, 3)
    sk.rect((130, 50, 166, 58), blue, width=2, radius=2)                 # platform
    sk.poly([(128, 52), (142, 58), (110, 134), (124, 140), (120, 148), (90, 148), (96, 134)],
            yellow, width=2.5)                                            # chute
    sk.rect((4, 146, 88, 164), (240, 215, 150), width=2.5, radius=4)     # sandpit
    sk.poly([(58, 142), (74, 142), (72, 156), (60, 156)], (60, 170, 230), width=2)   # bucket
    sk.line([(58, 142), (66, 134), (74, 142)], OUTLINE, 1.5)
    return _crop_to(sk.image(), (SIZE, SIZE))


def ooievaar():
    """A white stork in profile: black wing feathers, long red beak and legs."""
    sk = Sketch(SIZE, SIZE)
    red, white, black = (225, 70, 40), (250, 250, 250), (30, 30, 35)
    for x0, x1 in ((70, 66), (86, 92)):                                  # legs
        sk.line([(x0, 104), (x1, 156)], red, 4)
        sk.line([(x1 - 10, 160), (x1, 156), (x1 + 8, 161)], red, 3)
    sk.ellipse((36, 62, 116, 112), white, width=2.5)                     # body
    sk.poly([(40, 78), (96, 70), (112, 86), (60, 106), (22, 110)], black, width=2)   # wing
    sk.line([(50, 92), (96, 80)], (90, 90, 95), 1.5)
    sk.poly([(98, 76), (112, 34), (122, 34), (114, 80)], white, width=2.5)           # neck
    sk.ellipse((106, 20, 128, 42), white, width=2.5)                     # head
    sk.poly([(124, 28), (162, 40), (124, 36)], red, width=2)             # beak
    sk.ellipse((115, 26, 121, 32), black, outline=None, width=0)         # eye
    return _crop_to(sk.image(), (SIZE, SIZE))


def schoorsteen():
    """A brick chimney on a tiled roof, smoke curling from its top."""
    sk = Sketch(SIZE, SIZE)
    tiles, dark = (200, 80, 60), (150, 55, 40)
    sk.poly([(0, 168), (0, 132), (168, 92), (168, 168)], tiles, width=3)  # roof
    for k in range(1, 5):
        y = 132 + k * 9
        sk.line([(0, y), (168, y - 40)], dark, 1.5)
    brick, mortar = (175, 70, 50), (230, 205, 185)
    sk.poly([(62, 122), (62, 56), (106, 56), (106, 112)], brick, width=3)  # stack
    for row, y in enumerate(range(64, 120, 10)):
        sk.line([(63, y), (105, y)], mortar, 1.5)
        for x in range(66 + (row % 2) * 7, 104, 14):
            sk.line([(x, y - 10), (x, y)], mortar, 1.5)
    sk.rect((56, 48, 112, 58), (120, 45, 35), width=2.5)                 # cap
    for x, y, r in ((86, 34, 10), (96, 20, 12), (112, 10, 11), (76, 22, 8)):
        sk.ellipse((x - r, y - r, x + r, y + r), (215, 218, 225), outline=(160, 165, 175),
                   width=2)
    return _crop_to(sk.image(), (SIZE, SIZE))


def stoomboot():
    """A steamship with smoke from its funnels."""
    c = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    paste(c, emoji("\U0001F6A2", fit=(150, 120)), centre=(84, 104))
    sk = Sketch(SIZE, SIZE)
    for x, y, r in ((98, 38, 10), (108, 26, 13), (122, 14, 12), (66, 40, 9), (74, 28, 11),
                    (86, 16, 10)):
        sk.ellipse((x - r, y - r, x + r, y + r), (215, 218, 225), outline=(160, 165, 175), width=2)
    sk_im = sk.image()
    out = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    paste(out, sk_im, topleft=(0, 0))
    out.alpha_composite(c)
    return _crop_to(out, (SIZE, SIZE))


def trein():
    """A modern electric train seen from the side: a yellow double-decker with a
    sloping blue nose and a pantograph on the roof, on its rails (the steam
    locomotive is the stoomtrein)."""
    sk = Sketch(SIZE, SIZE)
    yellow, blue, glass = (255, 200, 30), (30, 70, 160), (150, 205, 240)
    grey, dark = (120, 125, 135), (60, 62, 70)
    sk.line([(2, 136), (166, 136)], grey, 4)                              # rail
    for x in range(8, 166, 16):
        sk.rect((x - 5, 137, x + 5, 142), (150, 110, 70), width=1)        # sleepers
    sk.line([(58, 50), (74, 36), (90, 50)], dark, 2.5)                    # pantograph
    sk.line([(66, 36), (82, 36)], dark, 3)
    sk.rect((60, 50, 88, 56), grey, width=2)
    body = [(4, 56), (132, 56), (150, 66), (164, 98), (164, 118), (4, 118)]
    sk.poly(body, yellow, width=3)
    sk.poly([(132, 56), (150, 66), (164, 98), (164, 118), (140, 118), (140, 56)], blue,
            outline=None, width=0)                                        # nose
    sk.poly([(142, 64), (150, 68), (160, 94), (142, 94)], glass, width=2)  # windscreen
    sk.rect((4, 108, 140, 112), blue, outline=None, width=0)              # blue band
    sk.line(body + body[:1], OUTLINE, 3)
    for y in (64, 86):                                                    # two decks of windows
        for x in (10, 34, 82, 106):
            sk.rect((x, y, x + 18, y + 14), glass, width=2, radius=3)
    sk.rect((58, 66, 76, 108), (240, 175, 20), width=2)                   # door
    sk.line([(67, 68), (67, 106)], OUTLINE, 1.5)
    sk.rect((59, 70, 66, 84), glass, width=1.5)
    sk.rect((68, 70, 75, 84), glass, width=1.5)
    sk.ellipse((154, 104, 161, 111), (255, 250, 200), width=1.5)          # headlight
    for x in (26, 50, 110, 134):                                          # wheels under the bogies
        sk.ellipse((x - 9, 116, x + 9, 134), dark, width=2)
        sk.ellipse((x - 3, 122, x + 3, 128), grey, outline=None, width=0)
    return _crop_to(sk.image(), (SIZE, SIZE))


def _outlined(im, width, colour=OUTLINE):
    """The image with a solid outline of the colour around its shape."""
    from PIL import ImageFilter
    alpha = im.getchannel("A").point(lambda a: 255 if a > 60 else 0)
    grown = alpha.filter(ImageFilter.MaxFilter(2 * width + 1))
    out = Image.new("RGBA", im.size, colour + (0,))
    out.putalpha(grown)
    out.alpha_composite(im)
    return out


def zwaan():
    """A white swan swimming on blue water: outlined, with the orange bill of a
    mute swan, so that it stands out on the white card."""
    c = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    water = Sketch(SIZE, SIZE)
    water.ellipse((2, 110, 166, 164), (110, 175, 235), outline=(50, 110, 190), width=2.5)
    paste(c, water.image(), topleft=(0, 0))
    swan = emoji("\U0001F9A2", fit=(150, 136))
    px = swan.load()
    for y in range(swan.height):
        for x in range(swan.width):
            r, g, b, a = px[x, y]
            if a and r > 180 and r - g > 50 and r - b > 40:   # the pink bill
                px[x, y] = (245, min(255, g - 10), 30, a)
    pad = Image.new("RGBA", (swan.width + 8, swan.height + 8), (0, 0, 0, 0))
    pad.paste(swan, (4, 4))
    paste(c, _outlined(pad, 2), bottom=(84, 150))
    front = Sketch(SIZE, SIZE)                                          # ripples over the body
    for x0, y in ((14, 144), (70, 152), (118, 146)):
        front.line([(x0, y), (x0 + 14, y - 4), (x0 + 28, y)], (50, 110, 190), 2.5)
    paste(c, front.image(), topleft=(0, 0))
    return _crop_to(c, (SIZE, SIZE))
