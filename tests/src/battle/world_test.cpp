/*
 * Runs whole battles in the real gameplay scene, from laying out the field to claiming the reward.
 * The fixture resets static state, starts the framework modules, fixes clock and random seed, and
 * registers simple field pieces, effects and neighbouring scenes. A test then writes campaign
 * data, calls StartBattle, which reads it, and steps time in fixed frames. The World decides the
 * outcome while time runs and opens a victory, defeat or revive popup, which the tests inspect and
 * press. A World reference is good only until the next scene load.
 */
#include "src/battle/world.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera_follow.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/ui/text.h"
#include "src/battle/chunk.h"
#include "src/battle/decor.h"
#include "src/battle/finish_popup_model.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/battle/world_event.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/game.h"
#include "src/framework/local_config.h"
#include "src/framework/local_profile.h"
#include "src/framework/rx.h"
#include "src/scenes/battle_popups.h"
#include "src/scenes/gameplay_scene.h"
#include "src/services/monetization.h"
#include "src/tutorial/focus_shadow.h"
#include "src/ui/popup_manager.h"
#include "support/engine_fixture.h"
#include "support/fake_ad_provider.h"

namespace drumfield {
namespace {

using engine::Int2;

constexpr float kFrame = 1.0f / 60;
constexpr const char* kPiece = "TestField/Piece";
constexpr const char* kPieceWithRock = "TestField/PieceWithRock";
constexpr const char* kOtherScene = "Scenes/worldtestempty";
constexpr const char* kLobbyScene = "Scenes/lobby";

// Heights handed out to the pieces in the order they are laid out, so a
// random pick from the cell's list still gives a known field.
std::vector<int> pieceHeights;
// Advanced by every piece created, so it has to go back to 0 before another battle in the same
// test; past the end of pieceHeights a piece gets height 0.
size_t nextPiece = 0;

// Puts empty nodes in place of the effects and of the scenes a battle can leave for, while the
// gameplay scene keeps its real builder. Piece heights are read when a piece is created, not when
// its template is registered, so tests can still change them afterwards.
void RegisterTestTemplates() {
  engine::Templates::Register(kPiece, [](engine::Node* parent) {
    engine::Node* node = engine::Node::Create("Piece", parent);
    auto* chunk = node->AddBehaviour<Chunk>();
    chunk->height = nextPiece < pieceHeights.size() ? pieceHeights[nextPiece] : 0;
    ++nextPiece;
    return node;
  });
  // Five rows with a 2 by 2 rock whose centre stands four rows into the piece.
  engine::Templates::Register(kPieceWithRock, [](engine::Node* parent) {
    engine::Node* node = engine::Node::Create("PieceWithRock", parent);
    node->AddBehaviour<Chunk>()->height = 5;
    engine::Node* rock = engine::Node::Create("Rock", node);
    // The first piece starts at row 4, so the rock's centre lands on cell (0, 8). A size of 2
    // reaches one cell to each side of it and blocks columns -1 to 1 and rows 7 to 9.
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
class WorldTest : public testing_support::EngineTest {
 protected:
  // The only advertisement provider of these battles.
  testing_support::FakeAdProvider ads;

  // The order matters: the data folder is set before Game::Init, so saved files go to this test's
  // own folder, and the campaign data is filled in after it, because it belongs to a module that
  // Init starts. Process id and test name keep parallel runs apart.
  void SetUp() override {
    EngineTest::SetUp();
    folder_ = std::filesystem::temp_directory_path() /
              ("drumfield-world-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    engine::Application::SetPersistentDataPath(folder_);
    engine::Application::SetDevelopmentBuild(true);
    // A fixed clock and seed make the random picks and placements repeat from run to run.
    engine::Clock::Set(1700000000);
    engine::Random::Seed(11);
    Rx::ResetForTests();
    LocalConfig::ResetStateForTests();
    LocalProfile::ResetStateForTests();
    PathFinder::ResetAll();
    Game::ResetForTests({ModuleFactory::Of<LocalConfig>(), ModuleFactory::Of<LocalProfile>(),
                         ModuleFactory::Of<Rx>(), ModuleFactory::Of<PlayerResources>(),
                         ModuleFactory::Of<Units>(), ModuleFactory::Of<WorldMap>(),
                         ModuleFactory::Of<Statistics>()});
    Game::Init();
    Monetization::ResetProvidersForTests();
    Monetization::RegisterProvider(&ads);
    RegisterTestTemplates();
    pieceHeights.clear();
    nextPiece = 0;
    SetField({10, 12, 8});
  }
  // Takes the scene down first, while the modules a battle reads still exist, then the modules and
  // their static state, and removes the folder last. The provider list is cleared because it holds
  // a pointer to ads, which dies with the fixture.
  void TearDown() override {
    engine::SceneManager::Shutdown();
    Game::ResetForTests({});
    Monetization::ResetProvidersForTests();
    PathFinder::ResetAll();
    LocalConfig::ResetStateForTests();
    LocalProfile::ResetStateForTests();
    Rx::ResetForTests();
    engine::Clock::UseSystem();
    engine::Application::SetDevelopmentBuild(false);
    EngineTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  static WorldMapData& Campaign() { return WorldMap::Data(); }

  // With one template in the list the random pick has no choice, and the total makes the field use
  // up the heights exactly: {10, 12, 8} gives three pieces. Call it before StartBattle, which lays
  // the field out.
  void SetField(std::vector<int> heights) {
    pieceHeights = std::move(heights);
    nextPiece = 0;
    Campaign().currentChunks = {kPiece};
    Campaign().currentTotalChunks = int(pieceHeights.size());
  }
  void SetEnemies(std::vector<EnemySpawnInfo> enemies) { Campaign().currentEnemies = std::move(enemies); }

  // Loads the battle and runs its first frame, which lays the field out.
  World& StartBattle() {
    // Loading replaces the current scene, so a second call in one test starts a fresh battle and
    // ends the earlier World.
    engine::SceneManager::LoadSceneNow("gameplay");
    Frames(1, kFrame);
    EXPECT_NE(World::Instance, nullptr);
    EXPECT_TRUE(World::Instance->IsRunning());
    return *World::Instance;
  }

  static std::vector<UnitData*> Team(World& world, int team) {
    std::vector<UnitData*> out;
    for (UnitData* u : world.Location().units)
      if (u->teamID == team) out.push_back(u);
    return out;
  }
  // An enemy attacker far beyond the front: it never wakes, so the battle goes on.
  static UnitData& FarEnemy(World& world) {
    return world.Location().Spawn({0, 120}, ResourceId::Goblin, 1, kEnemyTeam, World::kEnemyFacing);
  }
  // Cancels the maximum health through the patched offset, so a maximum of 60 would become 60 - 60
  // = 0. No hit event is sent; the battle has to notice the fall by itself.
  static void KillLeader(World& world) {
    UnitData* leader = world.Location().GetLeader();
    ASSERT_NE(leader, nullptr);
    leader->patched[StatId::Health] = -leader->GetMaxStat(StatId::Health);
  }
  // Popups are told apart by node name; an empty string means that none is open.
  static std::string OpenPopup() {
    PopupManager* popups = PopupManager::Instance();
    engine::Panel* top = popups ? popups->CurrentPopup() : nullptr;
    return top ? top->node()->name() : "";
  }
  // Counts the stacked popups, which shows a duplicate under the top one that OpenPopup cannot
  // see.
  static size_t OpenPopupCount() { return PopupManager::Instance()->Breadcrumbs().size(); }
  // The injector has to be in place before the frame runs and is removed after it, so the key goes
  // down in one frame only.
  void PressKey(const std::string& key) {
    engine::Application::SetInputInjector([key] { engine::Input::KeyDown(key); });
    Frames(1, kFrame);
    engine::Application::SetInputInjector(nullptr);
  }

  std::filesystem::path folder_;
};

TEST_F(WorldTest, FieldEndsAfterThePiecesAndThePathGridReachesPastIt) {
  SetEnemies({{ResourceId::Goblin, 1, 60}});
  World& world = StartBattle();

  // The cursor starts at row 4 and moves on by each height: 4 + 10 + 12 + 8 = 34.
  EXPECT_EQ(world.FinalCursorPosition(), 34);
  auto enemies = Team(world, kEnemyTeam);
  ASSERT_EQ(enemies.size(), 60u);
  for (UnitData* enemy : enemies) {
    EXPECT_GE(enemy->position.y, World::kFirstEnemyRow);
    EXPECT_LE(enemy->position.y, 34);
    EXPECT_GE(enemy->position.x, -4);
    EXPECT_LE(enemy->position.x, 4);
    EXPECT_EQ(enemy->direction, (Int2{0, -1}));
  }
  EXPECT_EQ(PathFinder::cells.GetMinY(), -20);
  // The grid reaches five rows past the field, 34 + 5 = 39, which with a first row of -20 makes 60
  // rows.
  EXPECT_EQ(PathFinder::cells.GetMinY() + PathFinder::cells.GetHeight() - 1, 39);
  EXPECT_EQ(PathFinder::cells.GetMinX(), -4);

  // The pieces stand one after another from the first row.
  std::vector<float> starts;
  for (auto& child : world.node()->children())
    if (child->GetBehaviour<Chunk>()) starts.push_back(child->transform.localPosition.z);
  EXPECT_EQ(starts, (std::vector<float>{4, 14, 26}));
}

TEST_F(WorldTest, EnemyPlacementStopsWhenTheFreeCellsRunOut) {
  // Rows 8 and 9 are left, less the 3 by 3 the rock covers around (0, 8).
  Campaign().currentChunks = {kPieceWithRock};
  Campaign().currentTotalChunks = 1;
  SetEnemies({{ResourceId::Goblin, 1, 10}, {ResourceId::Troll, 2, 10}});
  World& world = StartBattle();

  EXPECT_EQ(world.FinalCursorPosition(), 9);
  for (Int2 c : {Int2{-1, 7}, Int2{0, 8}, Int2{1, 9}, Int2{1, 7}}) EXPECT_TRUE(world.IsObstacle(c));
  EXPECT_FALSE(world.IsObstacle({2, 8}));
  EXPECT_FALSE(world.IsObstacle({-2, 9}));
  EXPECT_TRUE(world.IsObstacle({5, 0}));
  EXPECT_TRUE(world.IsObstacle({-5, 0}));

  auto enemies = Team(world, kEnemyTeam);
  // Two free rows of nine columns make 18 cells, and the rock takes six of them. The 12 cells left
  // go to the ten goblins, listed first, and to two trolls; the other eight trolls are dropped.
  ASSERT_EQ(enemies.size(), 12u);
  EXPECT_EQ(std::count_if(enemies.begin(), enemies.end(), [](UnitData* u) { return u->resourceId == ResourceId::Troll; }), 2);
  std::vector<Int2> cells;
  for (UnitData* e : enemies) {
    EXPECT_FALSE(world.IsObstacle(e->position));
    cells.push_back(e->position);
  }
  // Sorting brings equal cells together, which is what adjacent_find needs to spot a duplicate.
  std::sort(cells.begin(), cells.end(), [](Int2 a, Int2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "two enemies on one cell";
}

TEST_F(WorldTest, ACellWithoutPiecesEndsTheFieldAtTheFirstRow) {
  Campaign().currentChunks.clear();
  Campaign().currentTotalChunks = 3;
  SetEnemies({{ResourceId::Goblin, 1, 3}});
  World& world = StartBattle();
  // No piece moves the cursor, so the field stays at its first row and gets no enemies, while the
  // path grid still has its five extra rows.
  EXPECT_EQ(world.FinalCursorPosition(), World::kFirstChunkRow);
  EXPECT_TRUE(Team(world, kEnemyTeam).empty());
  EXPECT_TRUE(LoggedError("no field pieces"));
  EXPECT_EQ(PathFinder::cells.GetMinY() + PathFinder::cells.GetHeight() - 1, World::kFirstChunkRow + 5);
}

TEST_F(WorldTest, LeaderIsTheFirstCardOfTheDeckOrTheHumanLeaderForAnEmptyDeck) {
  Units::Data().deck = {ResourceId::HumanLeader, ResourceId::Peasant};
  {
    World& world = StartBattle();
    UnitData* leader = world.Location().GetLeader();
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->resourceId, ResourceId::HumanLeader);
    EXPECT_EQ(leader->position, World::kLeaderCell);
    EXPECT_EQ(leader->direction, (Int2{0, 1}));
    EXPECT_EQ(leader->level, 1);
    EXPECT_EQ(world.target->transform.localPosition.z, float(world.Location().battleFront));
  }
  Units::Data().deck.clear();
  // The first battle used up the heights, and without this the second field would be built of
  // pieces with height 0.
  nextPiece = 0;
  World& world = StartBattle();
  auto friends = Team(world, kPlayerTeam);
  ASSERT_EQ(friends.size(), 1u);
  EXPECT_EQ(friends[0]->resourceId, ResourceId::HumanLeader);
  EXPECT_TRUE(LoggedError("deck is empty"));
}

TEST_F(WorldTest, StartSetsBattlePointsAndManaBalances) {
  PlayerResources::Data()[ResourceId::BattlePoints] = 99;
  PlayerResources::Data()[ResourceId::Mana] = 2;
  World& world = StartBattle();
  EXPECT_EQ(PlayerResources::Data()[ResourceId::BattlePoints], 0);
  // BattlePoints came down and Mana went up, so the start sets both balances rather than topping
  // them up or capping them.
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Mana], 8);
  EXPECT_FLOAT_EQ(world.GetMana(), 8);
}

// No enemy attacker at all: the first think tick, 1.05 s in, wins the battle.
class ImmediateVictoryTest : public WorldTest, public ::testing::WithParamInterface<std::vector<EnemySpawnInfo>> {};

TEST_P(ImmediateVictoryTest, OpensTheVictoryPopupAtTheFirstThinkTick) {
  SetEnemies(GetParam());
  StartBattle();
  // StartBattle has already run one frame, so this stops near 1.02 s, before the tick at 1.05 s;
  // the 0.1 s below passes it.
  RunFor(1.0f, kFrame);
  EXPECT_EQ(OpenPopup(), "");
  RunFor(0.1f, kFrame);
  EXPECT_EQ(OpenPopup(), World::kVictoryPopup);
  auto* body = PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<VictoryPopup>();
  ASSERT_NE(body, nullptr);
  // The pointer form of std::any_cast gives null for another type instead of throwing.
  const auto* model = std::any_cast<FinishPopupModel>(&body->GetModelObject());
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->won);
}

// The second list does have enemies, but an OrcRider does not count as an attacker and so does not
// hold the victory back.
INSTANTIATE_TEST_SUITE_P(Enemies, ImmediateVictoryTest,
                         ::testing::Values(std::vector<EnemySpawnInfo>{},
                                           std::vector<EnemySpawnInfo>{{ResourceId::OrcRider, 1, 2}}));

TEST_F(WorldTest, FallenLeaderOpensReviveWhenAnAdvertisementIsReadyAndDefeatOtherwise) {
  struct Case {
    bool adReady;
    const char* popup;
  };
  for (Case c : {Case{true, World::kRevivePopup}, Case{false, World::kDefeatPopup}}) {
    SCOPED_TRACE(c.popup);
    ads.rewardedReady = c.adReady;
    nextPiece = 0;
    SetEnemies({});
    World& world = StartBattle();
    FarEnemy(world);
    RunFor(1.5f, kFrame);
    EXPECT_EQ(OpenPopup(), "");
    KillLeader(world);
    RunFor(0.1f, kFrame);
    EXPECT_EQ(OpenPopup(), c.popup);
    // While it is open the result is not asked again.
    RunFor(2, kFrame);
    EXPECT_EQ(OpenPopupCount(), 1u);
    EXPECT_EQ(OpenPopup(), c.popup);
  }
}

TEST_F(WorldTest, VictoryComesFirstEvenWhenTheLeaderHasJustFallen) {
  World& world = StartBattle();
  // With no enemy on the field and the leader down before the first tick, both results are due at
  // once.
  KillLeader(world);
  RunFor(1.1f, kFrame);
  EXPECT_EQ(OpenPopup(), World::kVictoryPopup);
}

TEST_F(WorldTest, ReviveRestoresTheLeaderAndManaAndTheBattleGoesOn) {
  ads.rewardedReady = true;
  World& world = StartBattle();
  FarEnemy(world);
  RunFor(1.2f, kFrame);
  // Leaves 8 - 5 = 3 mana. Regaining 0.2 a second could add only about 0.2 by the check below, so
  // a value of 8 has to come from the revive.
  world.SpendMana(5);
  KillLeader(world);
  RunFor(0.1f, kFrame);
  ASSERT_EQ(OpenPopup(), World::kRevivePopup);

  PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<RevivePopup>()->Revive();
  RunFor(1, kFrame);
  EXPECT_EQ(OpenPopup(), "");
  UnitData* leader = world.Location().GetLeader();
  EXPECT_TRUE(leader->IsAlive());
  EXPECT_EQ(leader->GetStat(StatId::Health), leader->GetMaxStat(StatId::Health));
  EXPECT_NEAR(world.GetMana(), 8, 1e-4);
}

TEST_F(WorldTest, ManaRegainsOnePointInFiveSecondsUpToEight) {
  World& world = StartBattle();
  FarEnemy(world);
  EXPECT_FLOAT_EQ(world.GetMana(), 8);
  world.AddMana(3);
  EXPECT_FLOAT_EQ(world.GetMana(), 8);

  // 8 - 3 = 5, and five seconds bring 6. The next 20 seconds would bring 10 but stop at the cap of
  // 8.
  world.SpendMana(3);
  RunFor(5, kFrame);
  EXPECT_NEAR(world.GetMana(), 6, 0.02);
  RunFor(20, kFrame);
  EXPECT_FLOAT_EQ(world.GetMana(), 8);
}

TEST_F(WorldTest, ManaGrowsUnderTheFocusShadowButNotWhileAPopupIsOpen) {
  World& world = StartBattle();
  FarEnemy(world);
  engine::Node* shadowNode = engine::Node::Create("Shadow");
  shadowNode->AddBehaviour<FocusShadow>()->isEnabled = true;
  world.SpendMana(4);
  RunFor(2.5f, kFrame);
  EXPECT_NEAR(world.GetMana(), 4.5f, 0.02);

  PopupManager::Instance()->OpenPopup(PausePopup::kName);
  // The frame in which the popup opens may still add mana, so the reference value is read after
  // it.
  Frames(1, kFrame);
  const float paused = world.GetMana();
  RunFor(5, kFrame);
  EXPECT_FLOAT_EQ(world.GetMana(), paused);
}

TEST_F(WorldTest, UnitsStandStillUnderTheFocusShadow) {
  World& world = StartBattle();
  FarEnemy(world);
  engine::Node::Create("Shadow")->AddBehaviour<FocusShadow>()->isEnabled = true;
  UnitData& walker = world.Location().Spawn({0, -2}, ResourceId::Peasant, 1, kPlayerTeam, {0, 1});
  walker.state = UnitState::Move;
  // Sets up a step in progress by hand: battle time reaching the unit would use up some of this
  // work.
  walker.workLeft = 1;
  RunFor(1, kFrame);
  EXPECT_EQ(walker.workLeft, 1);
}

TEST_F(WorldTest, WKeyWinsOnlyInDevelopmentBuildsAndNeverOverAnotherPopup) {
  World& world = StartBattle();
  // Without an attacker on the field the battle would be won on its own, and the key would prove
  // nothing.
  FarEnemy(world);

  engine::Application::SetDevelopmentBuild(false);
  PressKey("w");
  EXPECT_EQ(OpenPopup(), "");

  engine::Application::SetDevelopmentBuild(true);
  PopupManager::Instance()->OpenPopup(PausePopup::kName);
  Frames(1, kFrame);
  PressKey("w");
  EXPECT_EQ(OpenPopup(), PausePopup::kName);
  EXPECT_EQ(OpenPopupCount(), 1u);

  PopupManager::Instance()->ClosePopup();
  RunFor(1, kFrame);
  ASSERT_EQ(OpenPopup(), "");
  PressKey("w");
  EXPECT_EQ(OpenPopup(), World::kVictoryPopup);
}

// Red marks what is bad for the player: damage to the player's team and healing of the enemy.
// Healing gets a plus and damage loses its minus, so -6 on an enemy reads 6 in white and 3 on an
// enemy reads +3 in red.
TEST(WorldFloatingNumbers, ColourAndTextOfAHealthChange) {
  const engine::Rgba white{1, 1, 1, 1};
  struct Case {
    double amount;
    int team;
    const char* text;
    engine::Rgba color;
  };
  const Case cases[] = {
      {-6, kEnemyTeam, "6", white},
      {-6, kPlayerTeam, "6", World::redColor},
      {3, kPlayerTeam, "+3", white},
      {3, kEnemyTeam, "+3", World::redColor},
      {-7.2, kEnemyTeam, "7.2", white},
      {0.5, kPlayerTeam, "+0.5", white},
      {-120, kPlayerTeam, "120", World::redColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    World::FloatingNumber n = World::FloatingNumberFor(c.amount, c.team);
    EXPECT_EQ(n.text, c.text);
    EXPECT_EQ(n.color, c.color);
  }
}

// Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. The scene's z becomes
// the cell's y, and the height is ignored.
TEST(WorldCoordinates, ScenePointsRoundToTheNearestCellWithHalvesToEven) {
  struct Case {
    engine::Vec3 point;
    Int2 cell;
  };
  const Case cases[] = {
      {{0.5f, 3, 1.5f}, {0, 2}},   {{-0.5f, 0, -1.5f}, {0, -2}}, {{2.5f, 0, 3.49f}, {2, 3}},
      {{-4.51f, 0, 7.6f}, {-5, 8}}, {{3, -1, -5}, {3, -5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(World::WorldToCell(c.point), c.cell) << c.point.x << ", " << c.point.z;
  }
  EXPECT_EQ(World::FloatCellToWorld({1.25f, -2.5f}), (engine::Vec3{1.25f, 0, -2.5f}));
}

TEST_F(WorldTest, TheCameraFollowsTheBattleFront) {
  World& world = StartBattle();
  FarEnemy(world);
  engine::Node* rig = engine::Node::FindAnywhere("BattleCamera");
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(rig->GetBehaviour<engine::CameraFollow>(), nullptr);
  // Measured before the front moves; the camera has to keep this distance after the target has
  // advanced.
  const float behind = rig->WorldPosition().z - world.target->WorldPosition().z;

  // A unit far ahead of the leader pulls the front to its row.
  world.Location().Spawn({0, 14}, ResourceId::Peasant, 1, kPlayerTeam, {0, 1});
  RunFor(1.2f, kFrame);
  EXPECT_GE(world.target->WorldPosition().z, 13);
  EXPECT_NEAR(rig->WorldPosition().z - world.target->WorldPosition().z, behind, 1e-3);
}

TEST_F(WorldTest, EnemyProgressWithNoEnemiesIsComplete) {
  World& world = StartBattle();
  EXPECT_EQ(world.EnemyProgress(), 1);
}

TEST_F(WorldTest, EffectsAreCreatedUnderTheWorldAndGoneAfterThreeSeconds) {
  World& world = StartBattle();
  FarEnemy(world);
  auto effect = world.Fx("meteor", engine::Vec3{1, 2, 3});
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_NE(world.node()->Find("Effect"), nullptr);
  // The handle outlives its node, so the setters below run on an effect whose node is gone.
  RunFor(3.1f, kFrame);
  EXPECT_EQ(world.node()->Find("Effect"), nullptr);
  // Moving a destroyed effect does nothing.
  effect->SetPosition({4, 5, 6});
  effect->SetScale({2, 2, 2});
  EXPECT_EQ(world.Fx("nosuchfx", Int2{0, 0}), nullptr);
}

// Leaving the battle while spell work and projectiles are under way: the
// scheduled work finds its battle gone and does nothing (run under the
// sanitizers, a touch of the freed battle fails the test).
TEST_F(WorldTest, LeavingMidMeteorAndMidBulletTouchesNothingOfTheOldBattle) {
  World& world = StartBattle();
  UnitData& target = world.Location().Spawn({0, 3}, ResourceId::Goblin, 1, kEnemyTeam, World::kEnemyFacing);
  UnitData* leader = world.Location().GetLeader();
  ASSERT_TRUE(ObjectsConfigLibrary::MeteorFall(world.Location(), ResourceId::MeteorFall, 1, {0, 3}));
  WorldEvent shot;
  shot.actor = leader;
  shot.target = &target;
  shot.location = &world.Location();
  shot.stats.Set(StatId::Damage, 1);
  world.SendBullet(shot, BulletType::Arrow);
  RunFor(0.2f, kFrame);

  int resolved = 0;
  world.Delay(0.5f).Then([&resolved] { ++resolved; });
  world.Tween([&resolved](float) { ++resolved; }, 1).Then([&resolved] { ++resolved; });
  // Read after scheduling, with no frame run before the scene changes, so calls made while
  // scheduling are not held against the battle. The four seconds below outlast both the 0.5 s
  // delay and the 1 s tween.
  const int beforeLeaving = resolved;
  engine::SceneManager::LoadSceneNow(kOtherScene);
  Frames(1, kFrame);
  EXPECT_EQ(World::Instance, nullptr);
  RunFor(4, kFrame);
  EXPECT_EQ(resolved, beforeLeaving);
  EXPECT_TRUE(Game::IsInited());
}

TEST_F(WorldTest, FocusOperationsMoveTheSubTarget) {
  World& world = StartBattle();
  UnitData& enemy = FarEnemy(world);
  EXPECT_EQ(world.FocusAnyEnemy()->transform.localPosition, world.CellToWorld(enemy.position));
  UnitData* leader = world.Location().GetLeader();
  EXPECT_EQ(world.FocusAnyFriend()->transform.localPosition, world.CellToWorld(leader->position));
  engine::Node* free = world.FocusAnyFreePos();
  const Int2 cell = World::WorldToCell(free->transform.localPosition);
  // The expected cell comes from the location's own search, started four rows ahead of the leader.
  EXPECT_EQ(cell, world.Location().FindFreePositionNearPoint(leader->position + Int2{0, 4}, ResourceId::Peasant));
}

TEST_F(WorldTest, HealthChangesProjectilesAndTheHudGoThroughTheSceneHooks) {
  World& world = StartBattle();
  UnitData& enemy = FarEnemy(world);
  std::vector<std::pair<std::string, Int2>> numbers;
  world.showFloatingNumber = [&numbers](const World::FloatingNumber& n, Int2 cell) { numbers.push_back({n.text, cell}); };
  int shots = 0;
  // The comparison adds 1 for a Fireball and 0 for other types, so the count also proves that the
  // bullet type arrives.
  world.sendBullet = [&shots](const WorldEvent&, BulletType type) { shots += type == BulletType::Fireball; };
  int hudRefreshes = 0;
  world.refreshHud = [&hudRefreshes] { ++hudRefreshes; };

  world.HealthChanged(enemy, -6);
  EXPECT_EQ(numbers, (std::vector<std::pair<std::string, Int2>>{{"6", Int2{0, 120}}}));
  WorldEvent shot;
  shot.target = &enemy;
  world.SendBullet(shot, BulletType::Fireball);
  EXPECT_EQ(shots, 1);

  Frames(10, kFrame);
  EXPECT_EQ(hudRefreshes, 10);
  PopupManager::Instance()->OpenPopup(PausePopup::kName);
  Frames(10, kFrame);
  EXPECT_EQ(hudRefreshes, 10) << "the HUD is left alone while a popup is open";
  // Revive refreshes the HUD itself, even under the open popup, which takes the count from 10 to
  // 11.
  world.Revive();
  EXPECT_EQ(hudRefreshes, 11);
}

// On a defeat each count is divided by ten and rounded down, and what comes to nothing is left
// out: 150 pays 15, 12 pays 1, and both 5 and 9.9 vanish.
TEST(VictoryPopupReward, AVictoryPaysAllAndADefeatATenthOfTheLargerItems) {
  using Reward = std::vector<ContentObject<ResourceId>>;
  struct Case {
    const char* name;
    Reward full;
    bool won;
    Reward paid;
  };
  const Case cases[] = {
      {"victory", {{ResourceId::Gold, 150}, {ResourceId::Archer, 3}}, true,
       {{ResourceId::Gold, 150}, {ResourceId::Archer, 3}}},
      {"defeat", {{ResourceId::Gold, 150}, {ResourceId::Gem, 5}, {ResourceId::Archer, 12}}, false,
       {{ResourceId::Gold, 15}, {ResourceId::Archer, 1}}},
      {"defeat just above ten", {{ResourceId::Gold, 19}}, false, {{ResourceId::Gold, 1}}},
      {"defeat below ten by a fraction", {{ResourceId::Gold, 9.9}}, false, {}},
      {"empty", {}, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(VictoryPopup::RewardFor(c.full, c.won), c.paid);
  }
}

// Starts from known balances, 10 gold and no Archer cards, so a payout can be read off the total.
class BattleResultTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Campaign().currentReward = {{ResourceId::Gold, 150}, {ResourceId::Archer, 3}};
    Campaign().currentCellPosition = {3, 1};
    PlayerResources::Data()[ResourceId::Gold] = 10;
    PlayerResources::Data()[ResourceId::Archer] = 0;
  }
  // Victory and defeat popups share the VictoryPopup behaviour, so this serves both; one of them
  // has to be on top.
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
    // Kept short, because this time already runs off the revive countdown.
    RunFor(0.05f, kFrame);
    if (OpenPopup() != World::kRevivePopup) return nullptr;
    return PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<RevivePopup>();
  }
};

TEST_F(BattleResultTest, VictoryConquersAtOnceAndDoubledRewardIsClaimedOnTheWayHome) {
  ads.rewardedReady = true;
  StartBattle();
  RunFor(1.1f, kFrame);
  ASSERT_EQ(OpenPopup(), World::kVictoryPopup);
  VictoryPopup& popup = ResultPopup();
  // The conquest and the win are recorded when the popup opens; the reward is paid only by Claim.
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.contains(Int2{3, 1}));
  EXPECT_EQ(WorldMap::Data().totalConquered, 1);
  EXPECT_EQ(Statistics::Get(StatisticsType::Win), 1);
  EXPECT_EQ(popup.list->children().size(), 2u);
  ASSERT_TRUE(DoubleShown(popup));

  popup.Double();
  Frames(2, kFrame);
  EXPECT_TRUE(popup.doubled);
  EXPECT_EQ(popup.reward,
            (std::vector<ContentObject<ResourceId>>{{ResourceId::Gold, 300}, {ResourceId::Archer, 6}}));
  EXPECT_FALSE(DoubleShown(popup));

  popup.Claim();
  // The starting 10 gold plus twice 150 makes 310.
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 310);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Archer], 6);
  RunFor(0.5f, kFrame);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "lobby");
  EXPECT_EQ(World::Instance, nullptr);
}

TEST_F(BattleResultTest, AnAdvertisementNotWatchedLeavesTheRewardAndTheButton) {
  ads.rewardedReady = true;
  ads.watched = false;
  StartBattle();
  RunFor(1.1f, kFrame);
  VictoryPopup& popup = ResultPopup();
  popup.Double();
  Frames(2, kFrame);
  EXPECT_FALSE(popup.doubled);
  EXPECT_EQ(popup.reward[0].count, 150);
  EXPECT_TRUE(DoubleShown(popup));
}

TEST_F(BattleResultTest, DefeatPaysATenthNeverOffersDoublingAndConquersNothing) {
  Campaign().currentReward = {{ResourceId::Gold, 150}, {ResourceId::Gem, 5}};
  ads.rewardedReady = false;
  World& world = StartBattle();
  FarEnemy(world);
  RunFor(1.2f, kFrame);
  KillLeader(world);
  RunFor(0.1f, kFrame);
  ASSERT_EQ(OpenPopup(), World::kDefeatPopup);
  VictoryPopup& popup = ResultPopup();
  EXPECT_FALSE(DoubleShown(popup));
  EXPECT_EQ(popup.reward, (std::vector<ContentObject<ResourceId>>{{ResourceId::Gold, 15}}));
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.empty());
  EXPECT_EQ(Statistics::Get(StatisticsType::Lose), 1);
  popup.Claim();
  popup.Claim();  // a second tap before the lobby loads pays nothing more
  // 10 + 15 = 25; paying twice would give 40.
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Gold], 25);
}

