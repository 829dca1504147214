#include "platform/Audio.h"

#include <QFile>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>

namespace audio {
namespace {
bool g_open = false;
bool g_failed = false;  // no device: stay silent, do not retry on every click
QTimer* g_idle = nullptr;
constexpr int kIdleCloseMs = 15000;

void idleCheck() {
  if (!g_open) return;
  if (Mix_Playing(-1) > 0 || Mix_PlayingMusic()) {
    g_idle->start(kIdleCloseMs);
    return;
  }
  close();
}
}  // namespace

QString soundFontPath() {
  for (const char* p : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                        "/usr/share/sounds/sf2/default-GM.sf2"}) {
    if (QFile::exists(QString::fromLatin1(p))) return QString::fromLatin1(p);
  }
  return {};
}

bool ensureOpen() {
  if (g_open) {
    touch();
    return true;
  }
  if (g_failed) return false;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    g_failed = true;
    return false;
  }
  Mix_Init(MIX_INIT_MID | MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_failed = true;
    return false;
  }
  const QString sf = soundFontPath();
  if (!sf.isEmpty()) Mix_SetSoundFonts(sf.toLocal8Bit().constData());
  Mix_AllocateChannels(4);
  Mix_ReserveChannels(2);
  g_open = true;
  if (!g_idle) {
    g_idle = new QTimer();
    g_idle->setSingleShot(true);
    QObject::connect(g_idle, &QTimer::timeout, idleCheck);
  }
  touch();
  return true;
}

bool isOpen() { return g_open; }

void touch() {
  if (g_open && g_idle) g_idle->start(kIdleCloseMs);
}

void close() {
  if (!g_open) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
  if (g_idle) g_idle->stop();
}

}  // namespace audio
