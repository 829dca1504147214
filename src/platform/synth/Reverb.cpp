#include "platform/synth/Reverb.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace synth {

void Reverb::setup(int rate) {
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

void Reverb::process(float* in, float* mix, int n) {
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

void Reverb::run(const float* in, float* mix, int n, bool measure) {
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

void Reverb::copyOut(const std::vector<float>& ring, std::size_t at, int n, V4* to) {
  const std::size_t first = std::min(std::size_t(n), ring.size() - at);
  std::memcpy(to, ring.data() + at, first * sizeof(float));
  std::memcpy(reinterpret_cast<float*>(to) + first, ring.data(), (std::size_t(n) - first) * sizeof(float));
}

void Reverb::copyIn(const V4* from, int n, std::vector<float>& ring, std::size_t at) {
  const std::size_t first = std::min(std::size_t(n), ring.size() - at);
  std::memcpy(ring.data() + at, from, first * sizeof(float));
  std::memcpy(ring.data(), reinterpret_cast<const float*>(from) + first, (std::size_t(n) - first) * sizeof(float));
}

void Reverb::rest() {
  for (Line& line : lines_) std::fill(line.buffer.begin(), line.buffer.end(), 0.0f), line.state = 0;
  for (Pass& pass : passes_) std::fill(pass.buffer.begin(), pass.buffer.end(), 0.0f);
  dcIn_ = dcOut_ = 0;
  quietFor_ = 0;
  resting_ = true;
}

}  // namespace synth
