#include "platform/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include "platform/Paths.h"
#include "platform/Wmf.h"

namespace {
QImage decodeFirstImage(const QByteArray& bytes) {
  QBuffer buf;
  buf.setData(bytes);
  buf.open(QIODevice::ReadOnly);
  QImageReader reader(&buf);
  reader.setDecideFormatFromContent(true);
  QImage img = reader.read();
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
}  // namespace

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
  if (!p.image_.isNull() && p.image_.format() != QImage::Format_ARGB32_Premultiplied)
    p.image_ = p.image_.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return p;
}

Picture Picture::load(const QString& path) {
  if (path.isEmpty()) return {};
  const QString file = path.startsWith(QLatin1String(":/")) ? path : paths::fromData(path);
  // Only a plain file: a device or a pipe named in a list would never end.
  if (!QFileInfo(file).isFile()) return {};
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // Pictures of the program are small; refuse anything absurd rather than stall.
  constexpr qint64 kMaxBytes = 64 * 1024 * 1024;
  if (f.size() > kMaxBytes) return {};
  return fromData(f.readAll());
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
  painter.setRenderHint(QPainter::SmoothPixmapTransform, target.size() != image_.size());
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
