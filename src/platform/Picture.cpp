#include "platform/Picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <array>

#include "platform/DataFile.h"
#include "platform/Paths.h"
#include "platform/Wmf.h"

namespace {
// A reader of the picture in memory.
class MemoryReader {
 public:
  explicit MemoryReader(const QByteArray& bytes) {
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    // Most pictures are GIFs: naming the format loads that one decoder, where
    // guessing from the content would load every picture plugin to ask it.
    reader_.setDevice(&buffer_);
    if (bytes.startsWith("GIF8")) reader_.setFormat("gif");
    reader_.setDecideFormatFromContent(true);
  }
  QImageReader* operator->() { return &reader_; }

 private:
  QBuffer buffer_;
  QImageReader reader_;
};

QImage decodeFirstImage(const QByteArray& bytes) {
  QImage img = MemoryReader(bytes)->read();
  if (!img.isNull() || !bytes.startsWith("GIF")) return img;
  // A frame file cut from an animation ends without its trailer (and maybe without
  // the block terminator); close the stream so the decoder finishes the image.
  for (const QByteArray& tail : {QByteArray("\x00\x3B", 2), QByteArray("\x3B", 1)}) {
    QByteArray fixed = bytes;
    if (fixed.endsWith('\x21')) fixed.chop(1);
    fixed += tail;
    QBuffer b2;
    b2.setData(fixed);
    b2.open(QIODevice::ReadOnly);
    QImageReader r2(&b2, "gif");
    img = r2.read();
    if (!img.isNull()) return img;
  }
  return {};
}

// A GIF frame has at most 256 colours (and one more where the decoder filled the
// canvas around a smaller frame): keep it as 8 bits on exactly the colours it
// shows, a quarter of a full-colour copy. Null when the image does not fit
// (more colours, or partial transparency that 8 bits cannot hold the same way).
QImage onOwnColours(const QImage& decoded) {
  QImage src = decoded;
  const QImage::Format f = src.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
      f != QImage::Format_ARGB32_Premultiplied)
    src = src.convertToFormat(QImage::Format_ARGB32);
  const bool opaque = src.format() == QImage::Format_RGB32;
  QImage out(src.size(), QImage::Format_Indexed8);
  if (out.isNull()) return {};
  QList<QRgb> table;
  table.reserve(256);
  // Open addressing over four times the palette keeps a lookup to a probe or two.
  constexpr int kSlots = 1024;
  std::array<QRgb, kSlots> keys{};
  std::array<int, kSlots> index;
  index.fill(-1);
  for (int y = 0; y < src.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    uchar* to = out.scanLine(y);
    QRgb last = 0;
    int lastIndex = -1;
    for (int x = 0; x < src.width(); ++x) {
      QRgb c = in[x];
      if (opaque) {
        c |= 0xFF000000u;
      } else if (qAlpha(c) == 0) {
        c = 0;  // every fully transparent pixel is the same to a painter
      } else if (qAlpha(c) != 255) {
        return {};
      }
      if (c != last || lastIndex < 0) {
        unsigned slot = (c * 2654435761u) >> 22;
        while (index[slot] >= 0 && keys[slot] != c) slot = (slot + 1) % kSlots;
        if (index[slot] < 0) {
          if (table.size() == 256) return {};
          keys[slot] = c;
          index[slot] = int(table.size());
          table.append(c);
        }
        last = c;
        lastIndex = index[slot];
      }
      to[x] = uchar(lastIndex);
    }
  }
  out.setColorTable(table);
  return out;
}
}  // namespace

void drawInBands(QPainter& painter, QPoint at, const QImage& image, const QRect& part) {
  const QRect src = part & image.rect();
  if (src.isEmpty()) return;
  const QImage::Format full = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                      : QImage::Format_RGB32;
  // 64 kB or so a band.
  const int rows = std::max(1, (64 << 10) / (4 * src.width()));
  for (int y = src.top(); y <= src.bottom(); y += rows) {
    const QRect band(src.left(), y, src.width(), std::min(rows, src.bottom() + 1 - y));
    painter.drawImage(at + band.topLeft() - src.topLeft(), image.copy(band).convertToFormat(full));
  }
}

Picture Picture::fromImage(const QImage& image) {
  Picture p;
  p.image_ = image;
  return p;
}

Picture Picture::fromData(const QByteArray& bytes) {
  Picture p;
  if (bytes.isEmpty()) return p;
  if (wmf::looksLikeWmf(bytes)) {
    const QSize s = wmf::naturalSize(bytes);
    if (s.isEmpty()) return p;
    p.wmf_ = bytes;
    p.wmfSize_ = s;
    p.rendered_ = std::make_shared<Rendered>();
    return p;
  }
  p.image_ = decodeFirstImage(bytes);
  if (p.image_.isNull()) return p;
  if (bytes.startsWith("GIF")) {
    QImage compact = onOwnColours(p.image_);
    if (!compact.isNull()) {
      p.image_ = std::move(compact);
      return p;
    }
  }
  if (p.image_.format() != QImage::Format_ARGB32_Premultiplied)
    p.image_ = p.image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return p;
}

Picture Picture::load(const QString& path) {
  if (path.isEmpty()) return {};
  const QString file = path.startsWith(QLatin1String(":/")) ? path : paths::fromData(path);
  const std::optional<QByteArray> bytes = platform::datafile::read(file, platform::datafile::kMaxPicture);
  if (!bytes) return {};
  return fromData(*bytes);
}

QSize Picture::declaredSize(const QByteArray& bytes) {
  QSize size = MemoryReader(bytes)->size();
  if (size.isValid() && bytes.startsWith("GIF") && bytes.size() >= 10) {
    const auto le16 = [&](int at) { return int(uchar(bytes[at])) | int(uchar(bytes[at + 1])) << 8; };
    size = size.expandedTo(QSize(le16(6), le16(8)));
  }
  return size;
}

QSize Picture::size() const { return isVector() ? wmfSize_ : image_.size(); }

void Picture::draw(QPainter& painter, const QRect& target) const {
  if (isNull() || target.isEmpty()) return;
  if (isVector()) {
    if (rendered_->size != target.size()) {
      QImage img(target.size(), QImage::Format_ARGB32_Premultiplied);
      img.fill(Qt::transparent);
      QPainter ip(&img);
      ip.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                        QPainter::SmoothPixmapTransform);
      ip.setClipRect(img.rect());
      wmf::play(wmf_, ip, QRectF(img.rect()));
      ip.end();
      rendered_->image = img;
      rendered_->size = target.size();
    }
    painter.drawImage(target.topLeft(), rendered_->image);
    return;
  }
  painter.save();
  const bool scaled = target.size() != image_.size();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
  const bool eightBit = image_.format() == QImage::Format_Indexed8;
  const bool shrunk = target.width() < image_.width() || target.height() < image_.height();
  if (eightBit && !scaled && !painter.transform().isScaling())
    drawInBands(painter, target.topLeft(), image_, image_.rect());
  // Qt shrinks a full-colour image along its own path, which rounds differently
  // from the path an 8-bit one takes; shrink from a passing full-colour copy so
  // a picture looks the same however it is stored. Shrunk pictures are small.
  else if (eightBit && shrunk)
    painter.drawImage(target, image_.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  else
    painter.drawImage(target, image_);
  painter.restore();
}

QImage Picture::toImage(QSize s) const {
  if (isNull()) return {};
  if (s.isEmpty()) s = size();
  if (!isVector() && s == image_.size()) return image_;
  QImage out(s, QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p, QRect(QPoint(0, 0), s));
  return out;
}
