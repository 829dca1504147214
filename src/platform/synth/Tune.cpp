// The tune: its events on their frames, its channels, and the render that
// plays them on the voices and through the room, a block at a time.
#include "platform/Synth.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "platform/Midi.h"
#include "platform/SoundFont.h"
#include "platform/synth/Reverb.h"
#include "platform/synth/Voice.h"

namespace synth {
namespace {

// At most this many events go in during a block, and a block is cut at most
// this often; the rest wait for the next block. A burst of a million events
// at one instant, or one on every frame, must not hold the audio thread (and
// the interface, which waits on the mixer's lock) for seconds.
constexpr int kMaxEventsPerBlock = 128;
constexpr int kMaxCutsPerBlock = 16;
// Zones a note-on may look at: a few hundred in any real font.
constexpr int kMaxZoneChecks = 4096;
// Output level: the shipped tunes as loud as they always were beside the
// sound effects, with room left before clipping.
constexpr float kMasterGain = 1.165f;

// A channel event on its frame.
struct Event {
  std::uint64_t frame = 0;
  std::uint8_t status = 0, a = 0, b = 0;
};

struct Song {
  std::vector<Event> events;
  std::uint64_t endFrame = 0;
  std::vector<sf::Use> uses;
};

// The tune's events on their frames, and the notes it plays; false when the
// reader refuses it.
bool readSong(const std::uint8_t* data, std::size_t size, int rate, Song& song) {
  std::vector<midi::Event> timed;
  const midi::Check check = midi::check(data, size, &timed);
  if (!check.ok) return false;
  const int division = check.division;

  double seconds = 0;
  std::uint64_t lastTick = 0;
  std::uint32_t tempo = 500000;
  auto frameAt = [&](std::uint64_t tick) {
    seconds += double(tick - lastTick) * tempo / (double(division) * 1e6);
    lastTick = tick;
    // Days of silence are as good as forever; never past what a frame count holds.
    return std::uint64_t(std::min(seconds * rate, 1e18) + 0.5);
  };
  std::array<int, 16> bank{}, program{};
  std::set<std::pair<midi::Preset, int>> used;
  song.events.reserve(timed.size());
  for (const midi::Event& t : timed) {
    const std::uint64_t frame = frameAt(t.tick);
    if (t.status == 0xFF) {
      tempo = t.tempo;
      continue;
    }
    if (t.status >> 4 == 0xA) continue;  // key pressure is not played
    song.events.push_back({frame, t.status, t.a, t.b});
    const int ch = t.status & 0x0F, kind = t.status >> 4;
    if (kind == 0xB && t.a == 0) bank[std::size_t(ch)] = t.b;
    if (kind == 0xC) program[std::size_t(ch)] = t.a;
    if (kind == 0x9 && t.b > 0) {
      used.insert({{ch == 9 ? 128 : bank[std::size_t(ch)], program[std::size_t(ch)]}, t.a});
    }
  }
  song.uses.reserve(used.size());
  for (const auto& [preset, key] : used) song.uses.push_back({preset, key});
  song.endFrame = frameAt(std::max(check.endTick, lastTick));
  return true;
}

}  // namespace

struct Tune {
  std::shared_ptr<const sf::Font> font;
  Song song;
  bool repeat = false;
  int rate = 44100;
  std::atomic<bool> done{false};
  // Audio thread only from here.
  std::array<Channel, 16> channels;
  std::array<bool, 16> changed{};  // a controller moved: its voices' modulators are due
  std::array<Voice, kPolyphony> voices;
  std::uint64_t notes = 0;
  std::size_t next = 0;        // next event
  std::uint64_t frame = 0;     // frames into this pass
  bool ended = false;          // the last pass has played; tails still sound
  std::uint64_t tailFrames = 0;
  std::uint64_t clock = 0;     // frames rendered, over every pass
  std::array<float, 2 * kBlock> block{};  // the last block rendered, stereo
  int served = kBlock;         // frames of it handed out
  std::array<float, kBlock> bus{};  // what one block sends to the room
  Reverb reverb;
};

namespace {

void noteOn(Tune& t, int ch, int key, int vel) {
  // The same key again on the channel lets the sounding one go first.
  for (Voice& v : t.voices)
    if (v.on && !v.released && v.channel == ch && v.key == key) releaseVoice(v);
  const Channel& c = t.channels[std::size_t(ch)];
  const sf::Preset* preset = t.font->find({ch == 9 ? 128 : c.cc[0], c.program});
  if (!preset) return;
  const std::uint64_t before = t.notes;
  int checks = 0, started = 0;
  for (const sf::Zone& pz : preset->zones) {
    if (++checks > kMaxZoneChecks || started >= kPolyphony) break;
    if (!pz.covers(key, vel) || pz.link < 0 || std::size_t(pz.link) >= t.font->instruments.size()) continue;
    for (const sf::Zone& iz : t.font->instruments[std::size_t(pz.link)].zones) {
      if (++checks > kMaxZoneChecks || started >= kPolyphony) break;
      if (!iz.covers(key, vel) || iz.link < 0 || std::size_t(iz.link) >= t.font->samples.size()) continue;
      const sf::Sample& s = t.font->samples[std::size_t(iz.link)];
      if (s.pcm.size() > 8) {
        startVoice(freeVoice(t.voices), t.rate, ++t.notes, t.clock, c, ch, key, vel, pz, iz, s);
        ++started;
      }
    }
  }
  // A drum of an exclusive class cuts the earlier one of its class (an open
  // hi-hat closing).
  for (Voice& nv : t.voices) {
    if (!nv.on || nv.order <= before || nv.exclusive == 0) continue;
    for (Voice& v : t.voices)
      if (v.on && v.order <= before && v.channel == ch && v.exclusive == nv.exclusive) {
        v.vol.release = shortestRelease(t.rate);
        releaseVoice(v);
      }
  }
}

// A note whose note-off comes at once (many drum tracks end a hit at the tick
// it starts) still sounds this long before its release.
double shortestNote(const Tune& t) { return t.rate * 0.01; }

void noteOff(Tune& t, int ch, int key) {
  const bool pedal = t.channels[std::size_t(ch)].cc[64] >= 64;
  for (Voice& v : t.voices)
    if (v.on && !v.released && v.channel == ch && v.key == key) {
      if (pedal) v.held = true;
      else if (double(t.clock - v.startedAt) < shortestNote(t)) v.early = true;
      else releaseVoice(v);
    }
}

void apply(Tune& t, const Event& e) {
  const int ch = e.status & 0x0F;
  Channel& c = t.channels[std::size_t(ch)];
  switch (e.status >> 4) {
    case 0x8: noteOff(t, ch, e.a); return;
    case 0x9:
      if (e.b == 0) noteOff(t, ch, e.a);
      else noteOn(t, ch, e.a, e.b);
      return;
    case 0xB:
      c.cc[e.a] = e.b;
      switch (e.a) {
        case 6:
          if (c.rpn == 0) c.bendRange = std::min<int>(e.b, 24);
          break;
        case 64:
          if (e.b < 64)
            for (Voice& v : t.voices)
              if (v.on && v.held && v.channel == ch) releaseVoice(v);
          break;
        case 98: case 99: c.rpn = 0x3FFF; break;
        case 100: c.rpn = (c.rpn & 0x3F80) | e.b; break;
        case 101: c.rpn = (c.rpn & 0x7F) | e.b << 7; break;
        case 120:
          for (Voice& v : t.voices)
            if (v.channel == ch) v.on = false;
          break;
        case 121:
          c.resetControllers();  // the pedal too: what it held goes
          for (Voice& v : t.voices)
            if (v.on && v.held && v.channel == ch) releaseVoice(v);
          break;
        default:
          if (e.a >= 123)
            for (Voice& v : t.voices)
              if (v.on && v.channel == ch) releaseVoice(v);
      }
      break;
    case 0xC: c.program = e.a; return;
    case 0xD: c.pressure = e.a; break;
    case 0xE: c.bend = e.a | e.b << 7; break;
    default: return;
  }
  t.changed[std::size_t(ch)] = true;
}

}  // namespace

Tune* prepare(const QByteArray& smf, int sampleRate, bool repeat, const QString& fontPath) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(smf.constData());
  if (sampleRate < 8000 || sampleRate > 192000) return nullptr;
  auto t = std::make_unique<Tune>();
  t->repeat = repeat;
  t->rate = sampleRate;
  if (!readSong(bytes, std::size_t(smf.size()), sampleRate, t->song) || t->song.uses.empty()) return nullptr;
  t->font = soundfont::load(fontPath.isEmpty() ? soundfont::defaultPath() : fontPath, t->song.uses);
  if (!t->font) return nullptr;
  t->reverb.setup(sampleRate);
  return t.release();
}

