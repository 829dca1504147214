// How long the shipped WMF pictures take to load and draw at their controls' sizes.
// A frame at 60 Hz lasts 16.7 ms; each picture must take a small part of that.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/Picture.h"

namespace {
struct Shipped {
  const char* file;
  int widthTwips, heightTwips;
};
// The image controls that show them (stretched), in twips.
constexpr Shipped kPictures[] = {
    {"kind1.wmf", 7815, 7215},     {"kind2.wmf", 7095, 7335},     {"kind3.wmf", 7575, 7455},
    {"kind4.wmf", 6975, 7095},     {"circus1.wmf", 4935, 8055},   {"circus2.wmf", 4935, 8055},
    {"circus3.wmf", 4935, 8055},   {"eten1.wmf", 6735, 7455},     {"eten2.wmf", 6735, 7215},
    {"eten3.wmf", 6735, 7215},     {"eten4.wmf", 6735, 7215},     {"vakantie1.wmf", 5415, 7215},
    {"vakantie2.wmf", 5655, 7335}, {"vakantie3.wmf", 5535, 7215},
};

QByteArray readShipped(const char* name) {
  QFile f(QStringLiteral(KB_SOURCE_DATA "/Beeld/") + QLatin1String(name));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Load (parse the header) and draw into an image of the control's size.
void BM_LoadAndDraw(benchmark::State& state) {
  const Shipped& s = kPictures[state.range(0)];
  const QByteArray bytes = readShipped(s.file);
  if (bytes.isEmpty()) {
    state.SkipWithError("picture missing");
    return;
  }
  const QSize size(s.widthTwips / 15, s.heightTwips / 15);
  QImage img(size, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    const Picture pic = Picture::fromData(bytes);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    pic.draw(p, img.rect());
    p.end();
    benchmark::DoNotOptimize(img.constBits());
  }
  state.SetLabel(s.file);
}
BENCHMARK(BM_LoadAndDraw)->DenseRange(0, int(std::size(kPictures)) - 1)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
