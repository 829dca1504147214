// Feeds arbitrary bytes to the soundfont reader as the font of a small fixed
// tune (a melody with the pitch wheel, a drum, a program change), then plays a
// few buffers of it. A crash, sanitizer report or hang is a fault.
#include <QTemporaryFile>
#include <cstdint>

#include "platform/Synth.h"

namespace {

QByteArray tune() {
  const QByteArray track = QByteArray::fromHex(
      "00b0077f 00903c60 00e00040 1099247f 10e07f7f 30c01a 00903e50 10803c00 10892400 20803e00 00ff2f00");
  QByteArray b = QByteArray::fromHex("4d546864000000060000000100604d54726b");
  for (int shift : {24, 16, 8, 0}) b += char(quint32(track.size()) >> shift);
  return b + track;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryFile* font = [] {
    auto* f = new QTemporaryFile;
    f->open();
    return f;
  }();
  static const QByteArray smf = tune();
  font->resize(0);
  font->seek(0);
  font->write(reinterpret_cast<const char*>(data), qint64(size));
  font->flush();
  synth::Tune* t = synth::prepare(smf, 22050, true, font->fileName());
  static std::int16_t out[512 * 2];
  for (int i = 0; t && i < 8; ++i) synth::render(t, out, 512, 2);
  synth::destroy(t);
  return 0;
}
