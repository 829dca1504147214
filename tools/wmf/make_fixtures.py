#!/usr/bin/python3
"""Writes the small WMF seed files of tests/fixtures/wmf/ (the fuzzer's corpus):
one file per record family, with and without the placeable header.
Run from the repository root: /usr/bin/python3 tools/wmf/make_fixtures.py
"""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(__file__))
from wmfwriter import Wmf, HS_CROSS

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "tests", "fixtures", "wmf")
SRCCOPY = 0x00CC0020


def dib(bpp, top_down=False):
    """A 2 x 2 bitmap: red, green over blue, white (1 bpp: red/blue checks)."""
    rows = [[0, 1], [2, 3]] if bpp > 1 else [[0, 1], [1, 0]]
    colours = [(255, 0, 0), (0, 200, 0), (0, 0, 255), (255, 255, 255)] if bpp > 1 else [(255, 0, 0), (0, 0, 255)]
    table = b""
    if bpp <= 8:
        table = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in colours)
    data = b""
    for row in (rows if top_down else rows[::-1]):
        if bpp == 1:
            line = bytes([(row[0] << 7) | (row[1] << 6)])
        elif bpp == 4:
            line = bytes([(row[0] << 4) | row[1]])
        elif bpp == 8:
            line = bytes(row)
        else:
            line = b"".join(struct.pack("<BBB", colours[i][2], colours[i][1], colours[i][0]) + (b"\0" if bpp == 32 else b"")
                            for i in row)
        data += line.ljust((len(line) + 3) // 4 * 4, b"\0")
    header = struct.pack("<IiiHHIIiiII", 40, 2, -2 if top_down else 2, 1, bpp, 0, len(data), 0, 0,
                         len(colours) if bpp <= 8 else 0, 0)
    return header + table + data


def shapes():
    g = Wmf(1500, 1500, units=100)
    g.rect(5, 5, 45, 45, fill="#ff0000", outline="#000000", width=1)
    g.roundrect(55, 5, 95, 45, 8, fill="#00ff00", outline="#000080", width=2)
    g.ellipse(25, 75, 20, 20, fill="#0000ff", hatch=HS_CROSS)
    g.pie(75, 75, 20, 20, 0, 90, fill="#ffff00", outline="#000000", width=1)
    g.chord(75, 75, 20, 20, 180, 270, fill="#00ffff")
    g.arc(75, 75, 15, 15, 90, 180, "#ff00ff", 2)
    g.polyline([(5, 95), (50, 50), (95, 95)], "#404040", 1)
    g.polygon([(50, 10), (60, 40), (30, 20), (70, 20), (40, 40)], fill="#ff8000")
    g.polypolygon([[(10, 10), (40, 10), (40, 40), (10, 40)], [(20, 20), (30, 20), (30, 30), (20, 30)]], fill="#008000")
    g.line(0, 0, 100, 100, "#000000", 0)
    g.rec(0x041F, "<Ihh", 0x0000FF, g.t(50), g.t(50))  # SetPixel
    return g


def text():
    g = Wmf(1500, 1000, units=150)
    g.rec(0x0201, "<I", 0x00FFFF)  # background colour
    g.rec(0x0102, "<H", 2)         # opaque
    g.text(75, 40, "Kwispel é€", 20, "#000080")
    g.set_font(12, bold=False, escapement=450)
    data = b"ExtTextOut"
    dx = struct.pack("<" + "h" * len(data), *([g.t(8)] * len(data)))
    g.rec(0x0A32, "<hhhHhhhh", g.t(80), g.t(10), len(data), 0x0006, g.t(5), g.t(60), g.t(140), g.t(95), raw=data + dx)
    return g


def bitmaps():
    g = Wmf(1500, 1500, units=100)
    bpps = (1, 4, 8, 24, 32)
    for i, bpp in enumerate(bpps):
        x = i * 20
        g.rec(0x0F43, "<IHhhhhhhhh", SRCCOPY, 0, 2, 2, 0, 0, g.t(18), g.t(18), 0, g.t(x), raw=dib(bpp))
        g.rec(0x0B41, "<Ihhhhhhhh", SRCCOPY, 2, 2, 0, 0, g.t(18), g.t(18), g.t(20), g.t(x), raw=dib(bpp, True))
        g.rec(0x0940, "<Ihhhhhh", SRCCOPY, 0, 0, 2, 2, g.t(45), g.t(x), raw=dib(bpp))
        g.rec(0x0D33, "<HHHhhhhhh", 0, 2, 0, 0, 0, 2, 2, g.t(60), g.t(x), raw=dib(bpp))
    return g


def mapping():
    # No placeable header; the mapping records frame the picture.
    g = Wmf(200, 100, units=200)
    g.records.clear()
    g.rec(0x0103, "<H", 8)
    g.rec(0x020B, "<hh", 100, 0)
    g.rec(0x020C, "<hh", -100, 200)
    g.rec(0x020D, "<hh", 0, 0)
    g.rec(0x020E, "<hh", 50, 100)
    g.rect(10, 10, 190, 90, fill="#ff0000", outline="#000000", width=2)
    g.save_dc()
    g.rec(0x0103, "<H", 1)
    g.clip_rect(20, 20, 100, 80)
    g.ellipse(100, 50, 80, 40, fill="#0000ff")
    g.restore_dc()
    g.rec(0x0626, "<HH", 15, 0)  # an escape, skipped
    g.rec(0x00F7, "<HH", 0x300, 1, raw=b"\x10\x20\x30\x00")  # a palette takes a slot
    g.rect(150, 10, 190, 30, fill="#00ff00")
    return g


def odd_bitmaps():
    # Core header, 16-bit fields, a DIB pattern brush, mirrored and cropped blits.
    g = Wmf(1500, 1500, units=100)
    core = struct.pack("<IHHHH", 12, 2, 2, 1, 8) + b"".join(struct.pack("<BBB", b, gg, r) for r, gg, b in
                                                          [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0)] + [(0, 0, 0)] * 252)
    core += bytes([2, 3, 0, 0, 0, 1, 0, 0])
    g.rec(0x0F43, "<IHhhhhhhhh", SRCCOPY, 0, 2, 2, 0, 0, g.t(30), g.t(30), 0, 0, raw=core)
    px16 = struct.pack("<HHHH", 0x7C00, 0x03E0, 0x001F, 0x7FFF)
    hdr16 = struct.pack("<IiiHHIIiiII", 40, 2, 2, 1, 16, 0, 8, 0, 0, 0, 0)
    g.rec(0x0F43, "<IHhhhhhhhh", SRCCOPY, 0, 2, 2, 0, 0, g.t(30), -g.t(30), 0, g.t(70), raw=hdr16 + px16)
    g.rec(0x0142, "<HH", 5, 0, raw=dib(4))
    g.rec(0x012D, "<H", 0)
    g.rec(0x041B, "<hhhh", g.t(95), g.t(95), g.t(50), g.t(50))
    g.rec(0x0B41, "<Ihhhhhhhh", SRCCOPY, 1, 1, 1, 1, g.t(-20), g.t(20), g.t(70), g.t(20), raw=dib(24))
    g.rec(0x061D, "<Ihhhh", 0x00F00021, g.t(10), g.t(10), g.t(40), g.t(40))
    g.rec(0x0940, "<Ihhhhhhh", 0x00FF0062, 0, 0, 0, g.t(5), g.t(5), g.t(90), g.t(5))
    return g


