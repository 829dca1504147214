#pragma once
// The voices of the synthesiser: one sample of a note each, from its start
// through its envelopes to its end, and what a voice sounds a block at a time.
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/SoundFont.h"
#include "platform/synth/Block.h"

namespace synth {

namespace sf = soundfont;

constexpr int kPolyphony = 64;
constexpr int kMaxMods = 24;
constexpr double kShortestRelease = 0.015;  // seconds
// Frames over which a release's fall sets in, followed in stretches of
// kEaseStretch frames.
constexpr int kEase = 64, kEaseStretch = 8;

// What a MIDI channel's controllers stand at.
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

inline double gainOf(double centibels) { return std::pow(10.0, -centibels / 200.0); }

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
  std::array<sf::Modulator, kMaxMods> mods{};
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

// Works out the voice's modulators from its channel's controllers.
void updateMods(Voice& v, const Channel& ch);
// A voice to start a note on: a silent one, else the quietest released, else the oldest.
Voice& freeVoice(std::array<Voice, kPolyphony>& voices);
// Starts a note's sample on `v`: the `order`-th note, at `clock` on the tune's clock.
void startVoice(Voice& v, int rate, std::uint64_t order, std::uint64_t clock, const Channel& c, int channel, int key,
                int vel, const sf::Zone& pz, const sf::Zone& iz, const sf::Sample& s);
// Its note-off: the envelopes' release.
void releaseVoice(Voice& v);
// No note stops quicker than this (frames to fall by 100 dB): a cut of a
// block or two clicks.
inline double shortestRelease(int rate) { return rate * kShortestRelease; }
// Adds `n` frames of one voice to the stereo mix and the room's input.
void renderVoice(Voice& v, int rate, float* mix, float* bus, int n);

}  // namespace synth