void destroy(Tune* t) { delete t; }

namespace {

// A pass of the tune has played its last event: its notes are let go, and it
// starts again or ends. False when it starts again.
void endPass(Tune& t) {
  for (Voice& v : t.voices)
    if (v.on) releaseVoice(v);
  // A pass that ended at once did not play: silence, never a retry on every
  // block.
  if (t.repeat && t.frame > std::uint64_t(t.rate / 2)) {
    t.next = 0;
    t.frame = 0;
    // Every pass starts as the first did: programs, banks and controllers.
    t.channels = {};
  } else {
    t.ended = true;
  }
}

// The next kBlock frames into t.block, cut at every event.
void renderBlock(Tune& t) {
  float* mix = t.block.data();
  std::fill(t.block.begin(), t.block.end(), 0.0f);
  if (t.done.load(std::memory_order_relaxed)) return;
  const std::vector<Event>& ev = t.song.events;
  int applied = 0, cuts = 0;
  for (int done = 0; done < kBlock;) {
    if (!t.ended) {
      for (; applied < kMaxEventsPerBlock && t.next < ev.size() && ev[t.next].frame <= t.frame; ++applied)
        apply(t, ev[t.next++]);
      if (t.next >= ev.size() && t.frame >= t.song.endFrame) {
        endPass(t);
        if (!t.ended) continue;  // the next pass's first events, on this frame
      }
    }
    // Up to the next event, the end of the pass or a short note's release.
    std::uint64_t n = std::uint64_t(kBlock - done);
    if (++cuts < kMaxCutsPerBlock) {
      if (!t.ended && t.next < ev.size()) {
        if (ev[t.next].frame > t.frame && applied < kMaxEventsPerBlock) n = std::min(n, ev[t.next].frame - t.frame);
      } else if (!t.ended && t.frame < t.song.endFrame) {
        n = std::min(n, t.song.endFrame - t.frame);
      }
    }
    for (Voice& v : t.voices) {
      if (v.on && v.early && !v.released) {
        const auto due = v.startedAt + std::uint64_t(std::ceil(shortestNote(t)));
        if (t.clock >= due) releaseVoice(v);
        else if (cuts < kMaxCutsPerBlock) n = std::min(n, due - t.clock);
      }
      if (v.on && t.changed[std::size_t(v.channel)]) {
        updateMods(v, t.channels[std::size_t(v.channel)]);
        v.stretchLeft = 0;
      }
    }
    t.changed.fill(false);
    for (Voice& v : t.voices)
      if (v.on) renderVoice(v, t.rate, mix + 2 * done, t.bus.data(), int(n));
    t.reverb.process(t.bus.data(), mix + 2 * done, int(n));
    done += int(n);
    t.frame += n;
    t.clock += n;
  }
  if (t.ended) {
    t.tailFrames += kBlock;
    const bool sounding = t.reverb.sounding() ||
                          std::any_of(t.voices.begin(), t.voices.end(), [](const Voice& v) { return v.on; });
    // Tails of at most a few seconds: a release the font makes endless ends here.
    if (!sounding || t.tailFrames > std::uint64_t(t.rate) * 4) t.done.store(true);
  }
}

}  // namespace

