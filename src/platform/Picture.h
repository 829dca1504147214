#pragma once
// A loaded picture: a raster image (GIF, ICO) or a WMF drawn at the size asked.
// A picture that could not be loaded is simply empty.
#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

// Draws part of an 8-bit image at natural size in bands of a few rows: the
// painter converts what it draws to full colour, and a band fits in memory the
// allocator keeps, where a whole window's picture would be fresh pages each time.
void drawInBands(QPainter& painter, QPoint at, const QImage& image, const QRect& part);

// A picture needs no more pixels than a screen, and pictures shown together (a
// help page, the frames of an animation) no more than a few screens: what a file
// declares beyond that is never decoded.
constexpr qint64 kMaxPicturePixels = 2048 * 2048;
constexpr qint64 kMaxShownTogetherPixels = 4 * kMaxPicturePixels;

class Picture {
 public:
  Picture() = default;
  static Picture fromImage(const QImage& image);
  // GIF (first image, also a frame without its trailer), ICO, WMF.
  static Picture fromData(const QByteArray& bytes);
  // A file path (data paths with "\" are accepted) or a ":/" resource.
  static Picture load(const QString& path);
  // The size the picture in `bytes` will be decoded at, read from its header
  // without decoding it (a GIF is decoded onto its whole canvas, which its
  // header declares apart from the images); invalid when it is no picture.
  static QSize declaredSize(const QByteArray& bytes);

  bool isNull() const { return image_.isNull() && wmf_.isEmpty(); }
  bool isVector() const { return !wmf_.isEmpty(); }
  // Covers every pixel it is drawn on.
  bool isOpaque() const { return !image_.isNull() && !image_.hasAlphaChannel(); }
  // Natural size in pixels.
  QSize size() const;
  void draw(QPainter& painter, const QRect& target) const;
  // Renders at the given size (natural size when empty).
  QImage toImage(QSize size = {}) const;

 private:
  QImage image_;
  QByteArray wmf_;
  QSize wmfSize_;
  // A WMF replays all its records; keep the last rendering so repaints are cheap.
  struct Rendered {
    QSize size;
    QImage image;
  };
  std::shared_ptr<Rendered> rendered_;
};
