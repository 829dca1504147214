/*
 * Loads the picture once, on the first call, and keeps it; a palette picture or a null one stays
 * as loaded.
 */
#include "platform/Verloop.h"

#include "platform/Picture.h"

namespace platform {

const QImage& verloopBeeld() {
  static const QImage beeld = [] {
    QImage img = Picture::load(QStringLiteral(":/verloop.gif")).toImage();
    if (img.isNull() || img.format() == QImage::Format_Indexed8) return img;
    return img.convertToFormat(QImage::Format_RGB32);
  }();
  return beeld;
}

}  // namespace platform
