/*
 * Runs battles in a loaded scene and checks how the world lays out field, enemies and leader,
 * keeps mana, decides the result and talks to popups, camera and HUD. Tests typically start a
 * battle, step time in kFrame frames and read the state back from the world or the open popup. A
 * battle without an enemy attacker is won at the first think tick, so tests that need a longer one
 * call FarEnemy first. The bare tests replace the surroundings with hooks alone, and two plain
 * tests check number text and coordinates without a battle.
 */
#include "src/battle_view/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera_follow.h"
#include "engine/scene/node.h"
#include "src/battle/battle_hooks.h"
#include "src/battle/spell_actions.h"
#include "src/battle/grid_space.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/world_event.h"
#include "src/battle_ui/pause_popup.h"
#include "src/campaign/finish_popup_model.h"
#include "src/tutorial/focus_shadow.h"
#include "src/scenes/gameplay_scene_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;
using WorldTest = GameplaySceneTest;

TEST_F(WorldTest, FieldEndsAfterThePiecesAndThePathGridReachesPastIt) {
  SetEnemies({{ResourceId::Goblin, 1, 60}});
  World& world = StartBattle();

  EXPECT_EQ(world.FinalCursorPosition(), 34);
  auto enemies = Team(world, kEnemyTeam);
  ASSERT_EQ(enemies.size(), 60u);
  for (UnitData* enemy : enemies) {
    EXPECT_GE(enemy->position.y, BattleCore::kFirstEnemyRow);
    EXPECT_LE(enemy->position.y, 34);
    EXPECT_GE(enemy->position.x, -4);
    EXPECT_LE(enemy->position.x, 4);
    EXPECT_EQ(enemy->direction, (Int2{0, -1}));
  }
  const PathFinder::PathCellMap& grid = world.Location().pathFinder.cells;
  EXPECT_EQ(grid.GetMinY(), -20);
  // The last row is the first plus the height less one: -20 + 60 - 1 = 39, five rows past the end
  // of the field at 34.
  EXPECT_EQ(grid.GetMinY() + grid.GetHeight() - 1, 39);
  EXPECT_EQ(grid.GetMinX(), -4);

  // The pieces stand one after another from the first row.
  std::vector<float> starts;
  // Only children with a Chunk count as pieces. They start 10 rows apart from row 4, which puts
  // the end of the third at 34.
  for (auto& child : world.node()->children())
    if (child->GetBehaviour<Chunk>()) starts.push_back(child->transform.localPosition.z);
  EXPECT_EQ(starts, (std::vector<float>{4, 14, 24}));
}

