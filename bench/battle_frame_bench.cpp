// One frame of the battle scene as the player sees it mid-fight: the battle
// controller's frame update (mana, HUD, time step of every unit, views) and
// its think tick, the scene's behaviours and routines, with 60 units on the
// field, 10 projectiles and 20 floating numbers in flight. The battle is laid
// out again, outside the timing, before it runs out of fighters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/null_platform.h"
#include "engine/scene/scene_manager.h"
#include "src/battle/location_data.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/world.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/rx.h"
#include "src/scenes/gameplay_scene.h"
#include "support/game_state.h"

namespace drumfield {
namespace {

using engine::Int2;

constexpr float kFrame = 1.0f / 60;
constexpr int kUnitsPerSide = 30;
constexpr int kBullets = 10;
constexpr int kFloatingNumbers = 20;
// Frames one laid-out battle is measured for before it is laid out again.
constexpr int kFramesPerBattle = 600;

// The framework with the modules a battle reads, on a blank engine.
void StartFramework() {
  engine::Application::ResetForTests();
  engine::PlatformLog::SetQuiet(true);
  engine::PlatformLog::SetSink([](engine::PlatformLog::Level, const std::string&) {});
  engine::Application::SetPlatform(std::make_unique<engine::NullPlatform>());
  engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "drumfield-battle-frame-bench");
  engine::Random::Seed(5);
  testing_support::ResetGameState();
  Game::ResetForTests({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Rx>(),
                       ModuleFactory::Of<PlayerResources>(), ModuleFactory::Of<Units>(),
                       ModuleFactory::Of<WorldMap>(), ModuleFactory::Of<Statistics>()});
  Game::Init();
  engine::SceneManager::Register("Scenes/gameplay", BuildGameplayScene);
}

// Loads a fresh battle and fills it: two armies facing each other across
// the front (the enemies within waking distance of it), the leader behind
// the player's.
World& LayOutBattle() {
  WorldMapData& campaign = WorldMap::Data();
  campaign.currentChunks.clear();
  campaign.currentTotalChunks = 0;
  campaign.currentEnemies.clear();
  engine::SceneManager::LoadSceneNow("gameplay");
  engine::Application::Step(kFrame);
  World& world = *World::Instance();
  // The field these armies stand on reaches 40 rows.
  LocationData& location = world.Location();
  location.pathFinder.Initialize(-BattleHost::kFieldWidth / 2, BattleCore::kPathGridFirstRow, BattleHost::kFieldWidth, 45);
  const ResourceId friends[] = {ResourceId::Peasant, ResourceId::Archer, ResourceId::Paladin, ResourceId::Mage};
  const ResourceId enemies[] = {ResourceId::Goblin, ResourceId::Troll, ResourceId::Orc, ResourceId::Skeleton};
  for (int i = 0; i < kUnitsPerSide; ++i) {
    const Int2 near{-4 + i % 9, -3 + i / 9};
    location.Spawn(location.FindFreePositionNearPoint(near, friends[i % 4]), friends[i % 4], 2, kPlayerTeam, {0, 1});
    const Int2 far{-4 + i % 9, 6 + i / 9};
    location.Spawn(location.FindFreePositionNearPoint(far, enemies[i % 4]), enemies[i % 4], 1, kEnemyTeam, {0, -1});
  }
  location.RecalculateBattleFront();
  return world;
}

// Keeps `kBullets` projectiles and `kFloatingNumbers` numbers in flight:
// each frame sends as many as land in a frame.
void KeepEffectsInFlight(World& world, int frame) {
  LocationData& location = world.Location();
  UnitData* leader = location.GetLeader();
  UnitData* target = location.GetClosest({0, location.battleFront}, [](const UnitData& u) {
    return u.teamID == kEnemyTeam && u.IsAlive();
  });
  if (!leader || !target) return;
  // A projectile flies kBulletFlightSeconds: 30 frames.
  constexpr int bulletFrames = int(BattleCore::kBulletFlightSeconds / kFrame);
  if (frame % (bulletFrames / kBullets) == 0) {
    WorldEvent shot;
    shot.actor = leader;
    shot.target = target;
    shot.location = &location;
    world.Core().SendBullet(shot, BulletType::Arrow);
  }
  // A floating number shows for 0.75 s: 45 frames.
  constexpr int numberFrames = 45;
  if (frame % (numberFrames / kFloatingNumbers + 1) == 0) world.HealthChanged(*target, -3);
}

void BM_BattleFrame(benchmark::State& state) {
  StartFramework();
  World* world = &LayOutBattle();
  int frame = 0;
  int killed = 0;
  for (auto _ : state) {
    if (frame == kFramesPerBattle || !World::Instance() || World::Instance()->Location().units.size() < 20) {
      state.PauseTiming();
      killed += world->Location().enemiesKilled;
      world = &LayOutBattle();
      frame = 0;
      state.ResumeTiming();
    }
    KeepEffectsInFlight(*world, frame);
    engine::Application::Step(kFrame);
    ++frame;
  }
  state.counters["units"] = double(world->Location().units.size());
  state.counters["enemies_killed"] = double(killed + world->Location().enemiesKilled);
  engine::SceneManager::Shutdown();
  Game::ResetForTests({});
  engine::Application::ResetForTests();
  engine::PlatformLog::SetSink(nullptr);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drumfield
