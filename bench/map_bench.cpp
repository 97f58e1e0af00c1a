/*
 * Times full sweeps over a battle-sized grid through Map's GetValue: plain values and shared
 * objects after Compile, a sweep that overruns the compiled bounds, and plain values without
 * Compile. Setup stays outside the timed loops, and each sweep's total goes to DoNotOptimize so
 * the reads cannot be dropped.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "src/battle/map.h"

namespace drumfield {
namespace {

struct BenchCell {
  int cost = 0;
};

// The battle field: nine columns across, forty rows deep.
constexpr int kMinX = -4;
constexpr int kMaxX = 4;
constexpr int kMaxY = 39;

void BM_CompiledMapReadValues(benchmark::State& state) {
  Map<int> map;
  map.Compile(kMinX, 0, kMaxX, kMaxY);
  for (int x = kMinX; x <= kMaxX; ++x)
    for (int y = 0; y <= kMaxY; ++y) map[Int2(x, y)] = x + y;
  for (auto _ : state) {
    long sum = 0;
    for (int y = 0; y <= kMaxY; ++y)
      for (int x = kMinX; x <= kMaxX; ++x) sum += map.GetValue({x, y});
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (kMaxX - kMinX + 1) * (kMaxY + 1));
}
BENCHMARK(BM_CompiledMapReadValues);

void BM_CompiledMapReadObjects(benchmark::State& state) {
  Map<std::shared_ptr<BenchCell>> map;
  // No cell is assigned in this benchmark, yet the loop dereferences each pointer unchecked, so it
  // relies on the map supplying an object for every cell in these bounds.
  map.Compile(kMinX, 0, kMaxX, kMaxY);
  for (auto _ : state) {
    long sum = 0;
    for (int y = 0; y <= kMaxY; ++y)
      for (int x = kMinX; x <= kMaxX; ++x) sum += map.GetValue({x, y})->cost;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (kMaxX - kMinX + 1) * (kMaxY + 1));
}
BENCHMARK(BM_CompiledMapReadObjects);

void BM_CompiledMapReadOutside(benchmark::State& state) {
  Map<bool> map;
  map.Compile(kMinX, 0, kMaxX, kMaxY);
  for (auto _ : state) {
    int hits = 0;
    // Two extra cells on each side make 13 by 44, or 572 reads, of which 212 fall outside the 9 by
    // 40 field.
    for (int y = -2; y <= kMaxY + 2; ++y)
      for (int x = kMinX - 2; x <= kMaxX + 2; ++x) hits += map.GetValue({x, y}) ? 1 : 0;
    benchmark::DoNotOptimize(hits);
  }
}
BENCHMARK(BM_CompiledMapReadOutside);

// For comparison: the same reads before compilation go through the hash table.
void BM_SparseMapReadValues(benchmark::State& state) {
  Map<int> map;
  for (int x = kMinX; x <= kMaxX; ++x)
    for (int y = 0; y <= kMaxY; ++y) map[Int2(x, y)] = x + y;
  for (auto _ : state) {
    long sum = 0;
    // Same row-by-row order and 360 reads as the compiled case, so the two item rates compare
    // directly.
    for (int y = 0; y <= kMaxY; ++y)
      for (int x = kMinX; x <= kMaxX; ++x) sum += map.GetValue({x, y});
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (kMaxX - kMinX + 1) * (kMaxY + 1));
}
BENCHMARK(BM_SparseMapReadValues);

}  // namespace
}  // namespace drumfield
