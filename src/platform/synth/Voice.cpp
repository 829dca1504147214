#include "platform/synth/Voice.h"

#include <algorithm>

namespace synth {
namespace {

using soundfont::Modulator;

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

void addMod(Voice& v, const Modulator& m, bool replace) {
  if (replace)
    for (int i = 0; i < v.modCount; ++i)
      if (v.mods[std::size_t(i)].sameAs(m)) {
        v.mods[std::size_t(i)] = m;
        return;
      }
  if (v.modCount < kMaxMods) v.mods[std::size_t(v.modCount++)] = m;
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
void beginStretch(Voice& v, int rate) {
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
    v.lastStep = std::pow(2.0, std::clamp(cents, -12000.0, 12000.0) / 1200.0) * s.rate / rate;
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
    v.resonanceCut = hz >= 0.45 * rate ? 0 : q / 2;
    if (hz >= 0.45 * rate) {
      coef = {1, 0, 0, 0, 0};
    } else {
      const double w = 2 * kPi * hz / rate;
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

}  // namespace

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

Voice& freeVoice(std::array<Voice, kPolyphony>& voices) {
  for (Voice& v : voices)
    if (!v.on) return v;
  // Full: the quietest released voice goes, else the oldest.
  Voice* pick = nullptr;
  for (Voice& v : voices)
    if (v.released && (!pick || v.gain < pick->gain)) pick = &v;
  if (!pick)
    for (Voice& v : voices)
      if (!pick || v.order < pick->order) pick = &v;
  return *pick;
}

void startVoice(Voice& v, int rate, std::uint64_t order, std::uint64_t clock, const Channel& c, int channel, int key,
                int vel, const sf::Zone& pz, const sf::Zone& iz, const sf::Sample& s) {
  v = Voice{};
  v.on = true;
  v.channel = channel, v.key = key, v.vel = vel;
  v.order = order;
  v.startedAt = clock;
  v.sample = &s;
  for (int i = 0; i < sf::kGenCount; ++i) {
    double x = iz.has[std::size_t(i)] ? iz.gen[std::size_t(i)] : sf::defaultValue(i);
    if (pz.has[std::size_t(i)] && !instrumentOnly(i)) x += pz.gen[std::size_t(i)];
    v.gen[std::size_t(i)] = x;
  }
  for (const Modulator& m : kDefaultMods) addMod(v, m, false);
  for (const Modulator& m : iz.mods) addMod(v, m, true);
  for (const Modulator& m : pz.mods) addMod(v, m, false);
  updateMods(v, c);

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

  const int r = rate;
  const double fromMiddle = 60 - v.pitchKey;
  v.vol.delay = samplesOf(v.g(sf::kVolEnvDelay), r);
  v.vol.attack = samplesOf(v.g(sf::kVolEnvAttack), r);
  v.vol.hold = samplesOf(v.g(sf::kVolEnvHold) + v.g(sf::kKeyToVolEnvHold) * fromMiddle, r);
  v.vol.decay = samplesOf(v.g(sf::kVolEnvDecay) + v.g(sf::kKeyToVolEnvDecay) * fromMiddle, r);
  v.vol.release = std::max(samplesOf(v.g(sf::kVolEnvRelease), r), shortestRelease(rate));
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

// Adds `n` frames of one voice to the stereo mix and the room's input.
void renderVoice(Voice& v, int rate, float* mix, float* bus, int n) {
  while (n > 0 && v.on) {
    if (v.stretchLeft == 0) beginStretch(v, rate);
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

}  // namespace synth
