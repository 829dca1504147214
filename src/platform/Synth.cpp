#include "platform/Synth.h"

#include <QFile>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/AudioLib.h"
#include "platform/Midi.h"
#include "platform/SoundFont.h"

namespace synth {

struct Tune {
  const audio::lib::Synth* api = nullptr;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  QByteArray bytes;  // the player reads the tune again on every pass
  std::string fontName;  // of the cut-down soundfont, while the synthesiser may read it
  bool repeat = false;
  int rate = 44100;
  std::atomic<bool> done{false};
  long long framesThisPass = 0;  // audio thread only
  std::vector<std::int16_t> stereo;  // audio thread only: for outputs that are not stereo
};

namespace {

// The synthesiser's messages would go to stderr; a damaged file must not fill it.
void quiet(int, const char*, void*) {}

// The cut-down soundfonts, by the name the synthesiser is given. It opens them
// again whenever it loads samples.
std::mutex g_fontsLock;
std::map<std::string, std::shared_ptr<const soundfont::Subset>> g_fonts;
unsigned g_fontCount = 0;

struct FontHandle {
  std::shared_ptr<const soundfont::Subset> font;
  QFile file;
  qint64 pos = 0;
};

void* fontOpen(const char* name) {
  std::shared_ptr<const soundfont::Subset> font;
  {
    std::lock_guard<std::mutex> lock(g_fontsLock);
    const auto it = g_fonts.find(name ? name : "");
    if (it == g_fonts.end()) return nullptr;
    font = it->second;
  }
  auto* h = new FontHandle;
  h->font = font;
  h->file.setFileName(font->path);
  if (!h->file.open(QIODevice::ReadOnly)) {
    delete h;
    return nullptr;
  }
  return h;
}
int fontRead(void* buf, fluid_long_long_t count, void* handle) {
  auto* h = static_cast<FontHandle*>(handle);
  if (!soundfont::read(*h->font, h->file, h->pos, static_cast<char*>(buf), count)) return FLUID_FAILED;
  h->pos += count;
  return FLUID_OK;
}
int fontSeek(void* handle, fluid_long_long_t offset, int origin) {
  auto* h = static_cast<FontHandle*>(handle);
  const qint64 base = origin == SEEK_CUR ? h->pos : origin == SEEK_END ? h->font->size() : 0;
  if (base + offset < 0 || base + offset > h->font->size()) return FLUID_FAILED;
  h->pos = base + offset;
  return FLUID_OK;
}
fluid_long_long_t fontTell(void* handle) { return static_cast<FontHandle*>(handle)->pos; }
int fontClose(void* handle) {
  delete static_cast<FontHandle*>(handle);
  return FLUID_OK;
}

// The tune's instruments and those the synthesiser falls back on when a bank
// lacks one.
std::vector<midi::Preset> wanted(const std::vector<midi::Preset>& presets) {
  std::vector<midi::Preset> all = presets;
  for (const midi::Preset& p : presets) all.push_back(p.bank == 128 ? midi::Preset{128, 0} : midi::Preset{0, p.program});
  return all;
}

constexpr int kChannels = 32;  // 16 for the tune, 16 that hold its instruments loaded
constexpr int kPinFirst = 16;

}  // namespace

Tune* prepare(const QByteArray& smf, int sampleRate, bool repeat, bool wholeFont) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(smf.constData());
  const midi::Check check = midi::check(bytes, std::size_t(smf.size()));
  if (!check.ok) return nullptr;
  const audio::lib::Synth* f = audio::lib::synth();
  const QString font = audio::soundFontPath();
  if (!f || font.isEmpty() || sampleRate <= 0) return nullptr;
  static std::once_flag logs;
  std::call_once(logs, [f] {
    for (int level = 0; level < LAST_LOG_LEVEL; ++level) f->fluid_set_log_function(level, quiet, nullptr);
  });