TEST_F(WorldTest, EnemyPlacementStopsWhenTheFreeCellsRunOut) {
  // Rows 8 and 9 are left, less the 3 by 3 the rock covers around (0, 8).
  Campaign().currentChunks = {kPieceWithRock};
  Campaign().currentTotalChunks = 1;
  // Twenty enemies are asked for, but two rows of nine columns less six rock cells hold 2 * 9 - 6
  // = 12. The list is worked through in order, so all ten goblins stand and only two trolls find a
  // cell.
  SetEnemies({{ResourceId::Goblin, 1, 10}, {ResourceId::Troll, 2, 10}});
  World& world = StartBattle();

  EXPECT_EQ(world.FinalCursorPosition(), 9);
  for (Int2 c : {Int2{-1, 7}, Int2{0, 8}, Int2{1, 9}, Int2{1, 7}}) EXPECT_TRUE(world.IsObstacle(c));
  EXPECT_FALSE(world.IsObstacle({2, 8}));
  EXPECT_FALSE(world.IsObstacle({-2, 9}));
  // Columns run from -4 to 4, so x = 5 and x = -5 are off the field and count as obstacles.
  EXPECT_TRUE(world.IsObstacle({5, 0}));
  EXPECT_TRUE(world.IsObstacle({-5, 0}));

  auto enemies = Team(world, kEnemyTeam);
  ASSERT_EQ(enemies.size(), 12u);
  EXPECT_EQ(std::count_if(enemies.begin(), enemies.end(), [](UnitData* u) { return u->resourceId == ResourceId::Troll; }), 2);
  std::vector<Int2> cells;
  for (UnitData* e : enemies) {
    EXPECT_FALSE(world.IsObstacle(e->position));
    cells.push_back(e->position);
  }
  // adjacent_find compares neighbours only, so the cells are sorted by row and then column to
  // bring duplicates together.
  std::sort(cells.begin(), cells.end(), [](Int2 a, Int2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "two enemies on one cell";
}

TEST_F(WorldTest, ACellWithoutPiecesEndsTheFieldAtTheFirstRow) {
  Campaign().currentChunks.clear();
  // The total still says three pieces while the list is empty. The field then ends where the first
  // piece would start, no enemy is placed and an error is logged, yet the path grid still reaches
  // five rows past the end.
  Campaign().currentTotalChunks = 3;
  SetEnemies({{ResourceId::Goblin, 1, 3}});
  World& world = StartBattle();
  EXPECT_EQ(world.FinalCursorPosition(), BattleCore::kFirstChunkRow);
  EXPECT_TRUE(Team(world, kEnemyTeam).empty());
  EXPECT_TRUE(LoggedError("no field pieces"));
  const PathFinder::PathCellMap& grid = world.Location().pathFinder.cells;
  EXPECT_EQ(grid.GetMinY() + grid.GetHeight() - 1, BattleCore::kFirstChunkRow + 5);
}

TEST_F(WorldTest, LeaderIsTheFirstCardOfTheDeckOrTheHumanLeaderForAnEmptyDeck) {
  Units::Data().deck = {ResourceId::HumanLeader, ResourceId::Peasant};
  {
    World& world = StartBattle();
    UnitData* leader = world.Location().GetLeader();
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->resourceId, ResourceId::HumanLeader);
    EXPECT_EQ(leader->position, BattleCore::kLeaderCell);
    EXPECT_EQ(leader->direction, (Int2{0, 1}));
    EXPECT_EQ(leader->level, 1);
    EXPECT_EQ(world.target->transform.localPosition.z, float(world.Location().battleFront));
  }
  Units::Data().deck.clear();
  World& world = StartBattle();
  auto friends = Team(world, kPlayerTeam);
  ASSERT_EQ(friends.size(), 1u);
  EXPECT_EQ(friends[0]->resourceId, ResourceId::HumanLeader);
  EXPECT_TRUE(LoggedError("deck is empty"));
}

TEST_F(WorldTest, StartSetsBattlePointsAndManaBalances) {
  // Neither value matches what a battle starts with, so the checks show that both balances are
  // overwritten: 99 becomes 0 and 2 becomes 8.
  PlayerResources::Data()[ResourceId::BattlePoints] = 99;
  PlayerResources::Data()[ResourceId::Mana] = 2;
  World& world = StartBattle();
  EXPECT_EQ(PlayerResources::Data()[ResourceId::BattlePoints], 0);
  EXPECT_EQ(PlayerResources::Data()[ResourceId::Mana], 8);
  EXPECT_FLOAT_EQ(world.GetMana(), 8);
}

// No enemy attacker at all: the first think tick, 1.05 s in, wins the battle.
class ImmediateVictoryTest : public WorldTest, public ::testing::WithParamInterface<std::vector<EnemySpawnInfo>> {};

TEST_P(ImmediateVictoryTest, OpensTheVictoryPopupAtTheFirstThinkTick) {
  SetEnemies(GetParam());
  StartBattle();
  // At 1.0 s the first tick has not come yet and at 1.1 s it has, so the two checks enclose the
  // moment at 1.05 s.
  RunFor(1.0f, kFrame);
  EXPECT_EQ(OpenPopup(), "");
  RunFor(0.1f, kFrame);
  EXPECT_EQ(OpenPopup(), VictoryPopup::kVictoryName);
  auto* body = PopupManager::Instance()->CurrentPopup()->node()->GetBehaviour<VictoryPopup>();
  ASSERT_NE(body, nullptr);
  const FinishPopupModel* model = body->model();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->won);
  ASSERT_NE(model->settlement, nullptr) << "the end was committed before the popup opened";
}