TEST_F(BattleResultTest, ReviveCountsDownThreeSecondsThenTurnsIntoADefeat) {
  RevivePopup* revive = LoseLeaderWithReviveOffered();
  ASSERT_NE(revive, nullptr);
  auto shown = [revive] { return revive->countText->GetBehaviour<engine::Text>()->text(); };
  EXPECT_EQ(shown(), "3");
  // The nearest whole second: 3 for the first half second, 0 for the last.
  struct Step {
    float runFor;
    const char* text;
  };
  // Up to 0.05 s have already run, so the steps leave roughly 2.55, 2.35, 1.35 and 0.35 on the
  // counter, which round to 3, 2, 1 and 0.
  for (Step step : {Step{0.4f, "3"}, Step{0.2f, "2"}, Step{1, "1"}, Step{1, "0"}}) {
    RunFor(step.runFor, kFrame);
    EXPECT_EQ(shown(), step.text) << "count " << revive->count;
    EXPECT_EQ(OpenPopup(), World::kRevivePopup);
  }
  RunFor(0.5f, kFrame);
  ASSERT_EQ(OpenPopup(), World::kDefeatPopup);
  // The defeat replaces the revive popup and is not stacked on it.
  EXPECT_EQ(OpenPopupCount(), 1u);
  EXPECT_FALSE(ResultPopup().model()->won);
  RunFor(1, kFrame);
  EXPECT_EQ(Statistics::Get(StatisticsType::Lose), 1) << "the defeat opens once";
}

