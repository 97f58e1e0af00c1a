// A whole battle without views: 40 enemies against the leader and 14 more
// player units for 120 s of game time, stepped by the battle core as every
// battle is (fixed steps of 0.02 s, a third slower for the units, one
// decision every 0.05 s, one path search a step).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "src/battle/battle_core.h"
#include "src/battle/field_piece.h"
#include "src/battle/location_data.h"
#include "src/battle/unit_data.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {
namespace {

using engine::Int2;

constexpr float kBattleSeconds = 120;
constexpr int kEnemies = 40;
constexpr int kLastRow = 60;

struct Outcome {
  double seconds = 0;
  int enemiesKilled = 0;
  int playerUnitsLeft = 0;
  int bullets = 0;
};

// One piece from row 4 to kLastRow with a rock every seven rows.
FieldPiece RockyField() {
  FieldPiece piece;
  piece.height = kLastRow - BattleCore::kFirstChunkRow;
  for (int y = 12; y <= kLastRow; y += 7) piece.obstacles.push_back({engine::Random::Range(-4, 5), y - BattleCore::kFirstChunkRow});
  return piece;
}

Outcome RunBattle() {
  const FieldPiece field = RockyField();
  BattleSetup setup;
  setup.fieldPieces = {"rocks"};
  setup.totalPieces = 1;
  setup.deck = {ResourceId::HumanLeader};
  BattleCore core;
  core.SetCountsStatistics(false);
  core.Start(setup, {&field}, engine::Random::NextBits());
  LocationData& location = core.Location();

  std::vector<Int2> enemyCells;
  for (int y = BattleCore::kFirstEnemyRow; y <= kLastRow; ++y)
    for (int x = -4; x <= 4; ++x)
      if (!core.IsObstacle({x, y})) enemyCells.push_back({x, y});
  const ResourceId enemyKinds[] = {ResourceId::Goblin, ResourceId::Troll, ResourceId::Orc, ResourceId::Skeleton};
  for (int i = 0; i < kEnemies; ++i) {
    const int pick = engine::Random::Range(0, static_cast<int>(enemyCells.size()));
    location.Spawn(enemyCells[static_cast<size_t>(pick)], enemyKinds[i % 4], 1 + i % 3, kEnemyTeam, {0, -1});
    enemyCells.erase(enemyCells.begin() + pick);
  }
  const ResourceId friends[] = {ResourceId::Peasant, ResourceId::Archer, ResourceId::Paladin, ResourceId::Mage,
                                ResourceId::Bear};
  for (int i = 0; i < 14; ++i) {
    const Int2 cell = location.FindFreePositionNearPoint({0, -3 + i / 9}, friends[i % 5]);
    location.Spawn(cell, friends[i % 5], 3, kPlayerTeam, {0, 1});
  }
  location.RecalculateBattleFront();

  // The battle runs its whole time, revived whenever its leader falls.
  while (core.Seconds() < kBattleSeconds && !core.IsOver()) {
    core.Step();
    if (core.GetStatus() == BattleCore::Status::LeaderFallen) core.Revive();
  }
  Outcome outcome;
  outcome.seconds = core.Seconds();
  outcome.enemiesKilled = location.enemiesKilled;
  outcome.bullets = core.BulletsSent();
  for (UnitData* unit : location.units)
    if (unit->teamID == kPlayerTeam && unit->IsAlive()) ++outcome.playerUnitsLeft;
  return outcome;
}

void BM_BattleSimulation(benchmark::State& state) {
  LocalProfile{}.Reset();
  Statistics::ResetDataLink();
  PlayerResources::ResetDataLink();
  engine::Random::Seed(42);
  Outcome outcome;
  double seconds = 0;
  for (auto _ : state) {
    outcome = RunBattle();
    seconds += outcome.seconds;
  }
  state.counters["battle_seconds"] = outcome.seconds;
  state.counters["enemies_killed"] = outcome.enemiesKilled;
  state.counters["player_units_left"] = outcome.playerUnitsLeft;
  state.counters["bullets"] = outcome.bullets;
  state.counters["x_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleSimulation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace drumfield