// Riders on their own do not keep the battle going: a list with two of them must end just like an
// empty one.
INSTANTIATE_TEST_SUITE_P(Enemies, ImmediateVictoryTest,
                         ::testing::Values(std::vector<EnemySpawnInfo>{},
                                           std::vector<EnemySpawnInfo>{{ResourceId::OrcRider, 1, 2}}));

TEST_F(WorldTest, FallenLeaderOpensReviveWhenAnAdvertisementIsReadyAndDefeatOtherwise) {
  struct Case {
    bool adReady;
    const char* popup;
  };
  for (Case c : {Case{true, RevivePopup::kName}, Case{false, VictoryPopup::kDefeatName}}) {
    SCOPED_TRACE(c.popup);
    ads.rewardedReady = c.adReady;
    SetEnemies({});
    World& world = StartBattle();
    // The far enemy stops the battle from being won at the first tick, so 1.5 s pass without a
    // popup and it is the leader's fall that opens one.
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
  // No enemy is added, so at the first tick the battle counts as both won and lost, and the win
  // has to take precedence.
  KillLeader(world);
  RunFor(1.1f, kFrame);
  EXPECT_EQ(OpenPopup(), VictoryPopup::kVictoryName);
}

TEST_F(WorldTest, ReviveRestoresTheLeaderAndManaAndTheBattleGoesOn) {
  ads.rewardedReady = true;
  World& world = StartBattle();
  FarEnemy(world);
  RunFor(1.2f, kFrame);
  // Spending 5 leaves 3 of 8. A second of regaining gives back only 0.2, so the full balance seen
  // later must come from the revive.
  world.SpendMana(5);
  KillLeader(world);
  RunFor(0.1f, kFrame);
  ASSERT_EQ(OpenPopup(), RevivePopup::kName);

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

  // 8 - 3 = 5, and five seconds add one point to make 6. The next 20 s would add four and reach
  // 10, so the balance has to stop at 8.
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
  auto* shadow = shadowNode->AddBehaviour<FocusShadow>();
  shadow->Populate(std::any(FocusShadowModel::Shown()));
  shadow->isEnabled = true;
  world.SpendMana(4);
  // 2.5 s at a fifth of a point per second turn 4 into 4.5, the same rate as without the shadow.
  RunFor(2.5f, kFrame);
  EXPECT_NEAR(world.GetMana(), 4.5f, 0.02);

  PopupManager::Instance()->OpenPopup(PausePopup::kName);
  Frames(1, kFrame);
  // Read after one frame so that the popup is already open. The five seconds that follow would
  // otherwise add a whole point.
  const float paused = world.GetMana();
  RunFor(5, kFrame);
  EXPECT_FLOAT_EQ(world.GetMana(), paused);
}

// The battle goes on behind nothing: while an advertisement covers the
// screen no step runs, so mana, cooldowns, units and decisions all wait.
TEST_F(WorldTest, NothingMovesWhileAnAdvertisementIsUp) {
  World& world = StartBattle();
  FarEnemy(world);
  RunFor(1.2f, kFrame);
  BattleCore& core = world.Core();
  // Play returns a value that tests false when the card was played. Its cost also takes mana below
  // the cap, without which the growth checked at the end could not happen.
  ASSERT_FALSE(core.Play(ResourceId::Peasant, {0, 0}));
  UnitData& walker = *world.Location().units.back();
  walker.state = UnitState::Move;
  walker.workLeft = 1;
  RunFor(0.1f, kFrame);

  ads.showing = true;
  Frames(1, kFrame);
  // The values are read one frame after the advertisement goes up, so nothing from the frame of
  // the change is counted. Exact comparisons then catch even a single step in the next 3 s.
  const int64_t steps = core.Steps();
  const float mana = core.GetMana();
  const float cooldown = core.Card(ResourceId::Peasant)->cooldown;
  const float work = walker.workLeft;
  const Int2 cell = walker.position;
  RunFor(3, kFrame);
  EXPECT_EQ(core.Steps(), steps);
  EXPECT_EQ(core.GetMana(), mana);
  EXPECT_EQ(core.Card(ResourceId::Peasant)->cooldown, cooldown);
  EXPECT_EQ(walker.workLeft, work);
  EXPECT_EQ(walker.position, cell);

  ads.showing = false;
  RunFor(0.5f, kFrame);
  EXPECT_GT(core.Steps(), steps);
  EXPECT_GT(core.GetMana(), mana);
  EXPECT_LT(core.Card(ResourceId::Peasant)->cooldown, cooldown);
}

TEST_F(WorldTest, UnitsStandStillUnderTheFocusShadow) {
  World& world = StartBattle();
  FarEnemy(world);
  auto* shadow = engine::Node::Create("Shadow")->AddBehaviour<FocusShadow>();
  shadow->Populate(std::any(FocusShadowModel::Shown()));
  shadow->isEnabled = true;
  UnitData& walker = world.Location().Spawn({0, -2}, ResourceId::Peasant, 1, kPlayerTeam, {0, 1});
  walker.state = UnitState::Move;
  walker.workLeft = 1;
  RunFor(1, kFrame);
  // Work left stays at exactly 1: the shadow holds the units although mana goes on growing under
  // it.
  EXPECT_EQ(walker.workLeft, 1);
}

TEST_F(WorldTest, WKeyWinsOnlyInDevelopmentBuildsAndNeverOverAnotherPopup) {
  World& world = StartBattle();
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
  EXPECT_EQ(OpenPopup(), VictoryPopup::kVictoryName);
}

TEST(WorldFloatingNumbers, ColourAndTextOfAHealthChange) {
  const engine::Rgba white{1, 1, 1, 1};
  struct Case {
    double amount;
    int team;
    const char* text;
    engine::Rgba color;
  };
  // A loss drops its minus sign and a gain gets a plus. Red marks what is bad for the player, a
  // friendly loss or an enemy gain, and the rest is white: -6 on an enemy is a white 6, on a
  // friend a red one. Whole amounts show no decimals.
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
    FloatingNumber n = World::FloatingNumberFor(c.amount, c.team);
    EXPECT_EQ(n.text, c.text);
    EXPECT_EQ(n.color, c.color);
  }
}

