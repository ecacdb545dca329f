// The fittings calculation on the large synthetic catalogue: one two-sash position, full ApplyFurn
// and RecalcPrice, on the catalogue of scale 1 and of scale 4 (the cost must follow the position,
// not the catalogue); and a thousand different positions on one thread and on every core.
// Targets: one position under 0.3 ms with a scale 4 / scale 1 ratio under 1.3; the thousand under
// 0.3 s on one core and at least 1.7 times faster on two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <numeric>
#include <vector>

#include "benchmark_positions.h"
#include "foundation/parallel.h"
#include "large_catalogues.h"
#include "model/furn_comp.h"

namespace {

using namespace rxf;
using namespace rxf::bench;
using Clock = std::chrono::steady_clock;

constexpr int kPositions = 1000;

std::size_t ItemCount(const TrxfConstruction& position) {
  std::size_t items = 0;
  for (const TrxfFlugel* sash : {position.Flugel1.get(), position.Flugel2.get()})
    items += sash->FurnComp ? sash->FurnComp->Items.size() : 0;
  return items;
}

double MicrosecondsOf(const TDM& dm, const BenchmarkPosition& position) {
  const auto start = Clock::now();
  benchmark::DoNotOptimize(CalculateBenchmarkPosition(dm, position, DesktopFormats()));
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// Argument: the scale of the catalogue.
void BM_TwoSashPosition(benchmark::State& state) {
  const TDM& dm = Catalogues().Opened(static_cast<int>(state.range(0)));
  const BenchmarkPosition position = BenchmarkPositionAt(0);
  std::size_t items = 0;
  for (auto _ : state)
    items = ItemCount(*CalculateBenchmarkPosition(dm, position, DesktopFormats()));
  state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_TwoSashPosition)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

// The same position on both scales in turn, so that both see the same load of the machine.
void BM_TwoSashScaleRatio(benchmark::State& state) {
  const TDM& small = Catalogues().Opened(1);
  const TDM& large = Catalogues().Opened(4);
  const BenchmarkPosition position = BenchmarkPositionAt(0);
  double smallTime = 0;
  double largeTime = 0;
  for (auto _ : state) {
    smallTime += MicrosecondsOf(small, position);
    largeTime += MicrosecondsOf(large, position);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["scale1_us"] = smallTime / n;
  state.counters["scale4_us"] = largeTime / n;
  state.counters["ratio"] = largeTime / smallTime;
}
BENCHMARK(BM_TwoSashScaleRatio)->Unit(benchmark::kMicrosecond);

// The thousand positions calculated on jobs threads, each freed by the thread that made it once
// its items are counted, as a batch frees each position once its result is written.
std::size_t CalculateAll(const TDM& dm, const std::vector<BenchmarkPosition>& positions, int jobs) {
  std::vector<std::size_t> items(positions.size());
  ParallelFor(positions.size(), jobs, [&](std::size_t i) {
    items[i] = ItemCount(*CalculateBenchmarkPosition(dm, positions[i], DesktopFormats()));
  });
  return std::accumulate(items.begin(), items.end(), std::size_t{0});
}

std::vector<BenchmarkPosition> ThousandPositions() {
  std::vector<BenchmarkPosition> positions;
  for (int i = 0; i < kPositions; ++i)
    positions.push_back(BenchmarkPositionAt(i));
  return positions;
}

// Argument: the threads; 0 for one per core.
void BM_ThousandPositions(benchmark::State& state) {
  const TDM& dm = Catalogues().Opened(1);
  const std::vector<BenchmarkPosition> positions = ThousandPositions();
  const int jobs = state.range(0) == 0 ? CoreCount() : static_cast<int>(state.range(0));
  std::size_t items = 0;
  for (auto _ : state)
    items = CalculateAll(dm, positions, jobs);
  state.counters["threads"] = jobs;
  state.counters["items"] = static_cast<double>(items);
}
// Runs of a few iterations swing by a fifth on this kind of machine; two seconds each steady them.
BENCHMARK(BM_ThousandPositions)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

double MillisecondsOf(const TDM& dm, const std::vector<BenchmarkPosition>& positions, int jobs) {
  const auto start = Clock::now();
  benchmark::DoNotOptimize(CalculateAll(dm, positions, jobs));
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One thread and every core in turn: how much faster every core is under the same load. The
// order alternates, because a run right after the other kind starts with colder caches and heap.
void BM_ThousandPositionsSpeedup(benchmark::State& state) {
  const TDM& dm = Catalogues().Opened(1);
  const std::vector<BenchmarkPosition> positions = ThousandPositions();
  double oneThread = 0;
  double everyCore = 0;
  bool oneThreadFirst = true;
  for (auto _ : state) {
    if (oneThreadFirst)
      oneThread += MillisecondsOf(dm, positions, 1);
    everyCore += MillisecondsOf(dm, positions, CoreCount());
    if (!oneThreadFirst)
      oneThread += MillisecondsOf(dm, positions, 1);
    oneThreadFirst = !oneThreadFirst;
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["cores"] = CoreCount();
  state.counters["one_thread_ms"] = oneThread / n;
  state.counters["every_core_ms"] = everyCore / n;
  state.counters["speedup"] = oneThread / everyCore;
}
BENCHMARK(BM_ThousandPositionsSpeedup)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4);

}  // namespace
