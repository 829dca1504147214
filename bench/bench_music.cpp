// Costs of the background music: checking a tune, preparing its synthesiser
// (time, and the heap it holds while it plays) and rendering one second of it.
// Counts of instructions, which do not hang on what else the machine does, for
// the whole render and the room alone: tools/sound/room_cost.py.
//
// And how it sounds against FluidSynth on the same font, where fluidsynth is
// installed (its figures are skipped where it is not): a held note's level
// movement, the shortest release's note-offs, every tune's room level and its
// dry bands (KB_BANDS=1 prints them per octave band).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <QtEndian>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <numeric>
#include <vector>

#include "platform/Midi.h"
#include "platform/SoundFont.h"
#include "platform/Synth.h"
#include "Fft.h"

namespace {

QByteArray be32(std::uint32_t v) {
  QByteArray b(4, 0);
  for (int i = 0; i < 4; ++i) b[i] = char(v >> (24 - 8 * i));
  return b;
}
QByteArray smf(const QByteArray& events) {
  const QByteArray track = events + QByteArray::fromHex("00ff2f00");
  return QByteArray::fromHex("4d546864000000060000000100604d54726b") + be32(std::uint32_t(track.size())) + track;
}

QByteArray tune() {
  QFile f(QStringLiteral(KB_SOURCE_DATA "/Geluid/pipeswed.mid"));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void checkTune(benchmark::State& state) {
  const QByteArray b = tune();
  for (auto _ : state)
    benchmark::DoNotOptimize(midi::check(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size())));
}
BENCHMARK(checkTune);

void prepareTune(benchmark::State& state) {
  const QByteArray b = tune();
  double heap = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    synth::Tune* t = synth::prepare(b, 44100, true);
    state.PauseTiming();
    if (!t) {
      state.SkipWithError("no synthesiser or soundfont");
      break;
    }
    heap = double(mallinfo2().uordblks - before) / (1 << 20);
    synth::destroy(t);
    state.ResumeTiming();
  }
  state.counters["heap_MiB"] = heap;
}
BENCHMARK(prepareTune)->Unit(benchmark::kMillisecond);

// The largest tune allowed, playing every key of thousands of bank and program
// pairs: reading its notes and the samples they reach.
void prepareTuneOfEveryInstrument(benchmark::State& state) {
  QByteArray track;
  for (int bank = 0; bank < 128 && track.size() < 4'100'000; ++bank)
    for (int program = 0; program < 128 && track.size() < 4'100'000; ++program) {
      track += QByteArray::fromHex("00b000") + char(bank) + QByteArray::fromHex("00c0") + char(program) +
               QByteArray::fromHex("0090");
      // Running status: a key, its velocity, a tick, the key again at velocity 0.
      for (int key = 0; key < 128; ++key) track += char(key) + QByteArray::fromHex("4001") + char(key) + char(0) + char(0);
      track.chop(1);  // the next pair brings its own delta
    }
  const QByteArray b = smf(track);
  for (auto _ : state) {
    synth::Tune* t = synth::prepare(b, 44100, true);
    if (!t) {
      state.SkipWithError(midi::check(reinterpret_cast<const std::uint8_t*>(b.constData()), std::size_t(b.size())).why);
      break;
    }
    synth::destroy(t);
  }
}
BENCHMARK(prepareTuneOfEveryInstrument)->Unit(benchmark::kMillisecond);

