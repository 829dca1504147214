// Costs of the background music: checking a tune, preparing its synthesiser
// (time, and the heap it holds while it plays) and rendering one second of it.
// Counts of instructions, which do not hang on what else the machine does, for
// the whole render and the room alone: tools/sound/room_cost.py.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/Midi.h"
#include "platform/Synth.h"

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

}  // namespace

BENCHMARK_MAIN();