TEST_F(BattleResultTest, ReviveInTheLastFrameOfTheCountdownPreventsTheDefeat) {
  RevivePopup* revive = LoseLeaderWithReviveOffered();
  ASSERT_NE(revive, nullptr);
  while (revive->count > kFrame * 1.5f) Frames(1, kFrame);
  // At most one and a half frames of the countdown are left here, so it would run out almost at
  // once; the second that follows shows that Revive has stopped it.
  revive->Revive();
  RunFor(1, kFrame);
  EXPECT_EQ(OpenPopup(), "");
  EXPECT_TRUE(World::Instance->Location().GetLeader()->IsAlive());
  EXPECT_EQ(Statistics::Get(StatisticsType::Lose), 0);
}

TEST_F(BattleResultTest, BackKeyPausesButNeverOverAResult) {
  World& world = StartBattle();
  FarEnemy(world);
  PressKey(PauseKey::kKey);
  EXPECT_EQ(OpenPopup(), PausePopup::kName);
  PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<PausePopup>()->Resume();
  RunFor(1, kFrame);
  ASSERT_EQ(OpenPopup(), "");

  KillLeader(world);
  // With no advertisement ready the fall leads straight to the defeat popup, the result the key
  // must not cover.
  ads.rewardedReady = false;
  RunFor(0.1f, kFrame);
  ASSERT_EQ(OpenPopup(), World::kDefeatPopup);
  PressKey(PauseKey::kKey);
  EXPECT_EQ(OpenPopup(), World::kDefeatPopup);
  EXPECT_EQ(OpenPopupCount(), 1u);
}

TEST_F(BattleResultTest, RetreatLeavesForTheLobbyWithoutAnyResult) {
  World& world = StartBattle();
  FarEnemy(world);
  PressKey(PauseKey::kKey);
  PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<PausePopup>()->Retreat();
  RunFor(0.5f, kFrame);
  EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "lobby");
  // Leaving early is neither a win nor a loss, and since both counters have to be zero, one sum
  // covers them.
  EXPECT_EQ(Statistics::Get(StatisticsType::Win) + Statistics::Get(StatisticsType::Lose), 0);
  EXPECT_TRUE(WorldMap::Data().Current()->conquered.empty());
}

}  // namespace
}  // namespace drumfield