TEST(WorldCoordinates, ScenePointsRoundToTheNearestCellWithHalvesToEven) {
  struct Case {
    engine::Vec3 point;
    Int2 cell;
  };
  // Halves go to the even neighbour: 0.5 and -0.5 to 0, 1.5 to 2, 2.5 also to 2. The point's
  // height is dropped and its z becomes the cell's y.
  const Case cases[] = {
      {{0.5f, 3, 1.5f}, {0, 2}},   {{-0.5f, 0, -1.5f}, {0, -2}}, {{2.5f, 0, 3.49f}, {2, 3}},
      {{-4.51f, 0, 7.6f}, {-5, 8}}, {{3, -1, -5}, {3, -5}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GridSpace::WorldToCell(c.point), c.cell) << c.point.x << ", " << c.point.z;
  }
  // The way back keeps fractions and puts the point at height 0.
  EXPECT_EQ(GridSpace::FloatCellToWorld({1.25f, -2.5f}), (engine::Vec3{1.25f, 0, -2.5f}));
}

TEST_F(WorldTest, TheCameraFollowsTheBattleFront) {
  World& world = StartBattle();
  FarEnemy(world);
  engine::Node* rig = engine::Node::FindAnywhere("BattleCamera");
  ASSERT_NE(rig, nullptr);
  ASSERT_NE(rig->GetBehaviour<engine::CameraFollow>(), nullptr);
  // The distance is taken before the front moves and compared afterwards, so the camera must move
  // along with the target and not merely towards it.
  const float behind = rig->WorldPosition().z - world.target->WorldPosition().z;

  // A unit far ahead of the leader pulls the front to its row.
  world.Location().Spawn({0, 14}, ResourceId::Peasant, 1, kPlayerTeam, {0, 1});
  RunFor(1.2f, kFrame);
  EXPECT_GE(world.target->WorldPosition().z, 13);
  EXPECT_NEAR(rig->WorldPosition().z - world.target->WorldPosition().z, behind, 1e-3);
}

