#pragma once
// Device-independent bitmaps as WMF bitmap records carry them.
#include <QImage>

namespace wmf {

// Decodes an uncompressed DIB (BITMAPINFOHEADER or BITMAPCOREHEADER, 1, 4, 8, 16, 24
// or 32 bits per pixel, RGB colour table) from the n bytes at p. Returns a null image
// when the header lies about its size, the pixels do not fit, or the format is one
// we do not read (compressed, palette-index colour tables).
// bottomUp tells how the rows were stored (the usual bottom-up order, or top-down).
QImage decodeDib(const uchar* p, qsizetype n, bool paletteIndices = false, bool* bottomUp = nullptr);

// Largest bitmap we agree to decode, in pixels.
inline constexpr qint64 kMaxDibPixels = qint64(1) << 24;

}  // namespace wmf
