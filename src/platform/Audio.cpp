#include "platform/Audio.h"

#include <QFile>
#include <QTimer>
#include <atomic>
#include <vector>

#include "platform/AudioLib.h"
#include "platform/Memory.h"
#include "platform/Sound.h"
#include "platform/Synth.h"

namespace audio {
namespace {
const lib::Mixer* g_mix = nullptr;
bool g_open = false;
bool g_failed = false;  // no device: stay silent, do not retry on every click
QTimer* g_idle = nullptr;
constexpr int kIdleCloseMs = 15000;
constexpr int kChannels = 4;
int g_rate = 0;
int g_outChannels = 2;

// Set when a chunk starts, cleared by the mixer when it ends or is halted.
std::atomic<bool> g_busy[kChannels];

// The tune the audio thread renders, and a count that is odd while it renders:
// a tune taken off the stream is freed only once no buffer can still be using it.
std::atomic<synth::Tune*> g_music{nullptr};
std::atomic<unsigned> g_pass{0};
struct Retired {
  synth::Tune* tune;
  unsigned pass;
};
std::vector<Retired> g_retired;
QTimer* g_reaper = nullptr;

void SDLCALL channelDone(int channel) {
  if (channel >= 0 && channel < kChannels) g_busy[channel].store(false);
}

void SDLCALL musicHook(void*, Uint8* stream, int len) {
  g_pass.fetch_add(1);
  synth::Tune* t = g_music.load();
  const int frames = len / int(sizeof(std::int16_t)) / g_outChannels;
  if (t) synth::render(t, reinterpret_cast<std::int16_t*>(stream), frames, g_outChannels);
  g_pass.fetch_add(1);
}

void reap(bool all) {
  const unsigned now = g_pass.load();
  bool freed = false;
  for (auto it = g_retired.begin(); it != g_retired.end();) {
    if (all || (it->pass % 2 == 0) || now != it->pass) {
      synth::destroy(it->tune);
      it = g_retired.erase(it);
      freed = true;
    } else {
      ++it;
    }
  }
  // A synthesiser leaves megabytes of free heap behind; give them back.
  if (freed) platform::trimHeap();
  if (!g_retired.empty() && g_reaper) g_reaper->start();
}

void idleCheck() {
  if (!g_open) return;
  bool busy = musicPlaying();
  for (const auto& b : g_busy) busy = busy || b.load();
  if (busy) {
    g_idle->start(kIdleCloseMs);
    return;
  }
  close();
}
}  // namespace

bool ensureOpen() {
  if (g_open) {
    touch();
    return true;
  }
  if (g_failed) return false;
  g_mix = lib::mixer();
  if (!g_mix) {
    g_failed = true;
    return false;
  }
  g_mix->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (g_mix->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    g_failed = true;
    return false;
  }
  g_mix->Mix_Init(MIX_INIT_MP3);
  if (g_mix->Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
    g_mix->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_failed = true;
    return false;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  g_mix->Mix_QuerySpec(&freq, &format, &channels);
  g_rate = freq;
  g_outChannels = channels > 0 ? channels : 2;
  g_mix->Mix_AllocateChannels(kChannels);
  g_mix->Mix_ReserveChannels(2);
  for (auto& b : g_busy) b.store(false);
  g_mix->Mix_ChannelFinished(channelDone);
  g_mix->Mix_HookMusic(musicHook, nullptr);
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

int outputRate() { return g_open ? g_rate : 0; }

void touch() {
  if (g_open && g_idle) g_idle->start(kIdleCloseMs);
}

void close() {
  if (!g_open) return;
  g_mix->Mix_HaltChannel(-1);
  g_mix->Mix_CloseAudio();  // the audio thread has ended when this returns
  g_mix->SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_open = false;
  if (synth::Tune* t = g_music.exchange(nullptr)) g_retired.push_back({t, 0});
  reap(true);
  if (g_idle) g_idle->stop();
}

Mix_Chunk* loadChunk(const QByteArray& bytes) {
  if (!g_open || bytes.isEmpty()) return nullptr;
  const QByteArray image = platform::wavWithinFile(bytes);
  SDL_RWops* rw = g_mix->SDL_RWFromConstMem(image.constData(), int(image.size()));
  if (!rw) return nullptr;
  return g_mix->Mix_LoadWAV_RW(rw, 1);  // decodes into its own buffer
}

void freeChunk(Mix_Chunk* chunk) {
  if (chunk && g_mix) g_mix->Mix_FreeChunk(chunk);
}

int chunkMs(const Mix_Chunk* chunk) {
  if (!chunk || g_rate <= 0) return 0;
  const qint64 bytesPerSecond = qint64(g_rate) * g_outChannels * qint64(sizeof(std::int16_t));
  return int(qint64(chunk->alen) * 1000 / bytesPerSecond);
}

bool playChunk(int channel, Mix_Chunk* chunk) {
  if (!g_open || !chunk || channel < 0 || channel >= kChannels) return false;
  // Halting first lets the old sound's end arrive before the new one is marked.
  g_mix->Mix_HaltChannel(channel);
  g_busy[channel].store(true);
  if (g_mix->Mix_PlayChannel(channel, chunk, 0) == -1) {
    g_busy[channel].store(false);
    return false;
  }
  touch();
  return true;
}

void haltChannel(int channel) {
  if (g_open) g_mix->Mix_HaltChannel(channel);
}

bool channelBusy(int channel) {
  return g_open && channel >= 0 && channel < kChannels && g_busy[channel].load();
}

void setMusic(synth::Tune* tune) {
  synth::Tune* old = g_music.exchange(g_open ? tune : nullptr);
  if (!g_open && tune) g_retired.push_back({tune, 0});
  if (old) g_retired.push_back({old, g_pass.load()});
  if (!g_reaper) {
    g_reaper = new QTimer();
    g_reaper->setSingleShot(true);
    g_reaper->setInterval(100);
    QObject::connect(g_reaper, &QTimer::timeout, [] { reap(false); });
  }
  reap(false);
  touch();
}

bool musicPlaying() {
  synth::Tune* t = g_music.load();
  return g_open && t && !synth::finished(t);
}

}  // namespace audio
