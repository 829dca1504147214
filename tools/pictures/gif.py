"""A small GIF89a writer whose bytes we control.

The program's animated-picture player cuts an animated GIF on the raw byte
sequence 00 21 F9 (block terminator + graphic control extension), so every
animation written here has exactly one graphic control extension per frame,
each frame a full picture at 0,0 using the global colour table, and the
sequence nowhere else: not in the colour table, not inside LZW data. When it
turns up by chance the LZW stream is re-encoded with an extra clear code (which
shifts every following bit), or a colour entry is nudged by one step.
"""
from PIL import Image

BOUNDARY = b"\x00\x21\xf9"


class _BitWriter:
    def __init__(self):
        self.out = bytearray()
        self.acc = 0
        self.nbits = 0

    def put(self, code, width):
        self.acc |= code << self.nbits
        self.nbits += width
        while self.nbits >= 8:
            self.out.append(self.acc & 0xFF)
            self.acc >>= 8
            self.nbits -= 8

    def flush(self):
        if self.nbits:
            self.out.append(self.acc & 0xFF)
        self.acc = 0
        self.nbits = 0
        return bytes(self.out)


def lzw_encode(indices, min_code_size, extra_clear_at=None):
    """GIF LZW of a flat sequence of colour indices.

    extra_clear_at: emit an additional clear code after that many codes; used
    only to change the bit stream when it holds a forbidden byte sequence."""
    clear = 1 << min_code_size
    eoi = clear + 1
    bw = _BitWriter()
    width = min_code_size + 1
    table = {}
    next_code = eoi + 1
    bw.put(clear, width)
    codes_out = 0
    it = iter(indices)
    try:
        prefix = next(it)
    except StopIteration:
        bw.put(eoi, width)
        return bw.flush()
    for k in it:
        key = (prefix << 8) | k
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        bw.put(prefix, width)
        codes_out += 1
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            # The decoder adds each entry one code later, so it widens then too.
            if next_code > (1 << width) and width < 12:
                width += 1
        if next_code >= 4096 or codes_out == extra_clear_at:
            bw.put(clear, width)
            table = {}
            next_code = eoi + 1
            width = min_code_size + 1
        prefix = k
    bw.put(prefix, width)
    bw.put(eoi, width)
    return bw.flush()


def _sub_blocks(data):
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def _table_bits(n_colours):
    bits = 1
    while (1 << bits) < n_colours:
        bits += 1
    return bits


class GifFrame:
    def __init__(self, indices, delay_cs=0):
        self.indices = bytes(indices)
        self.delay_cs = delay_cs


def encode(width, height, palette, frames, transparent=None, loop=False):
    """Builds a GIF89a file.

    palette: list of (r, g, b); frames: list of GifFrame (full size, at 0,0).
    transparent: palette index that is transparent, or None.
    loop: write a NETSCAPE2.0 looping extension (animations); with it every
    graphic control extension follows a 00 byte, so the cutter finds frame 1."""
    palette = [tuple(int(c) for c in p) for p in palette]
    bits = _table_bits(max(2, len(palette)))
    size = 1 << bits
    pal = palette + [(0, 0, 0)] * (size - len(palette))
    min_code = max(2, bits)
    animated = len(frames) > 1 or loop
    data_per_frame = [lzw_encode(f.indices, min_code) for f in frames]

    for attempt in range(64):
        head = bytearray(b"GIF89a")
        head += width.to_bytes(2, "little") + height.to_bytes(2, "little")
        head += bytes([0x80 | 0x70 | (bits - 1), 0, 0])
        for r, g, b in pal:
            head += bytes([r, g, b])
        if loop:
            head += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
        out = bytearray(head)
        boundaries = []
        for f, lzw in zip(frames, data_per_frame):
            if animated or transparent is not None:
                boundaries.append(len(out) - 1)
                packed = (1 << 2) | (1 if transparent is not None else 0)
                out += bytes([0x21, 0xF9, 4, packed]) + f.delay_cs.to_bytes(2, "little")
                out += bytes([transparent if transparent is not None else 0, 0])
            out += b"\x2c" + (0).to_bytes(2, "little") * 2
            out += width.to_bytes(2, "little") + height.to_bytes(2, "little") + b"\x00"
            out += bytes([min_code]) + _sub_blocks(lzw)
        out += b"\x3b"
        out = bytes(out)
        if not animated:
            return out
        stray = [p for p in find_all(out, BOUNDARY) if p not in boundaries]
        if not stray:
            return out
        pos = stray[0]
        if pos < len(head):
            # In the colour table: nudge the byte 0x21 of the colour that holds it.
            at = pos + 1 - 13
            if at < 0 or at >= 3 * size:
                raise RuntimeError("frame boundary in the screen descriptor")
            entry, comp = divmod(at, 3)
            rgb = list(pal[entry])
            rgb[comp] -= 1
            pal[entry] = tuple(rgb)
            continue
        # In LZW data: re-encode the frame that holds it with an extra clear.
        for i in range(len(frames)):
            if i + 1 < len(boundaries) and pos >= boundaries[i + 1]:
                continue
            data_per_frame[i] = lzw_encode(frames[i].indices, min_code,
                                           extra_clear_at=97 + attempt * 31)
            break
    raise RuntimeError("could not avoid a stray frame boundary")