  auto* t = new Tune;
  t->api = f;
  t->bytes = smf;
  t->repeat = repeat;
  t->rate = sampleRate;
  t->settings = f->new_fluid_settings();
  if (!t->settings) {
    destroy(t);
    return nullptr;
  }
  f->fluid_settings_setnum(t->settings, "synth.sample-rate", sampleRate);
  // Only the samples of the instruments in use are read from the soundfont.
  f->fluid_settings_setint(t->settings, "synth.dynamic-sample-loading", 1);
  f->fluid_settings_setint(t->settings, "synth.midi-channels", kChannels);
  f->fluid_settings_setint(t->settings, "synth.polyphony", 64);
  f->fluid_settings_setnum(t->settings, "synth.gain", 1.0);
  // The tunes send nothing to the chorus; its unit would only cost time.
  f->fluid_settings_setint(t->settings, "synth.chorus.active", 0);
  // A new pass of the tune must not reset the channels that hold its instruments.
  f->fluid_settings_setint(t->settings, "player.reset-synth", 0);
  t->synth = f->new_fluid_synth(t->settings);
  if (!t->synth) {
    destroy(t);
    return nullptr;
  }
  std::shared_ptr<const soundfont::Subset> cut;
  if (!wholeFont) cut = soundfont::subset(font, wanted(check.presets));
  int font_id = -1;
  if (cut) {
    if (fluid_sfloader_t* loader = f->new_fluid_defsfloader(t->settings)) {
      f->fluid_sfloader_set_callbacks(loader, fontOpen, fontRead, fontSeek, fontTell, fontClose);
      f->fluid_synth_add_sfloader(t->synth, loader);  // the synthesiser owns it now
      std::lock_guard<std::mutex> lock(g_fontsLock);
      t->fontName = "kwispelbol-font-" + std::to_string(++g_fontCount);
      g_fonts[t->fontName] = cut;
    }
  }
  if (!t->fontName.empty()) font_id = f->fluid_synth_sfload(t->synth, t->fontName.c_str(), 1);
  if (font_id < 0) font_id = f->fluid_synth_sfload(t->synth, QFile::encodeName(font).constData(), 1);
  if (font_id < 0) {
    destroy(t);
    return nullptr;
  }
  // Channels without notes let go of their default instrument; the tune's own
  // instruments are selected on spare channels here, so their samples load now
  // and not on the audio thread, and stay loaded from pass to pass.
  for (int ch = 0; ch < kChannels; ++ch)
    if (ch >= 16 || !(check.noteChannels & (1u << ch))) f->fluid_synth_unset_program(t->synth, ch);
  for (std::size_t i = 0; i < check.presets.size() && kPinFirst + int(i) < kChannels; ++i)
    f->fluid_synth_program_select(t->synth, kPinFirst + int(i), font_id, check.presets[i].bank,
                                  check.presets[i].program);

  t->player = f->new_fluid_player(t->synth);
  if (!t->player || f->fluid_player_add_mem(t->player, t->bytes.constData(), std::size_t(t->bytes.size())) != FLUID_OK ||
      f->fluid_player_play(t->player) != FLUID_OK) {
    destroy(t);
    return nullptr;
  }
  return t;
}

void destroy(Tune* t) {
  if (!t) return;
  if (t->player) {
    t->api->fluid_player_stop(t->player);
    t->api->delete_fluid_player(t->player);
  }
  if (t->synth) t->api->delete_fluid_synth(t->synth);
  if (t->settings) t->api->delete_fluid_settings(t->settings);
  if (!t->fontName.empty()) {
    std::lock_guard<std::mutex> lock(g_fontsLock);
    g_fonts.erase(t->fontName);
  }
  delete t;
}

void render(Tune* t, std::int16_t* out, int frames, int channels) {
  if (!t || t->done.load(std::memory_order_relaxed) || channels < 1) {
    std::memset(out, 0, std::size_t(frames) * std::size_t(channels) * sizeof(std::int16_t));
    return;
  }
  if (channels == 2) {
    t->api->fluid_synth_write_s16(t->synth, frames, out, 0, 2, out, 1, 2);
  } else {
    t->stereo.resize(std::size_t(frames) * 2);
    t->api->fluid_synth_write_s16(t->synth, frames, t->stereo.data(), 0, 2, t->stereo.data(), 1, 2);
    for (int i = 0; i < frames; ++i) {
      const std::int16_t l = t->stereo[std::size_t(2 * i)], r = t->stereo[std::size_t(2 * i + 1)];
      std::int16_t* frame = out + std::size_t(i) * std::size_t(channels);
      if (channels == 1) {
        frame[0] = std::int16_t((int(l) + int(r)) / 2);
      } else {
        frame[0] = l;
        frame[1] = r;
        for (int c = 2; c < channels; ++c) frame[c] = 0;
      }
    }
  }
  t->framesThisPass += frames;
  if (t->api->fluid_player_get_status(t->player) == FLUID_PLAYER_DONE) {
    // A pass that ended at once did not play: the synthesiser could not read
    // the tune after all. Silence, never a retry on every buffer.
    if (t->repeat && t->framesThisPass > t->rate / 2) {
      t->framesThisPass = 0;
      t->api->fluid_player_play(t->player);
    } else {
      t->done.store(true);
    }
  }
}

bool finished(const Tune* t) { return !t || t->done.load(); }

}  // namespace synth
