// A whole battle without views: 40 enemies against the leader and 14 more
// player units for 120 s of game time, stepped like the battle controller
// does (1/60 s frames, a third of a frame slower simulation, one decision
// every 0.05 s, one path search per frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "src/battle/headless_battle_host.h"
#include "src/battle/location_data.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {
namespace {

using engine::Int2;

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kSimulationDivisor = 1.5f;
constexpr float kThinkSeconds = 0.05f;
constexpr float kFirstThinkSeconds = 1;
constexpr float kBattleSeconds = 120;
constexpr int kEnemies = 40;
constexpr int kLastRow = 60;

struct Outcome {
  int enemiesKilled = 0;
  int playerUnitsLeft = 0;
  int bullets = 0;
};

Outcome RunBattle() {
  HeadlessBattleHost host;
  auto location = std::make_unique<LocationData>(host);
  location->Restore();
  for (int y = 12; y <= kLastRow; y += 7) host.SetObstacle({engine::Random::Range(-4, 5), y});

  std::vector<Int2> enemyCells;
  for (int y = 8; y <= kLastRow; ++y)
    for (int x = -4; x <= 4; ++x)
      if (!host.IsObstacle({x, y})) enemyCells.push_back({x, y});
  const ResourceId enemyKinds[] = {ResourceId::Goblin, ResourceId::Troll, ResourceId::Orc, ResourceId::Skeleton};
  for (int i = 0; i < kEnemies; ++i) {
    const int pick = engine::Random::Range(0, static_cast<int>(enemyCells.size()));
    location->Spawn(enemyCells[static_cast<size_t>(pick)], enemyKinds[i % 4], 1 + i % 3, kEnemyTeam, {0, -1});
    enemyCells.erase(enemyCells.begin() + pick);
  }
  location->pathFinder.Initialize(-4, -20, BattleHost::kFieldWidth, kLastRow + 5);
  location->Spawn({0, -5}, ResourceId::HumanLeader, 1, kPlayerTeam, {0, 1});
  const ResourceId friends[] = {ResourceId::Peasant, ResourceId::Archer, ResourceId::Paladin, ResourceId::Mage,
                                ResourceId::Bear};
  for (int i = 0; i < 14; ++i) {
    const Int2 cell = location->FindFreePositionNearPoint({0, -3 + i / 9}, friends[i % 5]);
    location->Spawn(cell, friends[i % 5], 3, kPlayerTeam, {0, 1});
  }
  location->RecalculateBattleFront();

  float sinceThink = kThinkSeconds - kFirstThinkSeconds;
  for (float now = 0; now < kBattleSeconds; now += kFrameSeconds) {
    location->pathFinder.SetQuote(1);
    location->UpdateTime(kFrameSeconds / kSimulationDivisor);
    host.Advance(kFrameSeconds);
    sinceThink += kFrameSeconds;
    while (sinceThink >= kThinkSeconds && !location->thinkables.empty()) {
      sinceThink -= kThinkSeconds;
      location->UpdateThinkables();
      location->RecalculateBattleFront();
    }
  }
  Outcome outcome;
  outcome.enemiesKilled = location->enemiesKilled;
  outcome.bullets = host.BulletsSent();
  for (UnitData* unit : location->units)
    if (unit->teamID == kPlayerTeam && unit->IsAlive()) ++outcome.playerUnitsLeft;
  return outcome;
}

void BM_BattleSimulation(benchmark::State& state) {
  LocalProfile{}.Reset();
  Statistics::ResetDataLink();
  PlayerResources::ResetDataLink();
  engine::Random::Seed(42);
  Outcome outcome;
  for (auto _ : state) outcome = RunBattle();
  state.counters["enemies_killed"] = outcome.enemiesKilled;
  state.counters["player_units_left"] = outcome.playerUnitsLeft;
  state.counters["bullets"] = outcome.bullets;
  state.counters["x_real_time"] =
      benchmark::Counter(kBattleSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleSimulation)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace drumfield
