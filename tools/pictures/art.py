"""Drawing helpers: emoji artwork (Noto Color Emoji), supersampled shapes, text."""
import colorsys
from functools import lru_cache

from PIL import Image, ImageDraw, ImageFilter, ImageFont

EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
ROUND_BOLD = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"

# The window background: mid blue at the top to very pale blue at the bottom.
GRADIENT_TOP = (58, 120, 214)
GRADIENT_BOTTOM = (232, 243, 255)
GRADIENT_W, GRADIENT_H = 850, 580
TOOLBAR = (255, 255, 192)  # #FFFFC0, the toolbar band under the icons
OUTLINE = (40, 40, 60)


def gradient_colour(y):
    t = min(max(y / (GRADIENT_H - 1), 0.0), 1.0)
    return tuple(round(a + (b - a) * t) for a, b in zip(GRADIENT_TOP, GRADIENT_BOTTOM))


@lru_cache(maxsize=None)
def _emoji_font():
    return ImageFont.truetype(EMOJI_FONT, 109, layout_engine=ImageFont.Layout.RAQM)


@lru_cache(maxsize=None)
def _emoji_raw(text):
    im = Image.new("RGBA", (160 * max(1, len(text)), 170), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((10, 10), text, font=_emoji_font(), embedded_color=True)
    box = im.getbbox()
    if box is None:
        raise ValueError("emoji renders empty: %r" % text)
    return im.crop(box)


def emoji(text, height=None, width=None, fit=None, sharpen=True):
    """An emoji as a cropped RGBA image scaled to a height, a width or to fit a box."""
    im = _emoji_raw(text)
    w, h = im.size
    if fit is not None:
        s = min(fit[0] / w, fit[1] / h)
    elif height is not None:
        s = height / h
    elif width is not None:
        s = width / w
    else:
        s = 1.0
    size = (max(1, round(w * s)), max(1, round(h * s)))
    out = im.resize(size, Image.LANCZOS)
    if sharpen and s > 1.2:
        out = out.filter(ImageFilter.UnsharpMask(radius=1.5, percent=90, threshold=2))
    return out


def paste(canvas, im, centre=None, topleft=None, bottom=None):
    """Alpha-composite im onto canvas at a centre point, a top-left corner or
    with its bottom centre at a point."""
    if centre is not None:
        x, y = round(centre[0] - im.width / 2), round(centre[1] - im.height / 2)
    elif bottom is not None:
        x, y = round(bottom[0] - im.width / 2), round(bottom[1] - im.height)
    else:
        x, y = topleft
    layer = Image.new("RGBA", canvas.size, (0, 0, 0, 0))
    layer.paste(im, (x, y))
    canvas.alpha_composite(layer)


class Sketch:
    """A canvas drawn at four times the size and reduced, for smooth outlines."""
    S = 4

    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * self.S, h * self.S), bg)
        self.d = ImageDraw.Draw(self.im)

    def _p(self, pts):
        return [(x * self.S, y * self.S) for x, y in pts]

    def _b(self, box):
        return [v * self.S for v in box]

    def poly(self, pts, fill, outline=OUTLINE, width=1.5):
        self.d.polygon(self._p(pts), fill=fill)
        if outline and width:
            p = self._p(pts)
            self.d.line(p + [p[0]], fill=outline, width=round(width * self.S), joint="curve")

    def line(self, pts, fill=OUTLINE, width=1.5):
        self.d.line(self._p(pts), fill=fill, width=round(width * self.S), joint="curve")

    def ellipse(self, box, fill, outline=OUTLINE, width=1.5):
        if fill is not None and len(fill) == 4 and fill[3] == 0:
            fill = None  # outline only: PIL would punch a transparent hole
        self.d.ellipse(self._b(box), fill=fill, outline=outline if width else None,
                       width=round(width * self.S))

    def rect(self, box, fill, outline=OUTLINE, width=1.5, radius=0):
        self.d.rounded_rectangle(self._b(box), radius=radius * self.S, fill=fill,
                                 outline=outline if width else None, width=round(width * self.S))

    def pieslice(self, box, start, end, fill, outline=OUTLINE, width=1.5):
        self.d.pieslice(self._b(box), start, end, fill=fill, outline=outline if width else None,
                        width=round(width * self.S))

    def text(self, xy, s, size, fill, font=SANS_BOLD, anchor="mm", stroke=0, stroke_fill=OUTLINE):
        f = ImageFont.truetype(font, round(size * self.S))
        self.d.text((xy[0] * self.S, xy[1] * self.S), s, font=f, fill=fill, anchor=anchor,
                    stroke_width=round(stroke * self.S), stroke_fill=stroke_fill)

    def image(self):
        return self.im.resize((self.w, self.h), Image.LANCZOS)


def tint(im, region, hue, sat=0.65, max_sat=0.18):
    """Recolour the greyish pixels of im inside region (x0, y0, x1, y1 as
    fractions) to the given hue, keeping their lightness."""
    im = im.copy()
    px = im.load()
    w, h = im.size
    x0, y0, x1, y1 = region
    for y in range(int(y0 * h), int(y1 * h)):
        for x in range(int(x0 * w), int(x1 * w)):
            r, g, b, a = px[x, y]
            if a == 0:
                continue
            hh, ll, ss = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
            if ss < max_sat and 0.12 < ll < 0.85:
                nr, ng, nb = colorsys.hls_to_rgb(hue, min(0.9, ll * 1.1), sat)
                px[x, y] = (round(nr * 255), round(ng * 255), round(nb * 255), a)
    return im


def lighten(c, f):
    return tuple(round(v + (255 - v) * f) for v in c)


def darken(c, f):
    return tuple(round(v * (1 - f)) for v in c)
