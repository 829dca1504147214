#pragma once
// A minimal GIF89a writer for fixtures made in the tests: a two-colour canvas
// (red, blue) with one image per graphic control extension, each image of one
// colour. Hostile animations (thousands of frames, huge canvases, a huge head)
// are a few bytes each frame, made where the test needs them.
#include <QByteArray>
#include <QRect>
#include <QSize>
#include <vector>

namespace tst {

struct GifFrame {
  int delay = 10;                   // hundredths of a second
  int left = 0, top = 0;            // the image's place on the canvas
  int width = 1, height = 1;        // the image's size (0: the whole canvas)
  int colour = 0;                   // 0 red, 1 blue
};

struct GifFile {
  QSize canvas{16, 16};
  std::vector<GifFrame> frames;
  QByteArray signature = "GIF89a";
  int transparent = -1;   // the colour index that every frame leaves clear, or -1
  int headExtra = 0;      // bytes of a comment before the first frame
};

QByteArray gif(const GifFile& file);
// `count` frames alike on a canvas of `canvas`.
QByteArray gif(QSize canvas, int count, const GifFrame& frame = {});

}  // namespace tst
