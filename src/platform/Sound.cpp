/*
 * Plays in-memory WAV images and waits until they end, either through an installed handler or on
 * the audio module's effect channel. It also reads a WAV's playing time and cuts a data chunk that
 * claims more than the image holds. Both RIFF walks step the same way: an 8-byte chunk header, the
 * body, and one pad byte when the length is odd.
 */
#include "platform/Sound.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <QThread>

#include "platform/Audio.h"

namespace platform {
namespace {
// Built on first use; it stays empty, so the real player runs, until setSoundHandler stores a
// handler.
SoundHandler& handler() {
  static SoundHandler h;
  return h;
}
constexpr int kMarginMs = 250;
}  // namespace

int wavDurationMs(const QByteArray& wav) {
  // Walk the RIFF chunks for "fmt " and "data"; every read is bounds-checked.
  if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return 0;
  const auto* p = reinterpret_cast<const uchar*>(wav.constData());
  const qsizetype n = wav.size();
  qsizetype pos = 12;
  quint32 byteRate = 0;
  quint64 dataLen = 0;
  while (pos + 8 <= n) {
    const QByteArray id = wav.mid(pos, 4);
    const quint32 len = qFromLittleEndian<quint32>(p + pos + 4);
    const qsizetype body = pos + 8;
    // The byte rate lies 8 bytes into the fmt body, so the body must hold at least 12 bytes before
    // it is read.
    if (id == "fmt " && body + 12 <= n) byteRate = qFromLittleEndian<quint32>(p + body + 8);
    // A length past the end is clamped to what remains: a claim of 1000 bytes with 600 left gives
    // 600.
    if (id == "data") dataLen = std::min<quint64>(len, quint64(n - body));
    pos = body + qsizetype(len) + (len & 1);
    // The step is taken first; a length larger than the whole image ends the walk.
    if (len > quint32(n)) break;
  }
  if (byteRate == 0) return 0;
  // Example: 88200 data bytes at 176400 bytes per second give 500 ms.
  return int(dataLen * 1000 / byteRate);
}

QByteArray wavWithinFile(const QByteArray& wav) {
  if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return wav;
  const auto* p = reinterpret_cast<const uchar*>(wav.constData());
  const qsizetype n = wav.size();
  qsizetype pos = 12;
  while (pos + 8 <= n) {
    const quint32 len = qFromLittleEndian<quint32>(p + pos + 4);
    const qsizetype body = pos + 8;
    if (wav.mid(pos, 4) == "data") {
      // A data chunk that fits means nothing needs changing.
      if (quint64(len) <= quint64(n - body)) return wav;
      QByteArray fixed = wav;
      qToLittleEndian<quint32>(quint32(n - body), fixed.data() + pos + 4);
      // The RIFF size counts everything after its own 8-byte header.
      qToLittleEndian<quint32>(quint32(n - 8), fixed.data() + 4);
      return fixed;
    }
    if (quint64(len) > quint64(n - body)) break;
    pos = body + qsizetype(len) + (len & 1);
  }
  return wav;
}

void sndPlaySound(const QByteArray& wav) {
  if (handler()) {
    handler()(wav);
    return;
  }
  if (wav.isEmpty() || !audio::ensureOpen()) return;
  Mix_Chunk* chunk = audio::loadChunk(wav);
  if (!chunk) return;
  const qint64 lengthMs = audio::chunkMs(chunk);
  if (!audio::playChunk(audio::kEffectChannel, chunk)) {
    audio::freeChunk(chunk);
    return;
  }
  // Synchronous by contract: the window handles nothing while its sound plays.
  QElapsedTimer t;
  t.start();
  while (audio::channelBusy(audio::kEffectChannel) && t.elapsed() < lengthMs + kMarginMs) QThread::msleep(5);
  // Halting the channel first means the chunk is no longer playing when it is freed.
  audio::haltChannel(audio::kEffectChannel);
  audio::freeChunk(chunk);
  audio::touch();
}

void setSoundHandler(SoundHandler h) { handler() = std::move(h); }

}  // namespace platform
