#include "platform/Sound.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/Audio.h"

namespace platform {
namespace {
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
    if (id == "fmt " && body + 12 <= n) byteRate = qFromLittleEndian<quint32>(p + body + 8);
    if (id == "data") dataLen = std::min<quint64>(len, quint64(n - body));
    pos = body + qsizetype(len) + (len & 1);
    if (len > quint32(n)) break;
  }
  if (byteRate == 0) return 0;
  return int(dataLen * 1000 / byteRate);
}

void sndPlaySound(const QByteArray& wav) {
  if (handler()) {
    handler()(wav);
    return;
  }
  if (wav.isEmpty() || !audio::ensureOpen()) return;
  SDL_RWops* rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
  if (!rw) return;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
  if (!chunk) return;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  const int bytesPerFrame = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
  const qint64 lengthMs =
      (freq > 0 && bytesPerFrame > 0) ? qint64(chunk->alen) * 1000 / (qint64(freq) * bytesPerFrame) : 0;
  if (Mix_PlayChannel(audio::kEffectChannel, chunk, 0) == -1) {
    Mix_FreeChunk(chunk);
    return;
  }
  // Synchronous by contract: the window handles nothing while its sound plays.
  QElapsedTimer t;
  t.start();
  while (Mix_Playing(audio::kEffectChannel) && t.elapsed() < lengthMs + kMarginMs) SDL_Delay(5);
  Mix_HaltChannel(audio::kEffectChannel);
  Mix_FreeChunk(chunk);
  audio::touch();
}

void setSoundHandler(SoundHandler h) { handler() = std::move(h); }

}  // namespace platform