def find_all(data, needle):
    res = []
    i = data.find(needle)
    while i >= 0:
        res.append(i)
        i = data.find(needle, i + 1)
    return res


def cut(data):
    """The program's cutter, as a check: list of (frame_file_bytes, delay_ms)."""
    b = find_all(data, BOUNDARY)
    if not b:
        return []
    head = data[:b[0] + 2]
    frames = []
    for k in range(len(b)):
        if k + 1 < len(b):
            body = data[b[k] + 2:b[k + 1] + 2]
        else:
            if not b[k] + 4 < len(data):
                break
            body = data[b[k] + 2:len(data) - 2]
        delay = 10 * (body[3] | (body[4] << 8))
        frames.append((head + body, delay))
    return frames


# ---------------------------------------------------------------- quantizing

def _matte(img, matte, threshold):
    """RGBA -> (RGB over matte, opaque mask)."""
    img = img.convert("RGBA")
    bg = Image.new("RGBA", img.size, tuple(matte) + (255,))
    flat = Image.alpha_composite(bg, img).convert("RGB")
    alpha = img.getchannel("A")
    mask = alpha.point(lambda a: 255 if a >= threshold else 0)
    return flat, mask


def quantize_frames(images, transparent=False, matte=(255, 255, 255), threshold=128,
                    colours=256, dither=False):
    """Shared palette for one or more same-size RGBA images.

    Returns (palette list, list of index bytes, transparent index or None)."""
    n = colours - 1 if transparent else colours
    flats, masks = [], []
    for im in images:
        f, m = _matte(im, matte, threshold)
        flats.append(f)
        masks.append(m)
    w, h = flats[0].size
    mosaic = Image.new("RGB", (w, h * len(flats)))
    for i, f in enumerate(flats):
        mosaic.paste(f, (0, i * h))
    pal_img = mosaic.quantize(colors=n, method=Image.Quantize.MEDIANCUT,
                              dither=Image.Dither.NONE)
    raw = pal_img.getpalette()[:3 * n]
    used = len(raw) // 3
    palette = [tuple(raw[3 * i:3 * i + 3]) for i in range(used)]
    d = Image.Dither.FLOYDSTEINBERG if dither else Image.Dither.NONE
    out = []
    t_index = None
    if transparent:
        t_index = len(palette)
        palette.append(tuple(matte))
    for f, m in zip(flats, masks):
        q = f.quantize(palette=pal_img, dither=d)
        idx = bytearray(q.tobytes())
        if transparent:
            mb = m.tobytes()
            for i, a in enumerate(mb):
                if a == 0:
                    idx[i] = t_index
        out.append(bytes(idx))
    return palette, out, t_index


def save_still(path, img, transparent=False, matte=(255, 255, 255), threshold=128,
               dither=False):
    pal, idx, t = quantize_frames([img], transparent, matte, threshold, dither=dither)
    data = encode(img.width, img.height, pal, [GifFrame(idx[0])], transparent=t)
    with open(path, "wb") as fh:
        fh.write(data)
    return data


def save_indexed(path, width, height, palette, indices, transparent=None):
    data = encode(width, height, palette, [GifFrame(indices)], transparent=transparent)
    with open(path, "wb") as fh:
        fh.write(data)
    return data


def save_animation(path, images, delays_cs, matte=(255, 255, 255), dither=False):
    pal, idx, _ = quantize_frames(images, False, matte, dither=dither)
    w, h = images[0].size
    frames = [GifFrame(i, d) for i, d in zip(idx, delays_cs)]
    data = encode(w, h, pal, frames, loop=True)
    got = cut(data)
    assert [d for _, d in got] == [10 * d for d in delays_cs], path
    assert data.endswith(b"\x00\x3b")
    with open(path, "wb") as fh:
        fh.write(data)
    return data
