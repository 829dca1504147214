// Costs of the background music: checking a tune, preparing its synthesiser
// (time, and the heap it holds while it plays) and rendering one second of it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QFile>
#include <vector>

#include "platform/Midi.h"
#include "platform/Synth.h"

namespace {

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
