#pragma once
// The battle scene built by its real builder ("Scenes/gameplay"), for the
// tests of the battle controller and of the popups the scene puts over it:
// a field of test pieces, the modules a battle reads, and the clock driven
// by the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/sdk/ad_network.h"
#include "src/tutorial/hint_director.h"
#include "src/battle_view/chunk.h"
#include "src/battle_view/decor.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/world.h"
#include "src/battle_ui/revive_popup.h"
#include "src/campaign/victory_popup.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game.h"
#include "src/framework/modules/rx.h"
#include "src/scenes/gameplay_scene.h"
#include "src/ui/popup_manager.h"
#include "src/services/monetization.h"
#include "support/engine_fixture.h"
#include "support/fake_ad_provider.h"
#include "support/game_state.h"

namespace drumfield::testing {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr const char* kPiece = "TestField/Piece";
inline constexpr const char* kPieceWithRock = "TestField/PieceWithRock";
inline constexpr const char* kOtherScene = "Scenes/worldtestempty";
inline constexpr const char* kLobbyScene = "Scenes/lobby";

// The rows of the test piece; the cell's list holds only that piece, so a
// random pick still gives a known field.
inline int pieceHeight = 10;

inline void RegisterTestTemplates() {
  engine::Templates::Register(kPiece, [](engine::Node* parent) {
    engine::Node* node = engine::Node::Create("Piece", parent);
    node->AddBehaviour<Chunk>()->height = pieceHeight;
    return node;
  });
  // Five rows with a 2 by 2 rock whose centre stands four rows into the piece.
  engine::Templates::Register(kPieceWithRock, [](engine::Node* parent) {
    engine::Node* node = engine::Node::Create("PieceWithRock", parent);
    node->AddBehaviour<Chunk>()->height = 5;
    engine::Node* rock = engine::Node::Create("Rock", node);
    rock->transform.localPosition = {0, 0, 4};
    auto* decor = rock->AddBehaviour<Decor>();
    decor->width = 2;
    decor->height = 2;
    return node;
  });
  for (const char* fx : {"Fx/meteor", "Fx/meteorFall", "Fx/spawn2", "Fx/destroy"}) {
    engine::Templates::Register(fx, [](engine::Node* parent) { return engine::Node::Create("Effect", parent); });
  }
  engine::SceneManager::Register(kOtherScene, [](engine::Scene&) { engine::Node::Create("Elsewhere"); });
  engine::SceneManager::Register(kLobbyScene, [](engine::Scene&) { engine::Node::Create("Camp"); });
  engine::SceneManager::Register("Scenes/gameplay", BuildGameplayScene);
}

// The battle scene built by its real builder, on a started framework with
// the modules a battle reads, and the clock driven by the test.
class GameplaySceneTest : public testing_support::EngineTest {
 protected:
  // The only advertisement provider of these battles.
  testing_support::FakeAdProvider ads;

  void SetUp() override {
    testing_support::UseGame({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
                         ModuleFactory::Of<Rx>(), ModuleFactory::Of<PlayerResources>(),
                         ModuleFactory::Of<Units>(), ModuleFactory::Of<WorldMap>(),
                         ModuleFactory::Of<Statistics>()});
    EngineTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("drumfield-world-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    engine::Application::SetPersistentDataPath(folder_);
    engine::Application::SetDevelopmentBuild(true);
    engine::Clock::Set(1700000000);
    engine::Random::Seed(11);
    // These battles test the battle itself; the tutorial has tests of its own.
    HintDirector::SetEnabled(false);
    Monetization::RegisterProvider(&ads);
    Game::Init();
    RegisterTestTemplates();
    SetField(3, 10);
  }
  void TearDown() override {
    testing_support::EndScenes();  // the battle's provider is this fixture's
    EngineTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  static WorldMapData& Campaign() { return WorldMap::Data(); }

  // A field of `pieces` test pieces of `height` rows each.
  void SetField(int pieces, int height) {
    pieceHeight = height;
    Campaign().currentChunks = {kPiece};
    Campaign().currentTotalChunks = pieces;
  }
  void SetEnemies(std::vector<EnemySpawnInfo> enemies) { Campaign().currentEnemies = std::move(enemies); }

  // Loads the battle and runs its first frame, which lays the field out.
  World& StartBattle() {
    engine::SceneManager::LoadSceneNow("gameplay");
    Frames(1, kFrame);
    EXPECT_NE(World::Instance(), nullptr);
    EXPECT_TRUE(World::Instance()->IsRunning());
    return *World::Instance();
  }

  static std::vector<UnitData*> Team(World& world, int team) {
    std::vector<UnitData*> out;
    for (UnitData* u : world.Location().units)
      if (u->teamID == team) out.push_back(u);
    return out;
  }
  // An enemy attacker far beyond the front: it sleeps, or walks for minutes once
  // the field has stood still, so the battle goes on.
  static UnitData& FarEnemy(World& world) {
    return world.Location().Spawn({0, 120}, ResourceId::Goblin, 1, kEnemyTeam, BattleCore::kEnemyFacing);
  }
  static void KillLeader(World& world) {
    UnitData* leader = world.Location().GetLeader();
    ASSERT_NE(leader, nullptr);
    leader->patched[StatId::Health] = -leader->GetMaxStat(StatId::Health);
  }
  static std::string OpenPopup() {
    PopupManager* popups = PopupManager::Instance();
    engine::Panel* top = popups ? popups->CurrentPopup() : nullptr;
    return top ? top->node()->name() : "";
  }
  static size_t OpenPopupCount() { return PopupManager::Instance()->Breadcrumbs().size(); }
  void PressKey(const std::string& key) {
    engine::Application::SetInputInjector([key] { engine::Input::KeyDown(key); });
    Frames(1, kFrame);
    engine::Application::SetInputInjector(nullptr);
  }

  std::filesystem::path folder_;
};

class BattleResultTest : public GameplaySceneTest {
 protected:
  void SetUp() override {
    GameplaySceneTest::SetUp();
    Campaign().currentReward = {{ResourceId::Gold, 150}, {ResourceId::Archer, 3}};
    Campaign().currentCellPosition = {3, 1};
    PlayerResources::Data()[ResourceId::Gold] = 10;
    PlayerResources::Data()[ResourceId::Archer] = 0;
  }
  VictoryPopup& ResultPopup() {
    engine::Panel* top = PopupManager::Instance()->CurrentPopup();
    EXPECT_NE(top, nullptr);
    return *top->node()->GetBehaviour<VictoryPopup>();
  }
  static bool DoubleShown(VictoryPopup& popup) { return popup.doubleButton->activeSelf(); }
  // The leader falls with an enemy attacker left and an advertisement ready:
  // the revive popup is up.
  RevivePopup* LoseLeaderWithReviveOffered() {
    ads.rewardedReady = true;
    World& world = StartBattle();
    FarEnemy(world);
    RunFor(1.2f, kFrame);
    KillLeader(world);
    RunFor(0.05f, kFrame);
    if (OpenPopup() != RevivePopup::kName) return nullptr;
    return PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<RevivePopup>();
  }
};

}  // namespace drumfield::testing
