// Feeds arbitrary bytes to the tune reader, and every tune it lets through to
// the synthesiser: its events, their timing and a few buffers of playing,
// on the one-sine soundfont of the tests. A crash, sanitizer report or hang is
// a fault.
#include <QString>
#include <cstdint>
#include <cstdlib>

#include "platform/Midi.h"
#include "platform/Synth.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const midi::Check c = midi::check(data, size);
  if (!c.ok) return 0;
  const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  synth::Tune* t = synth::prepare(bytes, 22050, true, QStringLiteral(KB_FUZZ_FONT));
  static std::int16_t out[256 * 2];
  for (int i = 0; t && i < 8; ++i) synth::render(t, out, 256, 2);
  synth::destroy(t);
  return 0;
}
