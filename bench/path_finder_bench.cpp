// One search on the widest field to a cell 60 rows ahead with 40 units on
// the board, by the real search and by the step-by-step one.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "engine/core/random.h"
#include "src/battle/headless_battle_host.h"
#include "src/battle/location_data.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"
#include "src/battle/literal_path_finder.h"  // the plain search of the tests

namespace drumfield {
namespace {

using engine::Int2;

constexpr int kMinY = -20;
constexpr int kMaxY = 185;
constexpr int kMaxX = 9;
constexpr int kUnits = 40;
constexpr int kRowsAhead = 60;
constexpr double kDecorShare = 0.08;

struct SearchBoard {
  HeadlessBattleHost host;
  LocationData location{host};
  UnitData* searcher = nullptr;
  Int2 target{0, 0};

  // Both benchmarks build this board from the same seed, and so does each repetition, so they
  // search the same field and their times and path lengths can be compared.
  SearchBoard() {
    engine::Random::Seed(8);
    location.Restore();
    const Int2 start{0, -5};
    // The target is {1, 55}: the start row -5 plus 60.
    target = {1, start.y + kRowsAhead};
    for (int y = 8; y <= kMaxY; ++y) {
      for (int x = -4; x <= 4; ++x) {
        // About 8% of the 1602 cells in rows 8 to 185 become obstacles. The target is tested
        // first, so it stays free and uses up no random draw; changing that order would shift
        // every later draw and give another board.
        if (Int2{x, y} != target && engine::Random::Value() < kDecorShare) host.SetObstacle({x, y});
      }
    }
    int placed = 0;
    // One of the 40 units is the searcher, spawned after the loop. A draw that hits a taken cell
    // is repeated without being counted, so exactly 39 are placed here.
    while (placed < kUnits - 1) {
      const Int2 cell{engine::Random::Range(-4, 5), engine::Random::Range(-4, kMaxY - 100)};
      if (cell == start || cell == target || host.IsObstacle(cell) || !location.GetObjects(cell)->empty()) continue;
      // The first 30 are enemies and the other 9 are on the searcher's own team.
      location.Spawn(cell, ResourceId::Goblin, 1, placed < 30 ? kEnemyTeam : kPlayerTeam, {0, -1});
      ++placed;
    }
    searcher = &location.Spawn(start, ResourceId::Peasant, 1, kPlayerTeam, {0, 1});
    location.pathFinder.Initialize(-4, kMinY, kMaxX, kMaxY);
  }
};

void BM_FindPath(benchmark::State& state) {
  SearchBoard board;
  PathFinder& finder = board.location.pathFinder;
  finder.DoFindPath(*board.searcher, board.target, false);  // the unit's list gets its room
  size_t length = 0;
  // Read after the warm-up search, so what that first search allocates stays out of the average.
  const uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    auto path = finder.DoFindPath(*board.searcher, board.target, false);
    length = path->size();
    benchmark::DoNotOptimize(path);
  }
  // Read before the counters are filled in, because adding entries to that map allocates too.
  const uint64_t allocations = bench::AllocationCount() - allocationsBefore;
  state.counters["allocs_per_search"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["path_cells"] = static_cast<double>(length);
}
BENCHMARK(BM_FindPath)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_FindPathLiteral(benchmark::State& state) {
  SearchBoard board;
  testing::LiteralPathFinder literal;
  // The same bounds as the board's own finder, so both searches cover the same field.
  literal.Initialize(-4, kMinY, kMaxX, kMaxY);
  size_t length = 0;
  // No search runs before this one, so the average includes whatever the first search allocates.
  const uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) {
    auto path = literal.DoFindPath(*board.searcher, board.target, false);
    length = path.size();
    benchmark::DoNotOptimize(path);
  }
  const uint64_t allocations = bench::AllocationCount() - allocationsBefore;
  state.counters["allocs_per_search"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["path_cells"] = static_cast<double>(length);
}
BENCHMARK(BM_FindPathLiteral)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace drumfield
