#include "GifWriter.h"

namespace tst {
namespace {

QByteArray le16(int v) { return QByteArray(1, char(v & 0xFF)) + char((v >> 8) & 0xFF); }

// LZW data of `pixels` pixels of one colour, without compression: a clear code
// keeps every code at 3 bits, so no table is needed to write it.
QByteArray imageData(qint64 pixels, int colour) {
  constexpr int kClear = 4, kEnd = 5;
  QByteArray codes;
  quint32 acc = 0;
  int bits = 0;
  auto put = [&](int code) {
    acc |= quint32(code) << bits;
    bits += 3;
    while (bits >= 8) {
      codes += char(acc & 0xFF);
      acc >>= 8;
      bits -= 8;
    }
  };
  put(kClear);
  int sinceClear = 0;
  for (qint64 i = 0; i < pixels; ++i) {
    // After a clear the decoder's table grows by one each code from the second
    // on; before it reaches 8 entries past the end code, clear it again.
    if (sinceClear == 2) {
      put(kClear);
      sinceClear = 0;
    }
    put(colour);
    ++sinceClear;
  }
  put(kEnd);
  if (bits > 0) codes += char(acc & 0xFF);
  QByteArray out(1, char(2));  // LZW minimum code size
  for (qsizetype at = 0; at < codes.size(); at += 255) {
    const QByteArray block = codes.mid(at, 255);
    out += char(block.size()) + block;
  }
  return out + QByteArray(1, 0);
}

}  // namespace

QByteArray gif(const GifFile& f) {
  QByteArray b = f.signature + le16(f.canvas.width()) + le16(f.canvas.height());
  b += QByteArray::fromHex("800000" "ff0000" "0000ff");
  if (f.headExtra > 0) {
    b += QByteArray::fromHex("21fe");
    for (int left = f.headExtra; left > 0; left -= 255) {
      const int n = std::min(left, 255);
      b += char(n) + QByteArray(n, 'x');
    }
    b += QByteArray(1, 0);
  }
  // The looping extension of animated GIFs; its block end precedes the first frame.
  b += QByteArray::fromHex("21ff0b4e45545343415045322e300301000000");
  // Frames alike share their image data.
  QByteArray lastData;
  qint64 lastPixels = -1;
  int lastColour = -1;
  for (const GifFrame& fr : f.frames) {
    const int w = fr.width > 0 ? fr.width : f.canvas.width();
    const int h = fr.height > 0 ? fr.height : f.canvas.height();
    b += QByteArray::fromHex("21f904") + char(f.transparent >= 0 ? 1 : 0) + le16(fr.delay) +
         char(f.transparent >= 0 ? f.transparent : 0) + QByteArray(1, 0);
    b += QByteArray::fromHex("2c") + le16(fr.left) + le16(fr.top) + le16(w) + le16(h) + QByteArray(1, 0);
    const qint64 pixels = qint64(w) * h;
    if (pixels != lastPixels || fr.colour != lastColour) {
      lastData = imageData(pixels, fr.colour);
      lastPixels = pixels;
      lastColour = fr.colour;
    }
    b += lastData;
  }
  return b + QByteArray::fromHex("3b");
}

QByteArray gif(QSize canvas, int count, const GifFrame& frame) {
  GifFile f;
  f.canvas = canvas;
  f.frames.assign(size_t(count), frame);
  return gif(f);
}

}  // namespace tst