// The battle with nothing around it but its hooks: no popups, no campaign,
// no cards. A result covers the battle the way the scene's popup does.
class BareWorldTest : public GameplaySceneTest {
 protected:
  static constexpr const char* kBareScene = "Scenes/barebattle";

  // Notes the starting mana of a battle in the fixture's list and pays nothing for kills. It holds
  // only a reference, so the list must outlive the world that owns this object.
  class CountingEconomy : public BattleEconomy {
   public:
    explicit CountingEconomy(std::vector<double>& starts) : starts_(starts) {}
    void StartBattle(double mana) override { starts_.push_back(mana); }
    void PayKill(const UnitData&, const HashTable<ResourceId, double>&) override {}

   private:
    std::vector<double>& starts_;
  };

  World& StartBare(const BattleSetup& setup) {
    // The set-up is captured by value because the builder and the hook made from it stay on after
    // this call. The scene is registered by its path and loaded by the last part of it.
    engine::SceneManager::Register(kBareScene, [this, setup](engine::Scene&) {
      auto* world = engine::Node::Create("World")->AddBehaviour<World>();
      world->hooks.setup = [setup] { return setup; };
      // Raises the flag that popupOpen reads, which is how the world learns that the battle is
      // covered and does not report a second time.
      world->hooks.reportResult = [this](BattleResult result) {
        results.push_back(result);
        covered = true;
      };
      world->hooks.rewardedAdReady = [this] { return adReady; };
      world->hooks.popupOpen = [this] { return covered; };
      world->SetEconomy(std::make_unique<CountingEconomy>(economyStarts));
    });
    engine::SceneManager::LoadSceneNow("barebattle");
    Frames(1, kFrame);
    EXPECT_NE(World::Instance(), nullptr);
    return *World::Instance();
  }

  std::vector<BattleResult> results;
  std::vector<double> economyStarts;
  bool adReady = false;
  bool covered = false;
};

TEST_F(BareWorldTest, LaysOutItsSetUpAndReportsTheResultOnceThroughItsHook) {
  struct Case {
    const char* name;
    bool enemyLeft;
    bool adReady;
    BattleResult result;
  };
  const Case cases[] = {
      {"nothing left to beat", false, false, BattleResult::Won},
      {"leader fallen, advertisement ready", true, true, BattleResult::LostRevivable},
      {"leader fallen, no advertisement", true, false, BattleResult::Lost},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    results.clear();
    economyStarts.clear();
    // Left over from the case before, the flag would cover the new battle from its start and no
    // result would come.
    covered = false;
    adReady = c.adReady;
    SetField(1, 10);
    BattleSetup setup;
    setup.fieldPieces = {kPiece};
    setup.totalPieces = 1;
    setup.deck = {ResourceId::HumanLeader};
    World& world = StartBare(setup);
    EXPECT_EQ(world.FinalCursorPosition(), BattleCore::kFirstChunkRow + 10);
    ASSERT_NE(world.Location().GetLeader(), nullptr);
    EXPECT_EQ(world.Location().GetLeader()->resourceId, ResourceId::HumanLeader);
    EXPECT_EQ(economyStarts, (std::vector<double>{BattleCore::kMaxMana}));
    if (c.enemyLeft) {
      FarEnemy(world);
      RunFor(1.2f, kFrame);
      EXPECT_TRUE(results.empty());
      KillLeader(world);
    }
    RunFor(1.2f, kFrame);
    EXPECT_EQ(results, (std::vector<BattleResult>{c.result}));
  }
}