// The slowest buffer of a tune that sends a million controller changes (0) or
// note-ons (1) at one instant while 64 notes sound: the mixer holds its lock
// while it renders.
void renderFlood(benchmark::State& state) {
  QByteArray track;
  for (int ch = 0; ch < 16; ++ch)
    for (int k = 0; k < 4; ++k) track += QByteArray(1, 0) + char(0x90 | ch) + char(48 + 7 * k) + char(100);
  track += QByteArray::fromHex(state.range(0) ? "814090" : "8140b007");
  track += char(1);
  if (state.range(0)) track += char(100);
  for (int i = 0; track.size() < 4'000'000; ++i)
    track += state.range(0) ? QByteArray(1, 0) + char(i % 128) + char(100) : QByteArray::fromHex("000740");
  const QByteArray b = smf(track);
  std::vector<std::int16_t> buffer(2048 * 2);
  double worst = 0;
  for (auto _ : state) {
    synth::Tune* t = synth::prepare(b, 44100, false);
    if (!t) {
      state.SkipWithError("refused, or no soundfont");
      break;
    }
    for (int i = 0; i < 60; ++i) {
      const auto start = std::chrono::steady_clock::now();
      synth::render(t, buffer.data(), 2048, 2);
      worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    synth::destroy(t);
  }
  state.counters["worst_buffer_ms"] = worst;
}
BENCHMARK(renderFlood)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

// Buffers as the mixer asks for them: 2048 stereo frames at 44.1 kHz.
void renderOneSecond(benchmark::State& state) {
  synth::Tune* t = synth::prepare(tune(), 44100, true);
  if (!t) {
    state.SkipWithError("no synthesiser or soundfont");
    return;
  }
  std::vector<std::int16_t> buffer(2048 * 2);
  for (auto _ : state)
    for (int i = 0; i < 22; ++i) synth::render(t, buffer.data(), 2048, 2);
  synth::destroy(t);
}
BENCHMARK(renderOneSecond)->Unit(benchmark::kMillisecond);


// ---- How it sounds, against FluidSynth ----

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Stereo frames as 16-bit steps, left and right apart.
struct Sound {
  std::vector<double> side[2];
  std::size_t size() const { return side[0].size(); }
};

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A tune of one track at one tick a frame (441 ticks a quarter, 10 ms a quarter).
QByteArray framedTune(std::vector<std::pair<std::uint32_t, QByteArray>> events) {
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  QByteArray track = QByteArray::fromHex("00ff5103002710");
  std::uint32_t at = 0;
  for (const auto& [frame, bytes] : events) {
    std::uint32_t delta = frame - at;
    at = frame;
    QByteArray v(1, char(delta & 0x7F));
    while (delta >>= 7) v.prepend(char(0x80 | (delta & 0x7F)));
    track += v + bytes;
  }
  track += QByteArray::fromHex("00ff2f00");
  return QByteArray::fromHex("4d546864000000060000000101b94d54726b") + be32(std::uint32_t(track.size())) + track;
}

Sound ours(const QByteArray& tune, const QString& font) {
  Sound out;
  synth::Tune* t = synth::prepare(tune, kRate, false, font);
  if (!t) return out;
  std::vector<std::int16_t> buffer(2048 * 2);
  while (!synth::finished(t) && out.size() < std::size_t(kRate) * 600) {
    synth::render(t, buffer.data(), 2048, 2);
    for (int i = 0; i < 2048; ++i) out.side[0].push_back(buffer[std::size_t(2 * i)]), out.side[1].push_back(buffer[std::size_t(2 * i + 1)]);
  }
  synth::destroy(t);
  return out;
}

// FluidSynth's render of the same, in float rounded to steps as ours is;
// empty where fluidsynth is not installed.
Sound reference(const QByteArray& tune, const QString& font) {
  Sound out;
  const QString program = QStandardPaths::findExecutable(QStringLiteral("fluidsynth"));
  QTemporaryDir dir;
  if (program.isEmpty() || !dir.isValid()) return out;
  QFile mid(dir.filePath(QStringLiteral("tune.mid")));
  if (!mid.open(QIODevice::WriteOnly) || mid.write(tune) != tune.size()) return out;
  mid.close();
  const QString wav = dir.filePath(QStringLiteral("tune.wav"));
  QProcess p;
  p.start(program, {"-ni", "-g", "1.0", "-o", "synth.polyphony=64", "-o", "synth.chorus.active=0", "-O", "float",
                    "-r", QString::number(kRate), "-F", wav, font, mid.fileName()});
  if (!p.waitForFinished(600000) || p.exitCode() != 0) return out;
  const QByteArray data = readFile(wav);
  for (qsizetype at = 12; at + 8 <= data.size();) {
    const auto size = qsizetype(qFromLittleEndian<quint32>(data.constData() + at + 4));
    if (data.mid(at, 4) == "data") {
      const qsizetype frames = std::min(size, data.size() - at - 8) / 8;
      for (qsizetype i = 0; i < 2 * frames; ++i) {
        const float x = qFromLittleEndian<float>(data.constData() + at + 8 + 4 * i);
        out.side[i % 2].push_back(std::clamp(std::round(double(x) * 32768), -32768.0, 32767.0));
      }
      break;
    }
    at += 8 + size + (size & 1);
  }
  return out;
}

// The power spectrum of `n` frames (a power of two) of one side from `from`,
// through a Hann window.
std::vector<double> spectrum(const std::vector<double>& x, std::size_t from, std::size_t n) {
  std::vector<std::complex<double>> a(n);
  for (std::size_t i = 0; i < n && from + i < x.size(); ++i) a[i] = x[from + i] * (0.5 - 0.5 * std::cos(2 * kPi * double(i) / double(n)));
  fft(a);
  std::vector<double> power(n / 2);
  for (std::size_t k = 0; k < n / 2; ++k) power[k] = std::norm(a[k]);
  return power;
}

double powerAbove(const std::vector<double>& x, std::size_t from, std::size_t n, double hz) {
  const std::vector<double> p = spectrum(x, from, n);
  double sum = 0;
  for (auto k = std::size_t(hz * double(n) / kRate); k < p.size(); ++k) sum += p[k];
  return sum;
}

// How far a held note's level moves (dB, largest over smallest) in windows of
// 0.1 s from 3 s to 20 s: at its pitch `hz`, or (0) its whole level.
double swing(const std::vector<double>& x, double hz) {
  double low = 1e300, high = 0;
  for (std::size_t from = 3 * kRate; from + 4410 <= std::size_t(20 * kRate) && from + 4410 <= x.size(); from += 4410) {
    double re = 0, im = 0, sum = 0;
    for (std::size_t i = 0; i < 4410; ++i) {
      const double w = 0.5 - 0.5 * std::cos(2 * kPi * double(i) / 4410), v = x[from + i];
      re += w * v * std::cos(2 * kPi * hz * double(from + i) / kRate);
      im += w * v * std::sin(2 * kPi * hz * double(from + i) / kRate);
      sum += v * v;
    }
    const double level = hz > 0 ? std::hypot(re, im) : std::sqrt(sum);
    low = std::min(low, level), high = std::max(high, level);
  }
  return high > 0 ? 20 * std::log10(high / low) : 0;
}

QString sineFont() { return QStringLiteral(KB_FIXTURES "/sound/sinus.sf2"); }

// A note held for 21 s at full reverb send.
QByteArray heldNote(int program, int key) {
  return framedTune({{0, QByteArray::fromHex("c0") + char(program)},
                     {0, QByteArray::fromHex("b05b7f")},
                     {0, QByteArray::fromHex("90") + char(key) + char(100)},
                     {21 * kRate, QByteArray::fromHex("80") + char(key) + char(64)}});
}

void heldNoteLevel(benchmark::State& state) {
  const QString font = soundfont::defaultPath();
  for (auto _ : state) {
    const Sound sine = ours(heldNote(0, 69), sineFont()), organ = ours(heldNote(19, 60), font);
    state.counters["sine_L_dB"] = swing(sine.side[0], 440), state.counters["sine_R_dB"] = swing(sine.side[1], 440);
    state.counters["organ_L_dB"] = swing(organ.side[0], 0), state.counters["organ_R_dB"] = swing(organ.side[1], 0);
    const Sound refSine = reference(heldNote(0, 69), sineFont()), refOrgan = reference(heldNote(19, 60), font);
    if (refSine.size() == 0 || refOrgan.size() == 0) continue;
    state.counters["ref_sine_L_dB"] = swing(refSine.side[0], 440), state.counters["ref_sine_R_dB"] = swing(refSine.side[1], 440);
    state.counters["ref_organ_L_dB"] = swing(refOrgan.side[0], 0), state.counters["ref_organ_R_dB"] = swing(refOrgan.side[1], 0);
  }
}
BENCHMARK(heldNoteLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

// 128 notes of the test font's shortest release (program 7, no send), each
// note-off on another frame of a block. Per note, what its note-off adds above
// 3 kHz (4096 frames round it) against the held note (dB): ours against
// FluidSynth's.
void noteOffClicks(benchmark::State& state) {
  constexpr int kNotes = 128, kApart = 11025;
  std::vector<std::pair<std::uint32_t, QByteArray>> events{{0, QByteArray::fromHex("c007")}, {0, QByteArray::fromHex("b05b00")}};
  std::vector<std::size_t> offs;
  for (int i = 0; i < kNotes; ++i) {
    const auto on = std::uint32_t(4410 + i * kApart + (i * 37) % 64), off = on + 6615 + std::uint32_t(i * 5 % 64);
    events.push_back({on, QByteArray::fromHex("904560")});
    events.push_back({off, QByteArray::fromHex("804540")});
    offs.push_back(off);
  }
  const QByteArray tune = framedTune(events);
  // The median time from a note-off until the note has fallen under 16 steps (ms).
  auto stops = [&](const Sound& s) {
    std::vector<double> ms;
    for (const std::size_t off : offs) {
      std::size_t last = off;
      for (std::size_t i = off; i < off + 2000 && i < s.size(); ++i)
        if (std::fabs(s.side[0][i]) > 16) last = i + 1;
      ms.push_back(double(last - off) * 1000 / kRate);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  };
  auto clicks = [&](const Sound& s) {
    std::vector<double> db;
    for (const std::size_t off : offs) {
      const double note = powerAbove(s.side[0], off - 6000, 4096, 0);
      db.push_back(10 * std::log10(powerAbove(s.side[0], off - 2048, 4096, 3000) / note + 1e-30));
    }
    return db;
  };
  for (auto _ : state) {
    const Sound mySound = ours(tune, sineFont());
    const std::vector<double> mine = clicks(mySound);
    state.counters["stop_ms"] = stops(mySound);
    std::vector<double> sorted = mine;
    std::sort(sorted.begin(), sorted.end());
    state.counters["median_dB"] = sorted[sorted.size() / 2], state.counters["loudest_dB"] = sorted.back();
    const Sound ref = reference(tune, sineFont());
    if (ref.size() == 0) continue;
    const std::vector<double> theirs = clicks(ref);
    state.counters["ref_stop_ms"] = stops(ref);
    double worst = -1e9;
    int over = 0;
    for (std::size_t i = 0; i < mine.size(); ++i) worst = std::max(worst, mine[i] - theirs[i]), over += mine[i] - theirs[i] > 3;
    std::sort(std::begin(sorted = theirs), sorted.end());
    state.counters["ref_median_dB"] = sorted[sorted.size() / 2];
    state.counters["worst_over_ref_dB"] = worst, state.counters["notes_over_3dB"] = over;
  }
}
BENCHMARK(noteOffClicks)->Unit(benchmark::kMillisecond)->Iterations(1);

// The font with every reverb send generator at 0, and the tune with every
// reverb controller at 0: neither renderer's room hears anything.
QByteArray dryFont(QByteArray font) {
  auto walk = [&](auto& self, qsizetype at, qsizetype end) -> void {
    while (at + 8 <= end) {
      const QByteArray id = font.mid(at, 4);
      const auto size = qsizetype(qFromLittleEndian<quint32>(font.constData() + at + 4));
      const qsizetype body = at + 8;
      if (id == "LIST") self(self, body + 4, std::min(body + size, end));
      if (id == "pgen" || id == "igen")
        for (qsizetype g = body; g + 4 <= body + size; g += 4)
          if (qFromLittleEndian<quint16>(font.constData() + g) == 16) font[g + 2] = 0, font[g + 3] = 0;
      at = body + size + (size & 1);
    }
  };
  walk(walk, 12, font.size());
  return font;
}
QByteArray dryTune(QByteArray tune) {
  qsizetype at = 8 + qsizetype(qFromBigEndian<quint32>(tune.constData() + 4));
  while (at + 8 <= tune.size()) {
    const auto size = qsizetype(qFromBigEndian<quint32>(tune.constData() + at + 4));
    qsizetype p = at + 8;
    const qsizetype end = std::min(p + size, tune.size());
    auto varlen = [&] {
      std::uint32_t v = 0;
      while (p < end) {
        const auto b = std::uint8_t(tune[p++]);
        v = v << 7 | (b & 0x7F);
        if (!(b & 0x80)) break;
      }
      return v;
    };
    std::uint8_t running = 0;
    while (tune.mid(at, 4) == "MTrk" && p < end) {
      varlen();
      std::uint8_t status = std::uint8_t(tune[p]);
      if (status & 0x80) ++p;
      else status = running;
      if (status == 0xFF) {
        ++p;
        p += varlen();
        running = 0;
      } else if (status == 0xF0 || status == 0xF7) {
        p += varlen();
        running = 0;
      } else {
        running = status;
        if (status >> 4 == 0xB && p + 1 < end && tune[p] == 91) tune[p + 1] = 0;
        p += (status >> 4 == 0xC || status >> 4 == 0xD) ? 1 : 2;
      }
    }
    at += 8 + size;
  }
  return tune;
}

// Power per octave band (63 Hz to 16 kHz, the top one to 20 kHz), both sides,
// of `a` or of `a` minus `b`: windows of 8192 frames, half over each other.
std::vector<double> bands(const Sound& a, const Sound* b = nullptr) {
  constexpr std::size_t kWindow = 8192;
  const double centres[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
  std::vector<double> power(std::size(centres), 1e-9);
  const std::size_t n = b ? std::min(a.size(), b->size()) : a.size();
  for (int side = 0; side < 2; ++side) {
    std::vector<double> x(a.side[side].begin(), a.side[side].begin() + std::ptrdiff_t(n));
    if (b)
      for (std::size_t i = 0; i < n; ++i) x[i] -= b->side[side][i];
    for (std::size_t from = 0; from < n; from += kWindow / 2) {
      const std::vector<double> p = spectrum(x, from, kWindow);
      for (std::size_t k = 1; k < p.size(); ++k) {
        const double hz = double(k) * kRate / kWindow;
        for (std::size_t c = 0; c < power.size(); ++c)
          if (hz >= centres[c] / std::sqrt(2.0) && hz < std::min(centres[c] * std::sqrt(2.0), 20000.0)) power[c] += p[k];
      }
    }
  }
  return power;
}
double total(const std::vector<double>& p) { return std::accumulate(p.begin(), p.end(), 0.0); }

// Per tune on the system's font: the room's own level (wet minus dry) against
// FluidSynth's (dB), and the dry bands' largest difference (dB).
void roomLevels(benchmark::State& state) {
  const QString font = soundfont::defaultPath();
  QTemporaryDir dir;
  if (font.isEmpty() || !dir.isValid() || QStandardPaths::findExecutable(QStringLiteral("fluidsynth")).isEmpty()) {
    state.SkipWithError("no soundfont, or no fluidsynth to compare with");
    return;
  }
  const QString dry = dir.filePath(QStringLiteral("dry.sf2"));
  QFile f(dry);
  if (!f.open(QIODevice::WriteOnly) || f.write(dryFont(readFile(font))) <= 0) return;
  f.close();
  for (auto _ : state) {
    double worstRoom = 0, worstDry = 0;
    int dryWithin = 0, dryBands = 0;
    for (const char* name : {"ballet", "duits", "furelise2", "highreel", "pipeswed", "singingrain", "wilucome"}) {
      const QByteArray wetTune = readFile(QStringLiteral(KB_SOURCE_DATA "/Geluid/") + name + ".mid");
      const QByteArray dryTuneBytes = dryTune(wetTune);
      const Sound ow = ours(wetTune, font), od = ours(dryTuneBytes, dry);
      const Sound rw = reference(wetTune, font), rd = reference(dryTuneBytes, dry);
      const std::vector<double> mine = bands(ow, &od), theirs = bands(rw, &rd);
      const double room = 10 * std::log10(total(mine) / total(theirs));
      if (std::getenv("KB_BANDS")) {
        std::fprintf(stderr, "%-12s", name);
        for (std::size_t c = 0; c < mine.size(); ++c) std::fprintf(stderr, "%7.2f", 10 * std::log10(mine[c] / theirs[c]));
        std::fprintf(stderr, "\n");
      }
      state.counters[std::string("room_dB_") + name] = room;
      worstRoom = std::max(worstRoom, std::fabs(room));
      const std::vector<double> a = bands(od), b = bands(rd);
      for (std::size_t c = 0; c < a.size(); ++c) {
        const double d = std::fabs(10 * std::log10(a[c] / b[c]));
        if (std::getenv("KB_BANDS")) std::fprintf(stderr, "%s dry band %zu: %.2f\n", name, c, 10 * std::log10(a[c] / b[c]));
        worstDry = std::max(worstDry, d), dryWithin += d <= 0.25, ++dryBands;
      }
    }
    state.counters["room_worst_dB"] = worstRoom;
    state.counters["dry_worst_dB"] = worstDry;
    state.counters["dry_bands_within_0.25dB"] = dryWithin;
    state.counters["dry_bands"] = dryBands;
  }
}
BENCHMARK(roomLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
