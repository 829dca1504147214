#pragma once
// The room the music sounds in, fed the voices' reverb sends a block at a
// time.
#include <array>
#include <cstddef>
#include <vector>

#include "platform/synth/Block.h"

namespace synth {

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
  void setup(int rate);
  // Adds the room's answer to `in` (the sends of every voice, `n` frames, at
  // most a block; it is used up and left silent) to the stereo mix.
  void process(float* in, float* mix, int n);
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
  void run(const float* in, float* mix, int n, bool measure);
  // `n` frames of a ring from `at` on, going round at its end, and back.
  static void copyOut(const std::vector<float>& ring, std::size_t at, int n, V4* to);
  static void copyIn(const V4* from, int n, std::vector<float>& ring, std::size_t at);
  // Clears what the lines and all-passes hold, and rests.
  void rest();

  std::array<Line, kLines> lines_;
  std::array<Pass, kPasses.size()> passes_;
  std::size_t longest_ = 0;  // frames the largest ring holds
  int block_ = kBlock;       // frames one run may take: less than the shortest line
  float dcPole_ = 0, dcIn_ = 0, dcOut_ = 0;
  float loudest_ = 0;        // written into a line or all-pass since the last check
  std::size_t quietFor_ = 0;  // frames that wrote nothing louder than kQuiet
  bool resting_ = true;
};

}  // namespace synth