TEST_F(WorldTest, EnemyProgressWithNoEnemiesIsComplete) {
  World& world = StartBattle();
  EXPECT_EQ(world.EnemyProgress(), 1);
}

TEST_F(WorldTest, EffectsAreCreatedUnderTheWorldAndGoneAfterThreeSeconds) {
  World& world = StartBattle();
  FarEnemy(world);
  // The returned handle may be kept longer than the effect's node lives, so its setters have to
  // cope with a node that is gone.
  auto effect = world.Fx("meteor", engine::Vec3{1, 2, 3});
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->GetPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_NE(world.node()->Find("Effect"), nullptr);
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
  UnitData& target = world.Location().Spawn({0, 3}, ResourceId::Goblin, 1, kEnemyTeam, BattleCore::kEnemyFacing);
  UnitData* leader = world.Location().GetLeader();
  ASSERT_TRUE(SpellActions::MeteorFall(world.Location(), ResourceId::MeteorFall, 1, {0, 3}));
  WorldEvent shot;
  shot.actor = leader;
  shot.target = &target;
  shot.location = &world.Location();
  shot.stats.Set(StatId::Damage, 1);
  world.Core().SendBullet(shot, BulletType::Arrow);
  RunFor(0.2f, kFrame);

  int resolved = 0;
  world.Core().Delay(0.5f).Then([&resolved] { ++resolved; });
  world.Core().Tween([&resolved](float) { ++resolved; }, 1).Then([&resolved] { ++resolved; });
  // The count is read after both are set going, since the tween may call its step at once. Then 4
  // s pass, well beyond the 0.5 s delay and the 1 s tween, without another call.
  const int beforeLeaving = resolved;
  engine::SceneManager::LoadSceneNow(kOtherScene);
  Frames(1, kFrame);
  EXPECT_EQ(World::Instance(), nullptr);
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
  const Int2 cell = GridSpace::WorldToCell(free->transform.localPosition);
  // The spot is looked for four rows ahead of the leader and for a peasant, so the test asks the
  // location the same question and compares cells.
  EXPECT_EQ(cell, world.Location().FindFreePositionNearPoint(leader->position + Int2{0, 4}, ResourceId::Peasant));
}

TEST_F(WorldTest, HealthChangesProjectilesAndTheHudGoThroughTheSceneHooks) {
  World& world = StartBattle();
  UnitData& enemy = FarEnemy(world);
  std::vector<std::pair<std::string, Int2>> numbers;
  world.hooks.showFloatingNumber = [&numbers](const FloatingNumber& n, Int2 cell) { numbers.push_back({n.text, cell}); };
  int shots = 0;
  world.hooks.sendBullet = [&shots](const WorldEvent&, BulletType type) { shots += type == BulletType::Fireball; };
  int hudRefreshes = 0;
  world.hooks.refreshHud = [&hudRefreshes] { ++hudRefreshes; };

  world.HealthChanged(enemy, -6);
  EXPECT_EQ(numbers, (std::vector<std::pair<std::string, Int2>>{{"6", Int2{0, 120}}}));
  WorldEvent shot;
  shot.target = &enemy;
  world.Core().SendBullet(shot, BulletType::Fireball);
  EXPECT_EQ(shots, 1);

  Frames(10, kFrame);
  EXPECT_EQ(hudRefreshes, 10);
  PopupManager::Instance()->OpenPopup(PausePopup::kName);
  Frames(10, kFrame);
  EXPECT_EQ(hudRefreshes, 10) << "the HUD is left alone while a popup is open";
  // Revive refreshes the HUD itself, without waiting for a frame and although the popup is still
  // open, so the count goes from 10 to 11.
  world.Revive();
  EXPECT_EQ(hudRefreshes, 11);
}

}  // namespace
}  // namespace drumfield::testing
