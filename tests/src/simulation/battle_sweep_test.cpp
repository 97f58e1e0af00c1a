// Battles that keep going: with nobody playing, the enemy still comes and
// every battle of both worlds ends; with one Peasant dragged in, no battle
// of the first cell freezes with enemies left.
#include "src/simulation/battle_sweep.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "src/battle/location_data.h"
#include "src/battle/unit_data.h"
#include "src/campaign/world_data.h"
#include "src/framework/modules/asset_db.h"
#include "src/scenes/battle_templates.h"
#include "src/simulation/battle_bot.h"
#include "src/simulation/campaign_journey.h"
#include "src/simulation/campaign_path.h"
#include "src/battle_view/field_pieces.h"
#include "src/simulation/simulation_fixture.h"
#include "support/engine_fixture.h"

namespace drumfield {
namespace {

using engine::Int2;

// A battle nobody plays is over by then: the enemy has come to the leader.
constexpr float kIdleBattleLimit = 180;
// A frozen field longer than this is a battle that stands still.
constexpr float kLongestStillAllowed = 20;
// Seeds 1 to 10 for each of the two decks, so 20 battles a cell.
constexpr int kIdleSeedsPerCell = 10;
constexpr int kPeasantSeeds = 500;
constexpr float kPeasantDragAt = 3;

TEST(StillnessWatchTest, MeasuresTheLongestStretchWithoutAWalkOrABlow) {
  SimulatedBattle battle(testing::CellOf({{ResourceId::Goblin, 1, 1}}), SimulatedDecks::NewProfile(), 1);
  // The goblin's state is set by hand and the battle is never stepped, so the watch sees exactly
  // the states given here.
  UnitData* goblin = nullptr;
  for (UnitData* unit : battle.Location().units)
    if (unit->teamID == kEnemyTeam) goblin = unit;
  ASSERT_NE(goblin, nullptr);
  StillnessWatch watch;
  struct Frame {
    float seconds;
    UnitState goblinState;
  };
  // Still from 1 to 4 (3 s), walking, still from 5 to 6, fighting.
  for (Frame frame : {Frame{1, UnitState::Idle}, Frame{4, UnitState::Idle}, Frame{4.5f, UnitState::Move},
                      Frame{5, UnitState::Idle}, Frame{6, UnitState::Idle}, Frame{7, UnitState::Attack}}) {
    // A stretch runs between the first and last still frame: 4 - 1 = 3 and 6 - 5 = 1. The walking
    // frame at 4.5 ends the first stretch without lengthening it, so the longest is 3 and not 3.5.
    goblin->state = frame.goblinState;
    watch.Observe(battle.Location(), frame.seconds);
  }
  EXPECT_FLOAT_EQ(watch.Longest(), 3);
}

// Gives each battle test a fresh AssetDB holding the battle templates. They are registered after
// the reset, since a reset takes the AssetDB back to its starting state, and a second reset on the
// way out keeps them from the tests that follow.
class BattleSweepTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AssetDB::ResetStateForTests();
    RegisterBattleTemplates();
  }
  void TearDown() override {
    AssetDB::ResetStateForTests();
    EngineTest::TearDown();
  }

  // Labels a battle so that a failure can be played again, such as "IceWorld 2,0 progression seed
  // 4".
  static std::string Name(WorldId world, const WorldCellData& cell, const char* deck, uint64_t seed) {
    const Int2 grid = cell.GridPosition();
    return EnumName(world) + " " + std::to_string(grid.x) + "," + std::to_string(grid.y) + " " + deck + " seed " +
           std::to_string(seed);
  }

  FieldPieces pieces_;
};

TEST_F(BattleSweepTest, WithNobodyPlayingEveryBattleOfBothWorldsEndsInTime) {
  BattleSweep sweep(kIdleBattleLimit);
  const WorldId ids[] = {WorldId::Grimwald, WorldId::IceWorld};
  std::vector<WorldData> worlds;
  for (WorldId id : ids) {
    std::optional<WorldData> world = WorldData::Load(id);
    ASSERT_TRUE(world.has_value());
    worlds.push_back(std::move(*world));
  }
  // Both vectors are filled before the legs take addresses. The legs point at their elements, and
  // a later push_back could move those and leave the pointers dangling.
  std::vector<CampaignPath> paths(worlds.begin(), worlds.end());
  std::vector<CampaignJourney::Leg> legs;
  for (size_t w = 0; w < worlds.size(); ++w) legs.push_back({&worlds[w], &paths[w]});
  const CampaignJourney journey(legs, 1);
  for (size_t w = 0; w < worlds.size(); ++w) {
    const WorldId id = ids[w];
    for (const CampaignPath::Step& step : paths[w].Steps()) {
      const SimulatedCell cell = BattleSweep::CellOf(*step.cell, pieces_);
      const CampaignJourney::Stop* stop = journey.Find(id, step.cell->GridPosition());
      ASSERT_NE(stop, nullptr);
      // Each cell is played with the deck of a new profile and with the one the campaign player
      // holds at that stop; deckNames follows the same order.
      const SimulatedDeck decks[] = {SimulatedDecks::NewProfile(), stop->deck};
      const char* deckNames[] = {"new", "progression"};
      for (size_t d = 0; d < std::size(decks); ++d) {
        for (uint64_t seed = 1; seed <= kIdleSeedsPerCell; ++seed) {
          // The null stands where the other sweep passes its drag, so nothing is played and the
          // battle must end by itself.
          sweep.Play(cell, decks[d], seed, nullptr, Name(id, *step.cell, deckNames[d], seed));
        }
      }
    }
  }
  const SweepFigures& figures = sweep.Figures();
  std::printf("idle sweep: %s\n", figures.Summary().c_str());
  // A single battle still open at the limit fails the sweep, and so does one frozen stretch of
  // more than 20 seconds anywhere in it.
  EXPECT_EQ(figures.unfinished, 0) << figures.Summary();
  EXPECT_LE(figures.longestStill, kLongestStillAllowed) << figures.Summary();
}

TEST_F(BattleSweepTest, OnePeasantInTheFirstBattleNeverLeavesItStandingStill) {
  const std::optional<WorldData> world = WorldData::Load(WorldId::Grimwald);
  ASSERT_TRUE(world.has_value());
  const WorldCellData* first = world->FindBattleCell({0, 0});
  ASSERT_NE(first, nullptr);
  const SimulatedCell cell = BattleSweep::CellOf(*first, pieces_);
  // Here a battle may run to the simulation's own maximum instead of the 180 seconds of the idle
  // sweep.
  BattleSweep sweep(SimulatedBattle::kMaxBattleSeconds);
  for (uint64_t seed = 1; seed <= kPeasantSeeds; ++seed) {
    sweep.Play(cell, SimulatedDecks::NewProfile(), seed, BattleSweep::OneDrag(ResourceId::Peasant, kPeasantDragAt),
               Name(WorldId::Grimwald, *first, "new", seed));
  }
  const SweepFigures& figures = sweep.Figures();
  std::printf("one-Peasant sweep: %s\n", figures.Summary().c_str());
  EXPECT_EQ(figures.unfinished, 0) << figures.Summary();
  EXPECT_LE(figures.longestStill, kLongestStillAllowed) << figures.Summary();
}

}  // namespace
}  // namespace drumfield
