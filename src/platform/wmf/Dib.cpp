/*
 * Reads a device-independent bitmap into an RGB32 QImage in one pass: the header gives size, depth
 * and compression, then come any bitfield masks and the colour table, then the pixel rows. Each
 * step moves `pos` past what it consumed, and every read is checked against `n` first. A Channel
 * per colour mask turns 16- and 32-bit pixels into eight-bit components. Rows run bottom-up unless
 * the height is negative, and rows the data runs short of stay black.
 */
#include "platform/wmf/Dib.h"

#include <cstring>

namespace wmf {
namespace {
// Little-endian reads; the caller checks that the bytes lie inside the buffer.
quint16 u16(const uchar* p) { return quint16(p[0] | (p[1] << 8)); }
quint32 u32(const uchar* p) { return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24); }

// Position and width of a channel mask, to scale it to eight bits.
struct Channel {
  int shift = 0;
  int bits = 0;
  // `shift` counts the mask's trailing zeros and `bits` the run of ones after them: 0x03E0 gives
  // shift 5, bits 5; a zero mask leaves both at 0, so value() returns 0.
  explicit Channel(quint32 mask) {
    if (!mask) return;
    while (!(mask & 1)) { mask >>= 1; ++shift; }
    while (mask & 1) { mask >>= 1; ++bits; }
  }
  int value(quint32 px) const {
    if (bits == 0) return 0;
    const quint32 v = (px >> shift) & ((1u << bits) - 1);
    // Narrow channels stretch to 0..255 (five bits: 31 → 255, 16 → 131); wider ones keep their top
    // eight bits.
    return bits >= 8 ? int(v >> (bits - 8)) : int(v * 255 / ((1u << bits) - 1));
  }
};
}  // namespace

QImage decodeDib(const uchar* p, qsizetype n, bool paletteIndices, bool* bottomUp) {
  if (paletteIndices || n < 12) return {};
  const quint32 headerSize = u32(p);
  qint64 width = 0, height = 0;
  int bpp = 0;
  quint32 compression = 0, colorsUsed = 0;
  int entrySize = 4;
  // The core header holds 16-bit sizes and three-byte palette entries.
  if (headerSize == 12) {  // BITMAPCOREHEADER
    width = u16(p + 4);
    height = qint16(u16(p + 6));
    bpp = u16(p + 10);
    entrySize = 3;
  } else if (headerSize >= 40 && headerSize <= 124 && qint64(headerSize) <= n) {
    width = qint32(u32(p + 4));
    height = qint32(u32(p + 8));
    bpp = u16(p + 14);
    compression = u32(p + 16);
    colorsUsed = u32(p + 32);
  } else {
    return {};
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (bottomUp) *bottomUp = !topDown;
  // Both sides are capped at 32767 and the area at kMaxDibPixels, so the product and the row
  // offsets stay far from overflow.
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767 || width * height > kMaxDibPixels)
    return {};

  qint64 pos = headerSize;
  quint32 masks[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
  // Default masks: 5-5-5 for 16 bits, 8-8-8 for 32; 24-bit pixels are read directly.
  if (bpp == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
  if (compression == 3 && (bpp == 16 || bpp == 32)) {  // BI_BITFIELDS
    // A 40-byte header has its masks after it, so `pos` moves past them; larger headers carry them
    // at offset 40.
    if (headerSize == 40) {
      if (pos + 12 > n) return {};
      for (int i = 0; i < 3; ++i) masks[i] = u32(p + pos + 4 * i);
      pos += 12;
    } else {
      for (int i = 0; i < 3; ++i) masks[i] = u32(p + 40 + 4 * i);
    }
  } else if (compression != 0) {
    return {};
  }
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return {};

  QList<QRgb> table;
  if (bpp <= 8) {
    const qint64 maxColors = qint64(1) << bpp;
    // Zero colours used means a full table. The table always gets 2^bpp entries, so any index a
    // pixel holds is in range; unlisted entries stay black.
    qint64 count = colorsUsed ? qint64(colorsUsed) : maxColors;
    if (count > 256) return {};
    if (pos + count * entrySize > n) return {};
    table.resize(maxColors, qRgb(0, 0, 0));
    for (qint64 i = 0; i < count && i < maxColors; ++i) {
      const uchar* e = p + pos + i * entrySize;
      // Entries are stored blue, green, red.
      table[i] = qRgb(e[2], e[1], e[0]);
    }
    pos += count * entrySize;
  }

  // Rows are padded to four bytes: 10 pixels at 4 bpp are 40 bits, giving (40 + 31) / 32 = 2
  // words, or 8 bytes.
  const qint64 stride = ((width * bpp + 31) / 32) * 4;
  // A bitmap short of its last rows is common enough; refuse only one with no rows at all.
  const qint64 available = n - pos;
  if (available < stride) return {};
  // Only whole rows present are decoded.
  const qint64 rows = qMin(height, available / stride);

  QImage img(int(width), int(height), QImage::Format_RGB32);
  if (img.isNull()) return {};
  img.fill(qRgb(0, 0, 0));
  const Channel r(masks[0]), g(masks[1]), b(masks[2]);
  for (qint64 row = 0; row < rows; ++row) {
    const uchar* src = p + pos + row * stride;
    // Bottom-up data stores the image's last row first.
    const int y = int(topDown ? row : height - 1 - row);
    auto* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (qint64 x = 0; x < width; ++x) {
      switch (bpp) {
        // The most significant bit or nibble is the leftmost pixel.
        case 1: dst[x] = table[(src[x >> 3] >> (7 - (x & 7))) & 1]; break;
        case 4: dst[x] = table[(src[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF]; break;
        case 8: dst[x] = table[src[x]]; break;
        case 16: {
          const quint32 px = u16(src + 2 * x);
          dst[x] = qRgb(r.value(px), g.value(px), b.value(px));
          break;
        }
        case 24: dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]); break;
        case 32: {
          const quint32 px = u32(src + 4 * x);
          dst[x] = qRgb(r.value(px), g.value(px), b.value(px));
          break;
        }
      }
    }
  }
  return img;
}

}  // namespace wmf
