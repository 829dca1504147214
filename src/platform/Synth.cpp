#include "platform/Synth.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "platform/Midi.h"
#include "platform/SoundFont.h"

namespace synth {
namespace {

using soundfont::Modulator;
namespace sf = soundfont;

// The tune is rendered in blocks of its own, whatever the caller asks for, so
// the samples never hang on the sound card's buffers. Envelopes, LFOs and
// pitch move at the end of every block and at every event, which falls on its
// own frame: a block is cut there.
constexpr int kBlock = 64;
// At most this many events go in during a block, and a block is cut at most
// this often; the rest wait for the next block. A burst of a million events
// at one instant, or one on every frame, must not hold the audio thread (and
// the interface, which waits on the mixer's lock) for seconds.
constexpr int kMaxEventsPerBlock = 128;
constexpr int kMaxCutsPerBlock = 16;
// Zones a note-on may look at: a few hundred in any real font.
constexpr int kMaxZoneChecks = 4096;
constexpr int kPolyphony = 64;
constexpr int kMaxMods = 24;
constexpr double kPi = 3.14159265358979323846;
constexpr double kShortestRelease = 0.015;  // seconds
// Frames over which a release's fall sets in, followed in stretches of
// kEaseStretch frames.
constexpr int kEase = 64, kEaseStretch = 8;
// Output level: the shipped tunes as loud as they always were beside the
// sound effects, with room left before clipping.
constexpr float kMasterGain = 1.165f;

// ---- The tune: channel events with their frame, and what it plays ----

struct Event {
  std::uint64_t frame = 0;
  std::uint8_t status = 0, a = 0, b = 0;
};

struct Timed {
  std::uint64_t tick;
  std::uint32_t tempo;  // microseconds per quarter note, for tempo events
  std::uint8_t status, a, b;
};

std::uint32_t be32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// One track's events up to its end; false when it does not read to its end.
bool readTrack(const std::uint8_t* p, const std::uint8_t* end, std::vector<Timed>& out, std::uint64_t& endTick) {
  std::uint64_t tick = 0;
  std::uint8_t running = 0;
  auto varlen = [&](std::uint32_t& v) {
    v = 0;
    for (int i = 0; i < 4; ++i) {
      if (p >= end) return false;
      const std::uint8_t b = *p++;
      v = v << 7 | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  };
  for (;;) {
    std::uint32_t delta;
    if (!varlen(delta) || p >= end) return false;
    tick += delta;
    std::uint8_t status = *p;
    if (status < 0x80) {
      if (!running) return false;
      status = running;
    } else {
      ++p;
    }
    if (status == 0xFF) {
      running = 0;
      if (p >= end) return false;
      const std::uint8_t type = *p++;
      std::uint32_t len;
      if (!varlen(len) || std::size_t(end - p) < len) return false;
      if (type == 0x51 && len == 3) out.push_back({tick, std::uint32_t(p[0] << 16 | p[1] << 8 | p[2]), 0xFF, 0, 0});
      p += len;
      if (type == 0x2F) {
        endTick = std::max(endTick, tick);
        return true;
      }
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      running = 0;
      std::uint32_t len;
      if (!varlen(len) || std::size_t(end - p) < len) return false;
      p += len;
      continue;
    }
    if (status > 0xF0) return false;
    running = status;
    const int kind = status >> 4;
    const int count = (kind == 0xC || kind == 0xD) ? 1 : 2;
    if (std::size_t(end - p) < std::size_t(count)) return false;
    const std::uint8_t a = p[0] & 0x7F, b = count == 2 ? p[1] & 0x7F : 0;
    p += count;
    if (kind != 0xA) out.push_back({tick, 0, status, a, b});  // key pressure is not played
  }
}

struct Song {
  std::vector<Event> events;
  std::uint64_t endFrame = 0;
  std::vector<sf::Use> uses;
};

bool readSong(const std::uint8_t* data, std::size_t size, int rate, Song& song) {
  if (size < 14) return false;
  const std::uint32_t headLen = be32(data + 4);
  const int tracks = data[10] << 8 | data[11], division = data[12] << 8 | data[13];
  if (headLen < 6 || headLen > size - 8 || division <= 0 || (division & 0x8000)) return false;
  std::vector<Timed> timed;
  std::uint64_t endTick = 0;
  const std::uint8_t* end = data + size;
  const std::uint8_t* p = data + 8 + headLen;
  for (int read = 0; read < tracks;) {
    if (end - p < 8) return false;
    const std::uint32_t len = be32(p + 4);
    if (len > std::size_t(end - p) - 8) return false;
    if (std::memcmp(p, "MTrk", 4) == 0) {
      if (!readTrack(p + 8, p + 8 + len, timed, endTick)) return false;
      ++read;
    }
    p += 8 + len;
  }
  // Tracks side by side: at one moment, the earlier track's events first.
  std::stable_sort(timed.begin(), timed.end(), [](const Timed& x, const Timed& y) { return x.tick < y.tick; });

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
  for (const Timed& t : timed) {
    const std::uint64_t frame = frameAt(t.tick);
    if (t.status == 0xFF) {
      tempo = t.tempo;
      continue;
    }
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
  song.endFrame = frameAt(std::max(endTick, lastTick));
  return true;
}

// ---- Channels and modulators ----

struct Channel {
  std::array<std::uint8_t, 128> cc{};
  int program = 0;
  int bend = 8192;
  int bendRange = 2;  // semitones
  int pressure = 0;
  int rpn = 0x3FFF;
  Channel() {
    cc[7] = 100;
    cc[10] = 64;
    resetControllers();
  }
  void resetControllers() {
    cc[1] = 0;
    cc[11] = 127;
    cc[64] = 0;
    bend = 8192;
    pressure = 0;
    rpn = 0x3FFF;
  }
};

double concave(double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return std::min(1.0, -(400.0 / 960.0) * std::log10(1 - x));
}

// A modulator source's value for a note: 0..1, or -1..1 when bipolar.
double source(std::uint16_t src, const Channel& ch, int key, int vel) {
  const int index = src & 0x7F;
  double x;
  // Bipolar sources have their centre at 64 of 128 steps.
  const double steps = (src & 0x200) ? 128.0 : 127.0;
  if (src & 0x80) {
    x = ch.cc[std::size_t(index)] / steps;
  } else {
    switch (index) {
      case 0: return 1.0;  // no controller
      case 2: x = vel / 127.0; break;
      case 3: x = key / 127.0; break;
      case 13: x = ch.pressure / 127.0; break;
      case 14: x = ch.bend / 16384.0; break;
      case 16: x = ch.bendRange / 127.0; break;
      default: return 0.0;
    }
  }
  if (src & 0x100) x = 1 - x;
  auto curve = [type = src >> 10](double v) {
    switch (type) {
      case 1: return concave(v);
      case 2: return 1 - concave(1 - v);
      case 3: return v >= 0.5 ? 1.0 : 0.0;
      default: return v;
    }
  };
  if (!(src & 0x200)) return curve(x);
  const double b = 2 * x - 1;
  return b >= 0 ? curve(b) : -curve(-b);
}

// The modulators every voice has unless its instrument replaces them. The
// format's velocity-to-filter default is left out: as written it switches at
// velocity 64, so a note at 64 would sound darker than one at 63.
const Modulator kDefaultMods[] = {
    {0x0502, sf::kAttenuation, 960, 0, 0},       // velocity
    {0x000D, sf::kVibLfoToPitch, 50, 0, 0},      // channel pressure
    {0x0081, sf::kVibLfoToPitch, 50, 0, 0},      // modulation wheel
    {0x0587, sf::kAttenuation, 960, 0, 0},       // volume
    // Pan: 500, not the 1000 of the format's text, so that 0 and 127 are the
    // far sides and 32 is half way, as General MIDI tunes expect.
    {0x028A, sf::kPan, 500, 0, 0},
    {0x058B, sf::kAttenuation, 960, 0, 0},       // expression
    {0x020E, sf::kPitch, 12700, 0x0010, 0},      // pitch wheel, times its range
    {0x00DB, sf::kReverbSend, 200, 0, 0},        // reverb send
};

// Generators a preset zone may not change.
bool instrumentOnly(int g) {
  switch (g) {
    case sf::kStartOffset: case sf::kEndOffset: case sf::kLoopStartOffset: case sf::kLoopEndOffset:
    case sf::kStartCoarse: case sf::kEndCoarse: case sf::kLoopStartCoarse: case sf::kLoopEndCoarse:
    case sf::kKeynum: case sf::kVelocity: case sf::kSampleModes: case sf::kExclusiveClass: case sf::kRootKey:
      return true;
    default:
      return false;
  }
}

double samplesOf(double timecents, int rate) {
  if (timecents <= -12000) return 0;
  return std::pow(2.0, std::min(timecents, 8000.0) / 1200.0) * rate;
}
double gainOf(double centibels) { return std::pow(10.0, -centibels / 200.0); }

// ---- Voices ----

enum Stage { kDelay, kAttack, kHold, kDecay, kSustain, kRelease, kDone };

// The volume envelope: linear amplitude while rising, then a level in
// centibels below full that falls at a steady rate.
struct VolEnv {
  Stage stage = kDelay;
  double left = 0;  // frames left in a timed stage
  double delay = 0, attack = 0, hold = 0, decay = 0, release = 0, sustainCb = 0;
  double amp = 0, cb = 0;
  // A release's fall quickens from nothing over its first `ease` frames, and
  // is steeper after so that it ends when it would have: a fall that starts
  // at full speed has a corner, heard as a click in the shortest releases.
  double ease = 0, since = 0;

  void start() {
    stage = kDelay;
    left = delay;
    amp = 0;
    cb = 1000;
  }
  void releaseNow() {
    if (stage == kDone || stage == kRelease) return;
    if (stage == kDelay || stage == kAttack) cb = amp > 1e-5 ? -200 * std::log10(amp) : 1000;
    stage = kRelease;
    ease = std::min<double>(kEase, release / 2);
    since = 0;
  }
  void advance(double n) {
    while (n > 0 && stage != kDone && stage != kSustain) {
      switch (stage) {
        case kDelay: case kAttack: case kHold: {
          const double take = std::min(n, left);
          left -= take, n -= take;
          if (stage == kAttack) amp = attack > 0 ? 1 - left / attack : 1;
          if (stage == kHold) amp = 1, cb = 0;
          if (left <= 0) {
            stage = Stage(stage + 1);
            left = stage == kAttack ? attack : hold;
            if (stage == kDecay) cb = 0, amp = 1;
          }
          break;
        }
        case kDecay:
          cb = decay > 0 ? cb + n * 1000 / decay : sustainCb;
          n = 0;
          if (cb >= sustainCb) cb = sustainCb, stage = kSustain;
          if (cb >= 1000) stage = kDone;
          amp = gainOf(cb);
          break;
        case kRelease: {
          auto fallen = [this](double x) { return x < ease ? x * x / (2 * ease) : x - ease / 2; };
          cb = release > 0 ? cb + (fallen(since + n) - fallen(since)) * 1000 / (release - ease / 2) : 1000;
          since += n;
          n = 0;
          if (cb >= 1000) stage = kDone;
          amp = stage == kDone ? 0 : gainOf(cb);
          break;
        }
        default:
          n = 0;
      }
    }
    if (stage == kDone) amp = 0;
  }
};

// The modulation envelope: a level 0..1, linear in every stage.
struct ModEnv {
  Stage stage = kDelay;
  double left = 0, delay = 0, attack = 0, hold = 0, decay = 0, release = 0, sustain = 1, level = 0;
  void start() {
    stage = kDelay;
    left = delay;
    level = 0;
    advance(0);  // stages of no length are over before the first frame
  }
  void releaseNow() {
    if (stage != kDone) stage = kRelease;
  }
  void advance(double n) {
    while (stage != kDone && stage != kSustain) {
      if (stage <= kHold) {
        const double take = std::min(n, left);
        left -= take, n -= take;
        if (stage == kAttack) level = attack > 0 ? 1 - left / attack : 1;
        if (stage == kHold) level = 1;
        if (left > 0) return;
        stage = Stage(stage + 1);
        left = stage == kAttack ? attack : hold;
        if (stage == kDecay) level = 1;
      } else if (stage == kDecay) {
        if (n <= 0 && decay > 0) return;
        level = decay > 0 ? level - n / decay : sustain;
        n = 0;
        if (level <= sustain) level = sustain, stage = kSustain;
      } else {
        if (n <= 0 && release > 0) return;
        level = release > 0 ? level - n / release : 0;
        n = 0;
        if (level <= 0) level = 0, stage = kDone;
      }
    }
  }
};

// A triangle from -1 to 1, silent until its delay has passed.
struct Lfo {
  double delay = 0, step = 0, phase = 0;
  double value() const {
    if (delay > 0) return 0;
    return phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4;
  }
  void advance(double n) {
    if (delay > 0) {
      delay -= n;
      return;
    }
    phase += step * n;
    phase -= std::floor(phase);
  }
};

// A stretch of a voice: where each of its gains and filter coefficients
// stands and how much it moves each frame, so that nothing steps.
struct Ramp {
  double left = 0, right = 0, send = 0;
  double dLeft = 0, dRight = 0, dSend = 0;
  std::array<double, 5> coef{1, 0, 0, 0, 0}, dCoef{};  // the low-pass: b0 b1 b2 a1 a2
};

struct Voice {
  bool on = false;
  int channel = 0, key = 0, vel = 0, pitchKey = 0, exclusive = 0;
  std::uint64_t order = 0;
  std::uint64_t startedAt = 0;  // on the tune's clock
  bool released = false, held = false;
  bool early = false;  // its note-off came before it had sounded its shortest
  const sf::Sample* sample = nullptr;
  double pos = 0, end = 0, loopStart = 0, loopEnd = 0;
  bool loops = false, loopsUntilRelease = false;
  std::array<double, sf::kGenCount> gen{};
  std::array<double, sf::kGenCount> mod{};
  std::array<Modulator, kMaxMods> mods{};
  int modCount = 0;
  VolEnv vol;
  ModEnv modEnv;
  Lfo modLfo, vibLfo;
  bool wrapped = false;  // has gone round its loop: the point before the loop start is its end
  bool started = false;  // has rendered: there is something to ramp from
  // Its gains and filter move in stretches of a block of its own, from its
  // start or from the last event that changed it (a note-off, a controller):
  // a stretch is never shorter, wherever the event falls, so a note-off
  // begins its fall alike on any frame.
  int stretchLeft = 0;  // frames to go in this stretch
  double panLeft = 0, panRight = 0;  // the pan's gains, worked out when it moves
  Ramp ramp;
  std::array<double, 5> coefTo{1, 0, 0, 0, 0};  // where this stretch takes the filter
  double gain = 0;  // where this stretch takes the envelope's gain
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  double lastFc = -1, lastQ = -1;
  double resonanceCut = 0;  // centibels the filter's resonance takes off
  // What the last block worked out, to skip the same sums in the next.
  double lastCents = 1e9, lastStep = 0, lastAtt = -1, lastAttGain = 0, lastPan = 1e9;

  double g(int i) const { return gen[std::size_t(i)] + mod[std::size_t(i)]; }
};

// ---- The room ----

// A feedback delay network: eight delay lines that feed each other through a
// Hadamard matrix, so every echo spreads over all of them and the echoes
// thicken as they go, with no line's own series of peaks standing out. Each
// line loses what makes its echoes die in the same time, so every band dies
// away alike. Half the lines drift a little in length, each at its own
// slow pace: a held note then never settles on one of the room's
// resonances, while its level barely moves. A row of all-passes in front
// thickens the first echoes, and a high-pass at a few hertz keeps a sample's
// offset out. Every line and all-pass is longer than a run of frames, so a
// run's reads never wait on its writes and each step works on four frames
// at once.
class Reverb {
 public:
  void setup(int rate) {
    const double scale = double(rate) / 44100;
    double shortest = 1e9;
    for (std::size_t i = 0; i < kLines; ++i) {
      Line& line = lines_[i];
      line.length = kLengths[i] * scale;
      line.depth = kDepth[i] * scale;
      std::size_t size = 1;
      while (double(size) < line.length + line.depth + 4) size *= 2;
      line.buffer.assign(size, 0);
      line.mask = size - 1;
      line.write = 0;
      line.loss = float(std::pow(10.0, -3.0 * line.length / (kDecay * rate)) * kNorm);
      line.step = 2 * M_PI * kDrift[i] / rate;
      line.phase = 2 * M_PI * double(i) / kLines;
      line.left = (kLeft[i] * kSame + kRight[i] * kCross) * kWet;
      line.right = (kRight[i] * kSame + kLeft[i] * kCross) * kWet;
      longest_ = std::max(longest_, size);
      shortest = std::min(shortest, line.length - line.depth);
    }
    for (std::size_t i = 0; i < kPasses.size(); ++i) {
      passes_[i].buffer.assign(std::size_t(std::max(1L, std::lround(kPasses[i] * scale))), 0);
      passes_[i].at = 0;
    }
    // A run never reads what it writes itself: it is shorter than every
    // line and every all-pass.
    block_ = int(std::min<double>({double(kBlock), shortest - 2, double(passes_[0].buffer.size())}));
    dcPole_ = float(1 - 2 * kPi * kDcCorner / rate);
  }

  // Adds the room's answer to `in` (the sends of every voice, `n` frames, at
  // most a block; it is used up and left silent) to the stereo mix.
  void process(float* in, float* mix, int n) {
    float loudestIn = 0;
    for (int i = 0; i < n; ++i) {
      in[i] *= kInputGain;
      loudestIn = std::max(loudestIn, std::fabs(in[i]));
    }
    if (resting_ && loudestIn < kQuiet) {
      std::fill_n(in, n, 0.0f);
      return;
    }
    resting_ = false;
    // Only in the quiet is it worth looking for the end of the tail.
    const bool measure = loudestIn < kQuiet;
    for (int done = 0; done < n; done += block_) run(in + done, mix + 2 * done, std::min(block_, n - done), measure);
    std::fill_n(in, n, 0.0f);
    // Rest once every value the lines and all-passes hold is too small to be
    // heard: no work, and no values too small for the processor to handle at
    // speed. What is left in them is cleared, so nothing of it sounds later.
    quietFor_ = loudestIn < kQuiet && loudest_ < kQuiet ? quietFor_ + std::size_t(n) : 0;
    loudest_ = 0;
    if (quietFor_ > longest_) rest();
  }
  // Still sounding: the tune has not ended while its room rings.
  bool sounding() const { return !resting_; }

 private:
  static constexpr std::size_t kLines = 8;
  // Lengths in frames at 44.1 kHz, mutually prime so their echoes do not pile
  // up (the room's tests name them too).
  static constexpr double kLengths[kLines] = {1433, 1601, 1867, 2053, 2251, 2399, 2617, 2837};
  // Frames each length drifts either way, and how fast (Hz). Twice as far
  // swells a held note by over a decibel as its echo turns against it.
  static constexpr double kDepth[kLines] = {0, 6, 0, 6, 0, 6, 0, 6};
  static constexpr double kDrift[kLines] = {0, 0.37, 0, 0.47, 0, 0.59, 0, 0.67};
  static constexpr double kDecay = 0.97;  // seconds to die away by 60 dB
  static constexpr std::array<double, 4> kPasses = {131, 193, 283, 359};
  static constexpr float kPassGain = 0.5f;
  static constexpr float kInputGain = 0.015f;
  static constexpr double kDcCorner = 8;  // Hz
  static constexpr float kNorm = 0.35355339f;  // 1 / sqrt(8): the matrix loses nothing
  static constexpr float kFeed[kLines] = {1, -1, 1, -1, 1, -1, 1, -1};
  static constexpr float kLeft[kLines] = {1, 1, -1, -1, 1, 1, -1, -1};
  static constexpr float kRight[kLines] = {1, -1, -1, 1, -1, 1, 1, -1};
  // Each side hears mostly itself and a quarter of the other.
  static constexpr float kWet = 14.0f, kSame = 0.75f, kCross = 0.25f;
  // Inside the room, where a step of the output is some 60 times larger.
  static constexpr float kQuiet = 2e-4f;
  struct Line {
    std::vector<float> buffer;
    std::size_t mask = 0, write = 0;
    double length = 0, depth = 0;
    float loss = 0, state = 0;  // state: the all-pass's last output
    float left = 0, right = 0;  // what each side hears of it
    double phase = 0, step = 0;  // the drift's, and how far it turns per frame
  };
  struct Pass {
    std::vector<float> buffer;
    std::size_t at = 0;
  };
  using V4 = float __attribute__((vector_size(16)));

  // One run of at most block_ frames: four frames at a time wherever the
  // frames do not wait on each other.
  void run(const float* in, float* mix, int n, bool measure) {
    constexpr int kGroups = kBlock / 4;
    const int groups = (n + 3) / 4;
    V4 x[kGroups];
    float* xs = reinterpret_cast<float*>(x);
    for (int i = 0; i < n; ++i) {
      const float y = in[i] - dcIn_ + dcPole_ * dcOut_;
      dcIn_ = in[i], dcOut_ = y;
      xs[i] = y;
    }
    std::fill(xs + n, xs + 4 * groups, 0.0f);
    float loudest = 0;
    auto measured = [&](const V4* v) {
      const float* f = reinterpret_cast<const float*>(v);
      for (int i = 0; i < n; ++i) loudest = std::max(loudest, std::fabs(f[i]));
    };
    // Every all-pass is at least a run long: what a run reads of it was
    // written before the run.
    for (Pass& pass : passes_) {
      V4 held[kGroups];
      copyOut(pass.buffer, pass.at, n, held);
      for (int g = 0; g < groups; ++g) {
        const V4 y = held[g] - kPassGain * x[g];
        held[g] = x[g] + kPassGain * y;
        x[g] = y;
      }
      copyIn(held, n, pass.buffer, pass.at);
      pass.at = (pass.at + std::size_t(n)) % pass.buffer.size();
      if (measure) measured(held);
    }
    // Each line's output for the whole run.
    V4 y[kLines][kGroups];
    for (std::size_t c = 0; c < kLines; ++c) {
      Line& line = lines_[c];
      if (line.depth == 0) {
        copyOut(line.buffer, (line.write - std::size_t(line.length)) & line.mask, n, y[c]);
        continue;
      }
      // A drifting length moves a small part of a frame per block: it is set
      // once a block, read between points by an all-pass, which keeps every
      // frequency's level.
      line.phase = std::fmod(line.phase + line.step * n, 2 * M_PI);
      const double length = line.length + line.depth * std::sin(line.phase);
      const auto whole = std::size_t(length - 0.5);
      const double part = length - double(whole);
      const auto eta = float((1 - part) / (1 + part));
      const float* buffer = line.buffer.data();
      float* out = reinterpret_cast<float*>(y[c]);
      float state = line.state;
      std::size_t at = (line.write - whole) & line.mask;
      float before = buffer[(at - 1) & line.mask];
      for (int i = 0; i < n; ++i) {
        const float now = buffer[at];
        state = eta * (now - state) + before;
        out[i] = state;
        before = now;
        at = (at + 1) & line.mask;
      }
      line.state = state;
    }
    V4 left[kGroups] = {}, right[kGroups] = {};
    for (std::size_t c = 0; c < kLines; ++c)
      for (int g = 0; g < groups; ++g) left[g] += y[c][g] * lines_[c].left, right[g] += y[c][g] * lines_[c].right;
    const float* ls = reinterpret_cast<const float*>(left);
    const float* rs = reinterpret_cast<const float*>(right);
    for (int i = 0; i < n; ++i) mix[2 * i] += ls[i], mix[2 * i + 1] += rs[i];
    for (std::size_t c = 0; c < kLines; ++c)
      for (int g = 0; g < groups; ++g) y[c][g] *= lines_[c].loss;
    // Hadamard, in three rounds of sums and differences.
    for (std::size_t half = 1; half < kLines; half *= 2)
      for (std::size_t a = 0; a < kLines; a += 2 * half)
        for (std::size_t b = a; b < a + half; ++b)
          for (int g = 0; g < groups; ++g) {
            const V4 p = y[b][g], q = y[b + half][g];
            y[b][g] = p + q, y[b + half][g] = p - q;
          }
    for (std::size_t c = 0; c < kLines; ++c) {
      Line& line = lines_[c];
      for (int g = 0; g < groups; ++g) y[c][g] += x[g] * kFeed[c];
      copyIn(y[c], n, line.buffer, line.write);
      line.write = (line.write + std::size_t(n)) & line.mask;
      if (measure) measured(y[c]);
    }
    loudest_ = std::max(loudest_, loudest);
  }

  // `n` frames of a ring from `at` on, going round at its end, and back.
  static void copyOut(const std::vector<float>& ring, std::size_t at, int n, V4* to) {
    const std::size_t first = std::min(std::size_t(n), ring.size() - at);
    std::memcpy(to, ring.data() + at, first * sizeof(float));
    std::memcpy(reinterpret_cast<float*>(to) + first, ring.data(), (std::size_t(n) - first) * sizeof(float));
  }
  static void copyIn(const V4* from, int n, std::vector<float>& ring, std::size_t at) {
    const std::size_t first = std::min(std::size_t(n), ring.size() - at);
    std::memcpy(ring.data() + at, from, first * sizeof(float));
    std::memcpy(ring.data(), reinterpret_cast<const float*>(from) + first, (std::size_t(n) - first) * sizeof(float));
  }

  void rest() {
    for (Line& line : lines_) std::fill(line.buffer.begin(), line.buffer.end(), 0.0f), line.state = 0;
    for (Pass& pass : passes_) std::fill(pass.buffer.begin(), pass.buffer.end(), 0.0f);
    dcIn_ = dcOut_ = 0;
    quietFor_ = 0;
    resting_ = true;
  }

  std::array<Line, kLines> lines_;
  std::array<Pass, kPasses.size()> passes_;
  std::size_t longest_ = 0;  // frames the largest ring holds
  int block_ = kBlock;       // frames one run may take: less than the shortest line
  float dcPole_ = 0, dcIn_ = 0, dcOut_ = 0;
  float loudest_ = 0;        // written into a line or all-pass since the last check
  std::size_t quietFor_ = 0;  // frames that wrote nothing louder than kQuiet
  bool resting_ = true;
};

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

void updateMods(Voice& v, const Channel& ch) {
  v.mod.fill(0);
  const int vel = v.gen[sf::kVelocity] >= 0 ? int(v.gen[sf::kVelocity]) : v.vel;
  for (int i = 0; i < v.modCount; ++i) {
    const Modulator& m = v.mods[std::size_t(i)];
    if (m.dest >= sf::kGenCount || ((m.src & 0xFF) == 0)) continue;  // no source, or a link to another
    double x = m.amount * source(m.src, ch, v.key, vel) * source(m.amountSrc, ch, v.key, vel);
    if (m.transform == 2) x = std::fabs(x);
    v.mod[m.dest] += x;
  }
}

void addMod(Voice& v, const Modulator& m, bool replace) {
  if (replace)
    for (int i = 0; i < v.modCount; ++i)
      if (v.mods[std::size_t(i)].sameAs(m)) {
        v.mods[std::size_t(i)] = m;
        return;
      }
  if (v.modCount < kMaxMods) v.mods[std::size_t(v.modCount++)] = m;
}

Voice& freeVoice(Tune& t) {
  for (Voice& v : t.voices)
    if (!v.on) return v;
  // Full: the quietest released voice goes, else the oldest.
  Voice* pick = nullptr;
  for (Voice& v : t.voices)
    if (v.released && (!pick || v.gain < pick->gain)) pick = &v;
  if (!pick)
    for (Voice& v : t.voices)
      if (!pick || v.order < pick->order) pick = &v;
  return *pick;
}

// No note stops quicker than this (frames to fall by 100 dB): a cut of a
// block or two clicks.
double shortestRelease(const Tune& t) { return t.rate * kShortestRelease; }

void startVoice(Tune& t, int channel, int key, int vel, const sf::Zone& pz, const sf::Zone& iz, const sf::Sample& s) {
  Voice& v = freeVoice(t);
  v = Voice{};
  v.on = true;
  v.channel = channel, v.key = key, v.vel = vel;
  v.order = ++t.notes;
  v.startedAt = t.clock;
  v.sample = &s;
  for (int i = 0; i < sf::kGenCount; ++i) {
    double x = iz.has[std::size_t(i)] ? iz.gen[std::size_t(i)] : sf::defaultValue(i);
    if (pz.has[std::size_t(i)] && !instrumentOnly(i)) x += pz.gen[std::size_t(i)];
    v.gen[std::size_t(i)] = x;
  }
  for (const Modulator& m : kDefaultMods) addMod(v, m, false);
  for (const Modulator& m : iz.mods) addMod(v, m, true);
  for (const Modulator& m : pz.mods) addMod(v, m, false);
  updateMods(v, t.channels[std::size_t(channel)]);

  const double frames = double(s.pcm.size()) - 8;
  auto at = [&](double base, int fine, int coarse) {
    return std::clamp(base + v.gen[std::size_t(fine)] + 32768.0 * v.gen[std::size_t(coarse)], 0.0, frames);
  };
  v.pos = at(0, sf::kStartOffset, sf::kStartCoarse);
  v.end = at(frames, sf::kEndOffset, sf::kEndCoarse);
  v.loopStart = at(s.loopStart, sf::kLoopStartOffset, sf::kLoopStartCoarse);
  v.loopEnd = at(s.loopEnd, sf::kLoopEndOffset, sf::kLoopEndCoarse);
  const int modes = int(v.gen[sf::kSampleModes]) & 3;
  const bool loopOk = s.loopEnd > s.loopStart && v.loopEnd > v.loopStart + 1 && v.loopEnd <= v.end;
  v.loops = loopOk && modes == 1;
  v.loopsUntilRelease = loopOk && modes == 3;
  v.pitchKey = v.gen[sf::kKeynum] >= 0 ? int(v.gen[sf::kKeynum]) : key;
  v.exclusive = int(v.gen[sf::kExclusiveClass]);

  const int r = t.rate;
  const double fromMiddle = 60 - v.pitchKey;
  v.vol.delay = samplesOf(v.g(sf::kVolEnvDelay), r);
  v.vol.attack = samplesOf(v.g(sf::kVolEnvAttack), r);
  v.vol.hold = samplesOf(v.g(sf::kVolEnvHold) + v.g(sf::kKeyToVolEnvHold) * fromMiddle, r);
  v.vol.decay = samplesOf(v.g(sf::kVolEnvDecay) + v.g(sf::kKeyToVolEnvDecay) * fromMiddle, r);
  v.vol.release = std::max(samplesOf(v.g(sf::kVolEnvRelease), r), shortestRelease(t));
  v.vol.sustainCb = std::clamp(v.g(sf::kVolEnvSustain), 0.0, 1440.0);
  v.vol.start();
  v.modEnv.delay = samplesOf(v.g(sf::kModEnvDelay), r);
  v.modEnv.attack = samplesOf(v.g(sf::kModEnvAttack), r);
  v.modEnv.hold = samplesOf(v.g(sf::kModEnvHold) + v.g(sf::kKeyToModEnvHold) * fromMiddle, r);
  v.modEnv.decay = samplesOf(v.g(sf::kModEnvDecay) + v.g(sf::kKeyToModEnvDecay) * fromMiddle, r);
  v.modEnv.release = samplesOf(v.g(sf::kModEnvRelease), r);
  v.modEnv.sustain = 1 - std::clamp(v.g(sf::kModEnvSustain), 0.0, 1000.0) / 1000;
  v.modEnv.start();
  auto lfo = [r](Lfo& l, double delay, double freq) {
    l.delay = samplesOf(delay, r);
    l.step = 8.176 * std::pow(2.0, std::clamp(freq, -16000.0, 4500.0) / 1200.0) / r;
  };
  lfo(v.modLfo, v.g(sf::kModLfoDelay), v.g(sf::kModLfoFreq));
  lfo(v.vibLfo, v.g(sf::kVibLfoDelay), v.g(sf::kVibLfoFreq));
}

void releaseVoice(Voice& v) {
  v.released = true;
  v.stretchLeft = 0;
  v.held = false;
  v.vol.releaseNow();
  v.modEnv.releaseNow();
}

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
      if (s.pcm.size() > 8) startVoice(t, ch, key, vel, pz, iz, s), ++started;
    }
  }
  // A drum of an exclusive class cuts the earlier one of its class (an open
  // hi-hat closing).
  for (Voice& nv : t.voices) {
    if (!nv.on || nv.order <= before || nv.exclusive == 0) continue;
    for (Voice& v : t.voices)
      if (v.on && v.order <= before && v.channel == ch && v.exclusive == nv.exclusive) {
        v.vol.release = shortestRelease(t);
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

// The sample at point `j` of a looping voice, or one near the sample's ends:
// past the loop's end the loop starts again, and once it has gone round, the
// point before its start is its end.
double pointAt(const std::vector<std::int16_t>& pcm, std::int64_t j, bool loop, bool wrapped, std::int64_t loopStart,
               std::int64_t loopEnd) {
  if (loop) {
    if (j >= loopEnd) j = loopStart + (j - loopStart) % (loopEnd - loopStart);
    else if (j < loopStart && wrapped) j = loopEnd - (loopStart - j);
  }
  return j < 0 || j >= std::int64_t(pcm.size()) ? 0.0 : pcm[std::size_t(j)];
}

enum Filter { kOpen, kStill, kMoving };

// Adds `n` frames of one voice to the stereo mix and its reverb send to `bus`.
// Between sample points a cubic through the four nearest: far less of the
// sample's top comes back mirrored as noise than with a straight line.

template <Filter kFilter>
void playBlock(Voice& v, const Ramp& ramp, double step, bool loop, float* mix, float* bus, int n) {
  const std::vector<std::int16_t>& samples = v.sample->pcm;
  const std::int16_t* pcm = samples.data();
  const auto loopStart = std::int64_t(v.loopStart), loopEnd = std::int64_t(v.loopEnd);
  const double loopFrom = v.loopStart, loopTo = v.loopEnd, end = v.end;
  // Points [first, last) can be read straight from the sample.
  const std::int64_t last = loop ? loopEnd : std::int64_t(samples.size());
  bool wrapped = v.wrapped;
  std::int64_t first = loop && wrapped ? loopStart + 1 : 1;
  double pos = v.pos;
  // Gains in single precision, as the mix is.
  float left = float(ramp.left), right = float(ramp.right), send = float(ramp.send);
  const float dLeft = float(ramp.dLeft), dRight = float(ramp.dRight), dSend = float(ramp.dSend);
  double b0 = ramp.coef[0], b1 = ramp.coef[1], b2 = ramp.coef[2], a1 = ramp.coef[3], a2 = ramp.coef[4];
  double x1 = v.x1, x2 = v.x2, y1 = v.y1, y2 = v.y2;
  for (int i = 0; i < n; ++i) {
    const auto idx = std::int64_t(pos);
    const double t = pos - double(idx);
    double p0, p1, p2, p3;
    if (idx >= first && idx + 2 < last) {
      const std::int16_t* p = pcm + idx;
      p0 = p[-1], p1 = p[0], p2 = p[1], p3 = p[2];
    } else {
      p0 = pointAt(samples, idx - 1, loop, wrapped, loopStart, loopEnd);
      p1 = pointAt(samples, idx, loop, wrapped, loopStart, loopEnd);
      p2 = pointAt(samples, idx + 1, loop, wrapped, loopStart, loopEnd);
      p3 = pointAt(samples, idx + 2, loop, wrapped, loopStart, loopEnd);
    }
    // Catmull-Rom: through p1 and p2 with the slopes their neighbours give.
    // Its terms are summed side by side rather than nested, so the next
    // frame need not wait for them.
    const double c1 = 0.5 * (p2 - p0), c2 = p0 - 2.5 * p1 + 2 * p2 - 0.5 * p3, c3 = 0.5 * (p3 - p0) + 1.5 * (p1 - p2);
    const double x = (p1 + t * c1) + (t * t) * (c2 + t * c3);
    double y = x;
    if constexpr (kFilter == kMoving)
      b0 += ramp.dCoef[0], b1 += ramp.dCoef[1], b2 += ramp.dCoef[2], a1 += ramp.dCoef[3], a2 += ramp.dCoef[4];
    if constexpr (kFilter != kOpen) {
      y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
      y2 = y1, y1 = y;
    }
    x2 = x1, x1 = x;
    left += dLeft, right += dRight, send += dSend;
    const auto out = float(y);
    mix[2 * i] += out * left;
    mix[2 * i + 1] += out * right;
    bus[i] += out * send;
    pos += step;
    if (loop) {
      if (pos >= loopTo) {
        pos = loopFrom + std::fmod(pos - loopFrom, loopTo - loopFrom);
        wrapped = true;
        first = loopStart + 1;
      }
    } else if (pos >= end) {
      v.on = false;
      break;
    }
  }
  v.pos = pos;
  v.wrapped = wrapped;
  v.x1 = x1, v.x2 = x2;
  // An open filter passes its input: so it is when it closes again.
  v.y1 = kFilter != kOpen ? y1 : x1, v.y2 = kFilter != kOpen ? y2 : x2;
}

// Begins a stretch of a voice: where its gains, pan, send and filter are to
// stand a block from now (less while a release sets in), and how far they
// move each frame till then.
void beginStretch(Tune& t, Voice& v) {
  const sf::Sample& s = *v.sample;
  // The stretch sounds at where the envelopes stand at its end, as the
  // volume ramps to there.
  const int length = v.vol.stage == kRelease && v.vol.since < v.vol.ease ? kEaseStretch : kBlock;
  ModEnv modEnvThen = v.modEnv;
  modEnvThen.advance(length);
  VolEnv volThen = v.vol;
  volThen.advance(length);
  const double modEnv = modEnvThen.level, modLfo = v.modLfo.value(), vibLfo = v.vibLfo.value();
  const double root = v.g(sf::kRootKey) >= 0 ? v.g(sf::kRootKey) : s.rootKey;
  const double cents = (v.pitchKey - root) * v.g(sf::kScaleTuning) + v.g(sf::kCoarseTune) * 100 +
                       v.g(sf::kFineTune) + s.correction + v.g(sf::kPitch) + modEnv * v.g(sf::kModEnvToPitch) +
                       modLfo * v.g(sf::kModLfoToPitch) + vibLfo * v.g(sf::kVibLfoToPitch);
  if (cents != v.lastCents) {
    v.lastCents = cents;
    v.lastStep = std::pow(2.0, std::clamp(cents, -12000.0, 12000.0) / 1200.0) * s.rate / t.rate;
  }

  // A two-pole low-pass; open when its corner lies near the top of the band.
  const double fc = std::clamp(v.g(sf::kFilterFc) + modEnv * v.g(sf::kModEnvToFilterFc) +
                                   modLfo * v.g(sf::kModLfoToFilterFc), 1500.0, 13500.0);
  const double q = std::clamp(v.g(sf::kFilterQ), 0.0, 960.0);
  Ramp& ramp = v.ramp;
  std::array<double, 5> coef = v.coefTo;
  if (std::fabs(fc - v.lastFc) > 1 || q != v.lastQ) {
    v.lastFc = fc, v.lastQ = q;
    const double hz = 8.176 * std::pow(2.0, fc / 1200);
    // A resonant filter's peak stands above its input; the whole filter is
    // lowered by half the peak's height (in centibels) to make up for it.
    v.resonanceCut = hz >= 0.45 * t.rate ? 0 : q / 2;
    if (hz >= 0.45 * t.rate) {
      coef = {1, 0, 0, 0, 0};
    } else {
      const double w = 2 * kPi * hz / t.rate;
      const double alpha = std::sin(w) / (2 * std::pow(10.0, (q / 10 - 3.01) / 20));
      const double a0 = 1 + alpha, cw = std::cos(w);
      coef[0] = (1 - cw) / 2 / a0, coef[1] = (1 - cw) / a0, coef[2] = coef[0];
      coef[3] = -2 * cw / a0, coef[4] = (1 - alpha) / a0;
    }
  }

  // The font's own attenuation counts at 0.4, as the hardware these fonts were
  // made on did; what controllers add counts in full.
  const double att = std::clamp(std::clamp(0.4 * v.gen[sf::kAttenuation] + v.mod[sf::kAttenuation], 0.0, 1440.0) -
                                    modLfo * v.g(sf::kModLfoToVolume) + v.resonanceCut,
                                0.0, 1440.0);
  if (att != v.lastAtt) v.lastAtt = att, v.lastAttGain = gainOf(att);
  const double to = volThen.amp * v.lastAttGain;
  v.gain = to;
  const double pan = std::clamp(v.g(sf::kPan), -500.0, 500.0);
  if (pan != v.lastPan) {
    v.lastPan = pan;
    v.panLeft = std::cos((pan + 500) / 1000 * kPi / 2), v.panRight = std::sin((pan + 500) / 1000 * kPi / 2);
  }
  const double send = std::clamp(v.g(sf::kReverbSend), 0.0, 1000.0) / 1000;
  if (!v.started) {
    // From silence, and from the filter it starts with.
    v.started = true;
    ramp.coef = coef;
  }
  ramp.dLeft = (to * v.panLeft - ramp.left) / length, ramp.dRight = (to * v.panRight - ramp.right) / length;
  ramp.dSend = (to * send - ramp.send) / length;
  for (std::size_t k = 0; k < 5; ++k) ramp.dCoef[k] = (coef[k] - ramp.coef[k]) / length;
  v.coefTo = coef;
  v.stretchLeft = length;
}

// Adds `n` frames of one voice to the stereo mix and the room's input.
void renderVoice(Tune& t, Voice& v, float* mix, float* bus, int n) {
  while (n > 0 && v.on) {
    if (v.stretchLeft == 0) beginStretch(t, v);
    const int m = std::min(n, v.stretchLeft);
    Ramp& ramp = v.ramp;
    const bool loop = v.loops || (v.loopsUntilRelease && !v.released);
    const std::array<double, 5> open{1, 0, 0, 0, 0};
    const bool moving = ramp.dCoef != std::array<double, 5>{};
    if (moving) playBlock<kMoving>(v, ramp, v.lastStep, loop, mix, bus, m);
    else if (ramp.coef != open) playBlock<kStill>(v, ramp, v.lastStep, loop, mix, bus, m);
    else playBlock<kOpen>(v, ramp, v.lastStep, loop, mix, bus, m);
    ramp.left += m * ramp.dLeft, ramp.right += m * ramp.dRight, ramp.send += m * ramp.dSend;
    if (moving)
      for (std::size_t k = 0; k < 5; ++k) ramp.coef[k] += m * ramp.dCoef[k];
    v.modEnv.advance(m);
    v.vol.advance(m);
    v.modLfo.advance(m);
    v.vibLfo.advance(m);
    if (v.vol.stage == kDone) v.on = false;
    v.stretchLeft -= m;
    n -= m, mix += 2 * m, bus += m;
  }
}

}  // namespace

Tune* prepare(const QByteArray& smf, int sampleRate, bool repeat, const QString& fontPath) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(smf.constData());
  if (!midi::check(bytes, std::size_t(smf.size())).ok || sampleRate < 8000 || sampleRate > 192000) return nullptr;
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
      if (v.on) renderVoice(t, v, mix + 2 * done, t.bus.data(), int(n));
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