void render(Tune* t, std::int16_t* out, int frames, int channels) {
  if (!out || channels < 1 || frames <= 0) return;
  if (!t || (t->done.load(std::memory_order_relaxed) && t->served == kBlock)) {
    std::memset(out, 0, std::size_t(frames) * std::size_t(channels) * sizeof(std::int16_t));
    return;
  }
  auto pcm = [](float x) {
    if (std::isnan(x)) return std::int16_t(0);
    return std::int16_t(std::lrint(std::clamp(x * kMasterGain, -32768.0f, 32767.0f)));
  };
  for (int i = 0; i < frames;) {
    if (t->served == kBlock) renderBlock(*t), t->served = 0;
    const int n = std::min(frames - i, kBlock - t->served);
    const float* mix = t->block.data() + 2 * t->served;
    for (int k = 0; k < n; ++k) {
      const std::int16_t l = pcm(mix[2 * k]), r = pcm(mix[2 * k + 1]);
      std::int16_t* frame = out + std::size_t(i + k) * std::size_t(channels);
      if (channels == 1) {
        frame[0] = std::int16_t((int(l) + int(r)) / 2);
        continue;
      }
      frame[0] = l;
      frame[1] = r;
      for (int c = 2; c < channels; ++c) frame[c] = 0;
    }
    i += n;
    t->served += n;
  }
}

bool finished(const Tune* t) { return !t || t->done.load(); }

}  // namespace synth
