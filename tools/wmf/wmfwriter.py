"""A small writer of placeable Windows Metafiles (16-bit WMF records).

Coordinates are given in the picture's own units (the width is `units` wide) and
written as twips, so the placeable header at 1440 units per inch gives the picture
the control's size in pixels. Pens, brushes and the font are created when they
change and the previous one is deleted, so the object table stays small.
"""
import math
import struct

SOLID, HOLLOW, HATCHED = 0, 1, 2
HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS = range(6)
TA_LEFT, TA_RIGHT, TA_CENTER = 0, 2, 6
TA_TOP, TA_BOTTOM, TA_BASELINE = 0, 8, 24


def rgb(hexcolour):
    h = hexcolour.lstrip("#")
    return int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)


def shade(hexcolour, f):
    """Darker (f < 1) or lighter (f > 1, towards white) version of a colour."""
    r, g, b = rgb(hexcolour)
    if f <= 1:
        r, g, b = (int(c * f) for c in (r, g, b))
    else:
        t = f - 1
        r, g, b = (int(c + (255 - c) * t) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


class Wmf:
    def __init__(self, width_twips, height_twips, units=1000.0, scene=None):
        """scene: (scale, left, top, holes) as tools/pictures/textzones.py gives
        it: the drawing is mapped onto that part of the picture and nothing is
        drawn in the holes (fractions of the picture)."""
        self.w, self.h = width_twips, height_twips
        self.k = width_twips / units           # twips per unit
        self.height_units = height_twips / self.k
        self.records = []
        self.slots = []                        # object table as the player fills it
        self.max_objects = 0
        self.pen = self.brush = self.font = None
        self.pen_slot = self.brush_slot = self.font_slot = None
        self.rec(0x0103, "<H", 8)              # MM_ANISOTROPIC
        scale, left, top, holes = scene or (1.0, 0.0, 0.0, [])
        # The window maps the drawing's twips onto the picture: a larger window,
        # shifted, draws the scene smaller in the bottom right corner.
        self.rec(0x020B, "<hh", int(round(-top * height_twips / scale)),
                 int(round(-left * width_twips / scale)))          # window origin
        self.rec(0x020C, "<hh", int(round(height_twips / scale)), int(round(width_twips / scale)))
        for (l, t, r, b) in holes:
            x = lambda f: int(round((f - left) / scale * width_twips))
            y = lambda f: int(round((f - top) / scale * height_twips))
            self.rec(0x0415, "<hhhh", y(b), x(r), y(t), x(l))  # ExcludeClipRect
        self.rec(0x0102, "<H", 1)              # transparent text background
        self.rec(0x0106, "<H", 2)              # winding fill

    # --- records ---------------------------------------------------------
    def rec(self, fn, fmt="", *args, raw=b""):
        body = struct.pack(fmt, *args) + raw
        if len(body) % 2:
            body += b"\0"
        self.records.append(struct.pack("<IH", 3 + len(body) // 2, fn) + body)

    def t(self, v):
        return int(round(v * self.k))

    def pt(self, x, y):
        return self.t(x), self.t(y)

    def _create(self, fn, fmt, *args):
        slot = self.slots.index(None) if None in self.slots else len(self.slots)
        if slot == len(self.slots):
            self.slots.append(None)
        self.slots[slot] = fn
        self.max_objects = max(self.max_objects, len(self.slots))
        self.rec(fn, fmt, *args)
        self.rec(0x012D, "<H", slot)
        return slot

    def _delete(self, slot):
        if slot is not None:
            self.rec(0x01F0, "<H", slot)
            self.slots[slot] = None

    @staticmethod
    def _ref(colour):
        r, g, b = rgb(colour)
        return r | (g << 8) | (b << 16)

    def set_pen(self, colour=None, width=0.0, style=0):
        key = (colour, width, style)
        if key == self.pen:
            return
        old = self.pen_slot
        if colour is None:
            self.pen_slot = self._create(0x02FA, "<HhhI", 5, 0, 0, 0)
        else:
            self.pen_slot = self._create(0x02FA, "<HhhI", style, self.t(width), 0, self._ref(colour))
        self._delete(old)
        self.pen = key

    def set_brush(self, colour=None, hatch=None):
        key = (colour, hatch)
        if key == self.brush:
            return
        old = self.brush_slot
        if colour is None:
            self.brush_slot = self._create(0x02FC, "<HIH", HOLLOW, 0, 0)
        elif hatch is None:
            self.brush_slot = self._create(0x02FC, "<HIH", SOLID, self._ref(colour), 0)
        else:
            self.brush_slot = self._create(0x02FC, "<HIH", HATCHED, self._ref(colour), hatch)
        self._delete(old)
        self.brush = key

    def set_font(self, size, face="Arial", bold=True, italic=False, escapement=0):
        key = (size, face, bold, italic, escapement)
        if key == self.font:
            return
        old = self.font_slot
        name = face.encode("cp1252")[:31].ljust(32, b"\0")
        self.font_slot = self._create(0x02FB, "<hhhhhBBBBBBBB32s", -self.t(size), 0, escapement, escapement,
                                      700 if bold else 400, int(italic), 0, 0, 0, 0, 0, 4, 0, name)
        self._delete(old)
        self.font = key

    def style(self, fill=None, outline=None, width=0.0, hatch=None):
        self.set_brush(fill, hatch)
        self.set_pen(outline, width)

    # --- shapes (picture units) ------------------------------------------
    def polygon(self, points, fill=None, outline=None, width=0.0, hatch=None):
        self.style(fill, outline, width, hatch)
        pts = [self.pt(x, y) for x, y in points]
        self.rec(0x0324, "<h" + "hh" * len(pts), len(pts), *[c for p in pts for c in p])

    def polypolygon(self, polys, fill=None, outline=None, width=0.0):
        self.style(fill, outline, width)
        counts = [len(p) for p in polys]
        coords = [c for p in polys for x, y in p for c in self.pt(x, y)]
        self.rec(0x0538, "<H" + "H" * len(counts) + "hh" * (len(coords) // 2), len(polys), *counts, *coords)

    def polyline(self, points, colour, width):
        self.set_pen(colour, width)
        pts = [self.pt(x, y) for x, y in points]
        self.rec(0x0325, "<h" + "hh" * len(pts), len(pts), *[c for p in pts for c in p])

    def line(self, x1, y1, x2, y2, colour, width):
        self.set_pen(colour, width)
        self.rec(0x0214, "<hh", self.t(y1), self.t(x1))
        self.rec(0x0213, "<hh", self.t(y2), self.t(x2))

    def rect(self, l, t, r, b, fill=None, outline=None, width=0.0, hatch=None):
        self.style(fill, outline, width, hatch)
        self.rec(0x041B, "<hhhh", self.t(b), self.t(r), self.t(t), self.t(l))

    def roundrect(self, l, t, r, b, radius, fill=None, outline=None, width=0.0):
        self.style(fill, outline, width)
        d = self.t(2 * radius)
        self.rec(0x061C, "<hhhhhh", d, d, self.t(b), self.t(r), self.t(t), self.t(l))

    def ellipse(self, cx, cy, rx, ry=None, fill=None, outline=None, width=0.0, hatch=None):
        ry = rx if ry is None else ry
        self.style(fill, outline, width, hatch)
        self.rec(0x0418, "<hhhh", self.t(cy + ry), self.t(cx + rx), self.t(cy - ry), self.t(cx - rx))

    def _arcrec(self, fn, cx, cy, rx, ry, a0, a1):
        # Angles in degrees, counter-clockwise from three o'clock, as on screen.
        sx, sy = cx + rx * math.cos(math.radians(a0)), cy - ry * math.sin(math.radians(a0))
        ex, ey = cx + rx * math.cos(math.radians(a1)), cy - ry * math.sin(math.radians(a1))
        self.rec(fn, "<hhhhhhhh", self.t(ey), self.t(ex), self.t(sy), self.t(sx),
                 self.t(cy + ry), self.t(cx + rx), self.t(cy - ry), self.t(cx - rx))

    def arc(self, cx, cy, rx, ry, a0, a1, colour, width):
        self.set_pen(colour, width)
        self._arcrec(0x0817, cx, cy, rx, ry, a0, a1)

    def pie(self, cx, cy, rx, ry, a0, a1, fill=None, outline=None, width=0.0):
        self.style(fill, outline, width)
        self._arcrec(0x081A, cx, cy, rx, ry, a0, a1)

    def chord(self, cx, cy, rx, ry, a0, a1, fill=None, outline=None, width=0.0):
        self.style(fill, outline, width)
        self._arcrec(0x0830, cx, cy, rx, ry, a0, a1)

    def text(self, x, y, s, size, colour, align=TA_CENTER | TA_BASELINE, face="Arial", bold=True, angle=0):
        self.set_font(size, face, bold, escapement=int(angle * 10))
        self.rec(0x012E, "<H", align)
        self.rec(0x0209, "<I", self._ref(colour))
        data = s.encode("cp1252")
        self.rec(0x0521, "<h", len(data), raw=data + (b"\0" if len(data) % 2 else b"") + struct.pack("<hh", self.t(y), self.t(x)))

    def save_dc(self):
        self.rec(0x001E)

    def restore_dc(self):
        self.rec(0x0127, "<h", -1)
        # The restored state has older objects selected; make the next shape choose again.
        self.pen = self.brush = self.font = "restored"

    def clip_rect(self, l, t, r, b):
        self.rec(0x0416, "<hhhh", self.t(b), self.t(r), self.t(t), self.t(l))

    # --- output -----------------------------------------------------------
    def data(self):
        body = b"".join(self.records) + struct.pack("<IH", 3, 0)
        size_words = 9 + len(body) // 2
        max_record = max(len(r) // 2 for r in self.records)
        header = struct.pack("<HHHIHIH", 1, 9, 0x0300, size_words, self.max_objects, max_record, 0)
        words = struct.unpack("<10H", struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, self.w, self.h, 1440, 0))
        checksum = 0
        for w in words:
            checksum ^= w
        placeable = struct.pack("<IHhhhhHIH", 0x9AC6CDD7, 0, 0, 0, self.w, self.h, 1440, 0, checksum)
        return placeable + header + body

    def save(self, path):
        with open(path, "wb") as f:
            f.write(self.data())


# --- smooth outlines ---------------------------------------------------------
def smooth(points, closed=True, steps=8):
    """A Catmull-Rom curve through the points, flattened to a polygon."""
    out = []
    n = len(points)
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2
                                    + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)))
    if not closed:
        out.append(points[-1])
    return out


def star(cx, cy, r_out, r_in, n=5, rotation=90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rotation + i * 180.0 / n)
        pts.append((cx + r * math.cos(a), cy - r * math.sin(a)))
    return pts


def circle_points(cx, cy, rx, ry, n=24, a0=0, a1=360):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy - ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]
