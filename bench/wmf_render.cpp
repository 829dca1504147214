// Renders WMF files to PNG through the program's own player:
//   wmf_render in.wmf out.png [width height]
// Without a size the picture is drawn at its natural size.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "platform/Picture.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: wmf_render in.wmf out.png [width height]\n");
    return 2;
  }
  const Picture pic = Picture::load(QString::fromLocal8Bit(argv[1]));
  if (pic.isNull()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  QSize size = pic.size();
  if (argc == 5) size = QSize(std::atoi(argv[3]), std::atoi(argv[4]));
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    pic.draw(p, img.rect());
  }
  return img.save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
