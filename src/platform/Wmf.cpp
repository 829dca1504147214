#include "platform/Wmf.h"

#include <QPainter>

// Placeholder until the full player lands: recognises the headers only.
namespace wmf {

bool looksLikeWmf(const QByteArray& b) {
  if (b.size() >= 4 && uchar(b[0]) == 0xD7 && uchar(b[1]) == 0xCD && uchar(b[2]) == 0xC6 &&
      uchar(b[3]) == 0x9A)
    return true;
  return b.size() >= 18 && (b[0] == 1 || b[0] == 2) && b[1] == 0 && b[2] == 9 && b[3] == 0;
}

QSize naturalSize(const QByteArray&) { return {}; }

bool play(const QByteArray&, QPainter&, const QRectF&) { return false; }

}  // namespace wmf
