"""Question pictures drawn here where an emoji would show another word
(two socks, an egg in the pan, a rooster, a few keys, a racket), and pictures of
several things for a plural. Each gives a 168 x 168 RGBA image."""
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
