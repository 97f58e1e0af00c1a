// One frame of the battle scene as the player sees it mid-fight, prepared
// for drawing: the battle controller's frame update (mana, HUD, time step of
// every unit, views) and its think tick, the scene's behaviours and routines
// and the frame's draw list, with 60 units and the leader on the field and
// 50 flyers (20 projectiles, 30 floating numbers) in flight, on a phone's
// 1080x1920 screen with the game's own pictures. The battle is laid out
// again, outside the timing, before it runs out of fighters.
// The battle's pictures are packed onto its atlas as a windowed battle does
// behind its curtain; draw_calls counts the calls the frame's list takes a
// GPU (the game's budget is kBattleFrameDrawCallBudget).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/draw_batches.h"
#include "engine/render/null_platform.h"
#include "engine/scene/scene_manager.h"
#include "src/art/art_asset_provider.h"
#include "src/battle/location_data.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/battle_atlas.h"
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
#include "src/app/game_assembly.h"

namespace drumfield {
namespace {

using engine::Int2;

constexpr float kFrame = 1.0f / 60;
constexpr int kUnitsPerSide = 30;
constexpr int kBullets = 20;
constexpr int kFloatingNumbers = 30;
constexpr engine::Int2 kPhoneScreen{1080, 1920};
// Frames one laid-out battle is measured for before it is laid out again.
constexpr int kFramesPerBattle = 600;

const ResourceId kFriends[] = {ResourceId::Peasant, ResourceId::Archer, ResourceId::Paladin, ResourceId::Mage};
const ResourceId kEnemies[] = {ResourceId::Goblin, ResourceId::Troll, ResourceId::Orc, ResourceId::Skeleton};

// A game of its own with the modules a battle reads, started.
std::unique_ptr<GameContext> StartFramework() {
  auto game = NewGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(), ModuleFactory::Of<Rx>(),
                       ModuleFactory::Of<PlayerResources>(), ModuleFactory::Of<Units>(),
                       ModuleFactory::Of<WorldMap>(), ModuleFactory::Of<Statistics>()});
  engine::PlatformLog::SetQuiet(true);
  engine::PlatformLog::SetSink([](engine::PlatformLog::Level, const std::string&) {});
  auto platform = std::make_unique<engine::NullPlatform>();
  platform->SetWindowSize(kPhoneScreen);
  engine::Application::SetPlatform(std::move(platform));
  engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "drumfield-battle-frame-bench");
  engine::Random::Seed(5);
  Game::Init();
  engine::SceneManager::Register("Scenes/gameplay", BuildGameplayScene);
  // The frames a windowed battle composes while its curtain is up.
  RegisterArtProvider();
  std::vector<std::string> players{ResourceIdName(ResourceId::HumanLeader)};
  for (ResourceId id : kFriends) players.push_back(ResourceIdName(id));
  std::vector<std::string> enemies;
  for (ResourceId id : kEnemies) enemies.push_back(ResourceIdName(id));
  BattleAtlas::Prepare(players, enemies);
  return game;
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
  BattleAtlas::AdoptFieldPictures(*world.node());
  // The field these armies stand on reaches 40 rows.
  LocationData& location = world.Location();
  location.pathFinder.Initialize(-BattleHost::kFieldWidth / 2, BattleCore::kPathGridFirstRow, BattleHost::kFieldWidth, 45);
  const auto& friends = kFriends;
  const auto& enemies = kEnemies;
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
  // A projectile is shown for its flight and 0.4 s after it: 54 frames.
  constexpr int bulletFrames = int((BattleCore::kBulletFlightSeconds + 0.4f) / kFrame);
  const BulletType kinds[] = {BulletType::Arrow, BulletType::Fireball, BulletType::Blueball};
  for (int i = 0; i < kBullets; ++i) {
    if ((frame + i * bulletFrames / kBullets) % bulletFrames != 0) continue;
    WorldEvent shot;
    shot.actor = leader;
    shot.target = target;
    shot.location = &location;
    world.Core().SendBullet(shot, kinds[i % 3]);
  }
  // A floating number shows for 0.75 s: 45 frames; the numbers differ.
  constexpr int numberFrames = 46;
  for (int i = 0; i < kFloatingNumbers; ++i) {
    if ((frame + i * numberFrames / kFloatingNumbers) % numberFrames == 0) world.HealthChanged(*target, -(1 + i % 12));
  }
}

void BM_BattleFrame(benchmark::State& state) {
  const auto game = StartFramework();
  World* world = &LayOutBattle();
  int frame = 0;
  int killed = 0;
  // The flyers reach their numbers before the frames are timed.
  for (; frame < 60; ++frame) {
    KeepEffectsInFlight(*world, frame);
    engine::Application::Step(kFrame);
  }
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
  const auto& platform = static_cast<const engine::NullPlatform&>(engine::Application::platform());
  state.counters["units"] = double(world->Location().units.size());
  state.counters["quads"] = double(platform.lastFrame().size());
  state.counters["draw_calls"] = double(engine::CountDrawCalls(platform.lastFrame()));
  state.counters["enemies_killed"] = double(killed + world->Location().enemiesKilled);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drumfield