def standard(records):
    body = b"".join(records) + struct.pack("<IH", 3, 0)
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, 9 + len(body) // 2, 4, max(len(r) // 2 for r in records), 0)
    return header + body


def modes():
    # One file per mapping mode without the placeable header.
    out = {}
    for mode in (1, 2, 3, 4, 5, 6, 7, 8):
        g = Wmf(100, 100, units=100)
        g.records.clear()
        g.rec(0x0103, "<H", mode)
        g.rec(0x020B, "<hh", -10, -10)
        g.rec(0x020C, "<hh", 120, 160)
        if mode == 7:
            g.rec(0x020E, "<hh", 300, 300)
            g.rec(0x0412, "<hhhh", 2, 1, 3, 1)
            g.rec(0x0211, "<hh", 5, 5)
        g.ellipse(50, 50, 40, 30, fill="#ff0000", outline="#0000ff", width=3)
        g.rec(0x012E, "<H", 1)  # text from the current position
        g.rec(0x0214, "<hh", 20, 20)
        g.rec(0x0521, "<h", 4, raw=b"abcd" + struct.pack("<hh", 0, 0))
        g.rec(0x0521, "<h", 2, raw=b"ef" + struct.pack("<hh", 0, 0))
        g.polyline([(0, 0), (100, 100)], "#000000", 0)
        g.set_pen("#00aa00", 5, style=1)
        g.rec(0x0213, "<hh", 90, 90)
        out["mode%d" % mode] = standard(g.records)
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in (("shapes", shapes), ("text", text), ("bitmaps", bitmaps), ("odd_bitmaps", odd_bitmaps)):
        make().save(os.path.join(OUT, name + ".wmf"))
    g = mapping()
    body = b"".join(g.records) + struct.pack("<IH", 3, 0)
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, 9 + len(body) // 2, g.max_objects + 1,
                         max(len(r) // 2 for r in g.records), 0)
    with open(os.path.join(OUT, "mapping.wmf"), "wb") as f:
        f.write(header + body)
    for name, data in modes().items():
        with open(os.path.join(OUT, name + ".wmf"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
