// Renders a tune once, whole, through the program's synthesiser into a 16-bit
// stereo WAV file, tail included: for comparing it with another renderer
// (tools/sound/compare_render.py).
//   render_tune TUNE.mid FONT.sf2 OUT.wav [RATE]
#include <QFile>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "platform/Synth.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s TUNE.mid FONT.sf2 OUT.wav [RATE]\n", argv[0]);
    return 2;
  }
  const int rate = argc > 4 ? std::atoi(argv[4]) : 44100;
  QFile in(QString::fromLocal8Bit(argv[1]));
  if (!in.open(QIODevice::ReadOnly)) return std::fprintf(stderr, "cannot read %s\n", argv[1]), 1;
  synth::Tune* t = synth::prepare(in.readAll(), rate, false, QString::fromLocal8Bit(argv[2]));
  if (!t) return std::fprintf(stderr, "the synthesiser refused %s\n", argv[1]), 1;
  std::vector<std::int16_t> pcm;
  std::vector<std::int16_t> buffer(2048 * 2);
  // Buffers as the mixer asks for them, until the tune and its tails have ended.
  while (!synth::finished(t) && pcm.size() < std::size_t(rate) * 2 * 3600) {
    synth::render(t, buffer.data(), 2048, 2);
    pcm.insert(pcm.end(), buffer.begin(), buffer.end());
  }
  synth::destroy(t);
  QFile out(QString::fromLocal8Bit(argv[3]));
  if (!out.open(QIODevice::WriteOnly)) return std::fprintf(stderr, "cannot write %s\n", argv[3]), 1;
  auto le32 = [](std::uint32_t v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
  };
  auto le16 = [](std::uint16_t v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
  };
  const auto bytes = std::uint32_t(pcm.size() * 2);
  QByteArray head = "RIFF" + le32(36 + bytes) + "WAVEfmt " + le32(16) + le16(1) + le16(2) + le32(std::uint32_t(rate)) +
                    le32(std::uint32_t(rate) * 4) + le16(4) + le16(16) + "data" + le32(bytes);
  out.write(head);
  out.write(reinterpret_cast<const char*>(pcm.data()), qint64(bytes));
  return 0;
}
