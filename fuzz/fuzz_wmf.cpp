// Feeds arbitrary bytes to the WMF player: header reading, natural size and
// drawing onto a small image. Any crash, sanitizer report or hang is a fault.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <cstdlib>

#include "platform/Wmf.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication* app = new QGuiApplication(*argc, *argv);
  (void)app;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  wmf::looksLikeWmf(bytes);
  wmf::naturalSize(bytes);
  static QImage image(96, 72, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setClipRect(image.rect());
  wmf::play(bytes, painter, QRectF(image.rect()));
  return 0;
}
