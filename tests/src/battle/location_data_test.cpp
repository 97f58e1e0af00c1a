/*
 * Exercises the state of a battle: which unit stands on which cell, the searches for free cells
 * and targets, the battle front, the waking of enemies, the turn order and the effects of a kill.
 * Units enter through the fixture's Place or through Spawn, which fill the cell index, the id
 * index and the counters together. RecalculateBattleFront derives the front from where units stand
 * and wakes enemies near it, while UpdateTime moves units on and wakes sleepers when the field
 * stays quiet. UpdateThinkables gives one unit from the thinkables list its turn, so tests of
 * waking look for the enemy in that list.
 */
#include "src/battle/location_data.h"

#include <gtest/gtest.h>

#include "src/economy/statistics.h"
#include "src/battle/simulation_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;

using LocationDataTest = SimulationTest;

TEST_F(LocationDataTest, SpawningRegistersIndexesAndCountsEnemies) {
  UnitData& enemy = Place(ResourceId::Goblin, {1, 10}, kEnemyTeam);
  UnitData& friendUnit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  // Both teams draw ids from one sequence that starts at 1, in the order of spawning.
  EXPECT_EQ(enemy.id, 1);
  EXPECT_EQ(friendUnit.id, 2);
  EXPECT_EQ(location.enemies, 1);
  EXPECT_EQ(location.Find(1), &enemy);
  EXPECT_TRUE(location.GetObjects({1, 10})->contains(&enemy));
  EXPECT_TRUE(location.IsOccupied({1, 10}));
  // Only the player's units think from the start.
  EXPECT_EQ(location.thinkables, (std::vector<UnitData*>{&friendUnit}));
}

// A cell has three states here: no set before the first visit, a set with units in it, and an
// empty set once they have left. Code that reads GetObjects must therefore handle both null and
// empty.
TEST_F(LocationDataTest, CellsFirstSteppedOnAfterTheIndexIsBuiltTrackTheirObjects) {
  UnitData& scout = Place(ResourceId::Goblin, {1, 10}, kEnemyTeam);
  const Int2 fresh{3, 40};
  EXPECT_EQ(location.GetObjects(fresh), nullptr) << "a cell nobody stood on has no set";
  EXPECT_FALSE(location.IsOccupied(fresh));

  // The old and the new cell are both passed in, so the caller must name the cell the unit is
  // really registered on.
  location.MoveReferences(scout, scout.position, fresh);
  ASSERT_NE(location.GetObjects(fresh), nullptr);
  EXPECT_TRUE(location.GetObjects(fresh)->contains(&scout));
  EXPECT_TRUE(location.IsOccupied(fresh));
  EXPECT_FALSE(location.IsOccupied({1, 10}));

  location.MoveReferences(scout, fresh, {1, 10});
  EXPECT_TRUE(location.GetObjects(fresh)->empty());
  EXPECT_FALSE(location.IsOccupied(fresh));
  EXPECT_TRUE(location.IsOccupied({1, 10}));

  // Cells outside the index hold nothing, and stepping there is no error.
  const Int2 outside{LocationData::kIndexMaxX + 1, 10};
  location.MoveReferences(scout, {1, 10}, outside);
  EXPECT_EQ(location.GetObjects(outside), nullptr);
  EXPECT_FALSE(location.IsOccupied(outside));
  // Leaving for a cell outside the index must still free the old cell.
  EXPECT_FALSE(location.IsOccupied({1, 10}));
}

// The limits are inclusive: column 4 and rows -30 and 150 belong to the field, while column 5 and
// rows -31 and 151 do not.
TEST_F(LocationDataTest, BoundsOfThePlayableField) {
  EXPECT_TRUE(location.IsInBounds({4, 150}));
  EXPECT_TRUE(location.IsInBounds({-4, -30}));
  EXPECT_FALSE(location.IsInBounds({5, 0}));
  EXPECT_FALSE(location.IsInBounds({0, -31}));
  EXPECT_FALSE(location.IsInBounds({0, 151}));
  EXPECT_EQ(location.GetObjects({21, 0}), nullptr);
}

// Covers both overloads: one asks by resource id, for a unit yet to be placed, the other by a unit
// already on the field. Obstacles block both.
TEST_F(LocationDataTest, WalkabilityForPlacingAndForStepping) {
  host.SetObstacle({2, 3});
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  EXPECT_FALSE(location.IsWalkableFor(Int2{2, 3}, ResourceId::Peasant));
  EXPECT_FALSE(location.IsWalkableFor(Int2{2, 3}, unit));
  EXPECT_FALSE(location.IsWalkableFor(Int2{0, 0}, ResourceId::Peasant)) << "occupied";
  EXPECT_TRUE(location.IsWalkableFor(Int2{1, 0}, unit));
  EXPECT_FALSE(location.IsWalkableFor(Int2{5, 0}, unit)) << "beside the field";
}

TEST_F(LocationDataTest, FreeCellNearAPointInSearchOrder) {
  Place(ResourceId::Peasant, {0, 10}, kEnemyTeam);
  // The point itself is taken, so the search tries its own row first, one cell to the right and
  // then one to the left.
  EXPECT_EQ(location.FindFreePositionNearPoint({0, 10}, ResourceId::Peasant), (Int2{1, 10}));
  Place(ResourceId::Peasant, {1, 10}, kEnemyTeam);
  EXPECT_EQ(location.FindFreePositionNearPoint({0, 10}, ResourceId::Peasant), (Int2{-1, 10}));
  // Rows ahead of the point come before rows behind it.
  for (int x = -3; x <= 3; ++x) Place(ResourceId::Peasant, {x, 10}, kEnemyTeam);
  // With columns -3 to 3 of row 10 full, the search goes one row ahead and begins again at the
  // point's own column.
  EXPECT_EQ(location.FindFreePositionNearPoint({0, 10}, ResourceId::Peasant), (Int2{0, 11}));
}

TEST_F(LocationDataTest, FreeCellSearchFallsBackToThePointItself) {
  // Fills the block of 9 rows by 7 columns around the point. Row 15 is still free, so the result
  // shows that the search looks no further than this block.
  for (int y = 6; y <= 14; ++y)
    for (int x = -3; x <= 3; ++x) Place(ResourceId::Peasant, {x, y}, kEnemyTeam);
  // The returned cell is occupied, so a caller cannot take the result as proof of a free cell.
  EXPECT_EQ(location.FindFreePositionNearPoint({0, 10}, ResourceId::Peasant), (Int2{0, 10}));
}

// The scan starts at the unit's column and runs right to the edge, then goes left. With 0 to 4
// taken it gives -1, and with all nine columns taken it gives an inactive result.
TEST_F(LocationDataTest, FreeCellOnARowGoesRightFirstThenLeft) {
  UnitData& unit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  EXPECT_FALSE(location.FindFreePositionOnHorizontalLine(unit, 0).active) << "its own row";
  host.SetObstacle({0, 4});
  TargetData free = location.FindFreePositionOnHorizontalLine(unit, 4);
  EXPECT_TRUE(free.active);
  EXPECT_EQ(free.position, (Int2{0, 4})) << "obstacles are not considered";
  // The result names a cell to walk to, not a unit, so there is no target even though it is
  // active.
  EXPECT_EQ(free.target, nullptr);
  for (int x = 0; x <= 4; ++x) Place(ResourceId::Peasant, {x, 4}, kEnemyTeam);
  EXPECT_EQ(location.FindFreePositionOnHorizontalLine(unit, 4).position, (Int2{-1, 4}));
  for (int x = -4; x <= -1; ++x) Place(ResourceId::Peasant, {x, 4}, kEnemyTeam);
  EXPECT_FALSE(location.FindFreePositionOnHorizontalLine(unit, 4).active);
}

TEST_F(LocationDataTest, TargetIsTheNearestOtherTeamObjectAndTiesGoToTheEarlier) {
  UnitData& me = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  // Nearer than either goblin, but on the same team, so it must be passed over.
  Place(ResourceId::Peasant, {1, 1}, kPlayerTeam);
  UnitData& first = Place(ResourceId::Goblin, {3, 2}, kEnemyTeam);
  // Counted along the longer axis, (3, 2) and (-3, 3) are both 3 cells away, so the one placed
  // first wins; the last goblin is 7 away.
  Place(ResourceId::Goblin, {-3, 3}, kEnemyTeam);
  Place(ResourceId::Goblin, {0, 7}, kEnemyTeam);
  TargetData target = location.GetTargetForMe(me);
  ASSERT_TRUE(target.active);
  EXPECT_EQ(target.target, &first);
  EXPECT_EQ(target.position, (Int2{3, 2}));
  // One step on each axis toward the target, not the full offset of (3, 2).
  EXPECT_EQ(target.direction, (Int2{1, 1}));
  EXPECT_TRUE(location.CanAttack(target.position, me) == false);
}

// The absence of a target is told by the active flag, so callers must test it before they use the
// other fields.
TEST_F(LocationDataTest, NoOtherTeamGivesNoTarget) {
  UnitData& me = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  EXPECT_FALSE(location.GetTargetForMe(me).active);
}

TEST_F(LocationDataTest, ClosestAndLeader) {
  UnitData& leader = Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  UnitData& near = Place(ResourceId::Goblin, {0, 8}, kEnemyTeam);
  Place(ResourceId::Goblin, {0, 12}, kEnemyTeam);
  EXPECT_EQ(location.GetLeader(), &leader);
  // From row 5 the goblin at row 8 is 3 away and the one at row 12 is 7 away. The filter decides
  // who counts at all, and if it refuses everyone the answer is null.
  EXPECT_EQ(location.GetClosest({0, 5}, [](const UnitData& u) { return u.teamID == kEnemyTeam; }), &near);
  EXPECT_EQ(location.GetClosest({0, 5}, [](const UnitData&) { return false; }), nullptr);
}

TEST_F(LocationDataTest, BattleFrontFollowsTheRearmostFriend) {
  struct Case {
    std::vector<int> friendRows;
    int front;
  };
  // The smallest row among the friends wins, as with 12 and 8 giving 8, but the front does not
  // fall below 0 here. The leader at row -5 is left out, or it would hold the front back in every
  // case.
  const Case cases[] = {{{}, 0}, {{8}, 8}, {{-2}, 0}, {{12, 8}, 8}, {{1}, 1}, {{0}, 0}};
  for (const Case& c : cases) {
    // A new host and battle for each case keep the units of one case from counting in the next.
    RecordingHost caseHost;
    LocationData battle(caseHost);
    battle.Restore();
    battle.Spawn({0, -5}, ResourceId::HumanLeader, 1, kPlayerTeam, {0, 1});
    int x = 0;
    for (int row : c.friendRows) battle.Spawn({x++, row}, ResourceId::Peasant, 1, kPlayerTeam, {0, 1});
    battle.RecalculateBattleFront();
    EXPECT_EQ(battle.battleFront, c.front) << "rows " << c.friendRows.size();
  }
}

TEST_F(LocationDataTest, TheFirstLeaderOfEitherTeamSetsTheFront) {
  Place(ResourceId::OrcRider, {0, 20}, kEnemyTeam);
  Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  location.RecalculateBattleFront();
  // The front is 5 rows ahead of the leader's row: 20 + 5 = 25. The player's leader at row -5
  // would have given 0, so the order of placing decides.
  EXPECT_EQ(location.battleFront, 25);
}

// The enemy stands at row 15. With the front at 5 it is 10 rows off and sleeps on; with the front
// at 6 it is 9 rows off and wakes.
TEST_F(LocationDataTest, EnemiesWakeWhenTheFrontComesNear) {
  Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  UnitData& enemy = Place(ResourceId::Goblin, {2, 15}, kEnemyTeam);
  UnitData& scout = Place(ResourceId::Peasant, {0, 5}, kPlayerTeam);
  location.RecalculateBattleFront();
  EXPECT_EQ(location.battleFront, 5);
  EXPECT_EQ(std::count(location.thinkables.begin(), location.thinkables.end(), &enemy), 0);
  // The move is made by hand in two parts, the cell index and the unit's own position, and the two
  // must agree.
  location.MoveReferences(scout, scout.position, {0, 6});
  scout.position = {0, 6};
  location.RecalculateBattleFront();
  EXPECT_EQ(location.battleFront, 6);
  // A woken unit joins at the end of the list, behind those already taking turns.
  EXPECT_EQ(location.thinkables.back(), &enemy);
  location.RecalculateBattleFront();
  EXPECT_EQ(std::count(location.thinkables.begin(), location.thinkables.end(), &enemy), 1) << "added once";
}

bool Awake(const LocationData& battle, const UnitData& unit) {
  // Exactly one entry is required, so a unit added twice would not pass as awake.
  return std::count(battle.thinkables.begin(), battle.thinkables.end(), &unit) == 1;
}

// Far enemies wait for the front, but not for ever: a field on which nothing
// walks or fights sends the nearest sleeping attacker, and those around it,
// toward the player.
TEST_F(LocationDataTest, AFieldThatStandsStillWakesTheNearestSleepingEnemies) {
  Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  UnitData& nearest = Place(ResourceId::Goblin, {2, 20}, kEnemyTeam);
  UnitData& beside = Place(ResourceId::Goblin, {-3, 27}, kEnemyTeam);
  UnitData& far = Place(ResourceId::Goblin, {1, 40}, kEnemyTeam);
  // The front comes out at 0, too far from the nearest goblin at row 20 to wake it, so anything
  // that wakes later does so through waiting.
  location.RecalculateBattleFront();
  ASSERT_FALSE(Awake(location, nearest));

  const float step = LocationData::kEnemyPatience / 4;
  // Three quarters of the patience pass here; the fourth step brings the quiet time up to the full
  // patience, which is enough.
  for (int i = 0; i < 3; ++i) location.UpdateTime(step);
  EXPECT_FALSE(Awake(location, nearest)) << "still within the enemy's patience";
  location.UpdateTime(step);
  EXPECT_TRUE(Awake(location, nearest));
  // This goblin is 7 rows from the nearest one and wakes with it, while the one 20 rows away does
  // not.
  EXPECT_TRUE(Awake(location, beside)) << "within the wake-up's reach of the nearest";
  EXPECT_FALSE(Awake(location, far));
}

TEST_F(LocationDataTest, AFieldWhereSomethingStirsKeepsFarEnemiesAsleep) {
  Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  UnitData& enemy = Place(ResourceId::Goblin, {2, 20}, kEnemyTeam);
  UnitData& walker = Place(ResourceId::Peasant, {0, -3}, kPlayerTeam);
  location.RecalculateBattleFront();
  // A long walk toward the enemy, one cell a step.
  walker.path = std::make_shared<PathList>();
  for (int row = -2; row < 8; ++row) walker.path->push_back({0, row});
  walker.state = UnitState::Move;
  // Nine times the patience passes in all, but the walker takes a step in each update, so the
  // quiet time never adds up.
  for (int i = 0; i < 10; ++i) location.UpdateTime(LocationData::kEnemyPatience * 0.9f);
  // Ten cells for ten updates, from row -2 to row 7. That is still 13 rows short of the enemy, too
  // far for the front to wake it either.
  EXPECT_EQ(walker.position, (Int2{0, 7}));
  EXPECT_FALSE(Awake(location, enemy));
}

class RoundRobinTest : public SimulationTest {
 protected:
  std::vector<UnitData*> Three() {
    std::vector<UnitData*> units;
    for (int x = 0; x < 3; ++x) units.push_back(&Place(ResourceId::Peasant, {x * 2, 0}, kPlayerTeam));
    return units;
  }
};

TEST_F(RoundRobinTest, EmptyListDoesNothing) {
  // There is no first unit to fall back on, so the call must return without picking one.
  location.UpdateThinkables();
  EXPECT_TRUE(location.thinkables.empty());
}

TEST_F(RoundRobinTest, TurnsGoInOrderAndAKilledUnitsTurnPassesToTheFirst) {
  std::vector<UnitData*> units = Three();
  // Each has an enemy in reach, so each turn starts an attack.
  for (int x = 0; x < 3; ++x) Place(ResourceId::Goblin, {x * 2, 1}, kEnemyTeam);
  // Runs one turn and returns the index of the unit whose state changed, or -1 if none did.
  // Resetting that unit to Idle lets its next turn show up as a change again.
  auto turn = [&] {
    std::vector<UnitState> before;
    for (UnitData* unit : units) before.push_back(unit->state);
    location.UpdateThinkables();
    for (size_t i = 0; i < units.size(); ++i) {
      if (units[i]->state != before[i]) {
        units[i]->state = UnitState::Idle;  // ready for its next turn
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  EXPECT_EQ(turn(), 0);
  EXPECT_EQ(turn(), 1);
  EXPECT_EQ(turn(), 2);
  EXPECT_EQ(turn(), 0);
  EXPECT_EQ(turn(), 1);
  // Unit 1 had the last turn, so unit 2 would be next. Once unit 1 is gone its place is looked up
  // as -1, and the next place is -1 + 1 = 0, the first unit. The list now holds units 0 and 2, so
  // unit 2 follows.
  location.Kill(*units[1]);
  EXPECT_EQ(turn(), 0) << "the killed unit's place reads as -1";
  EXPECT_EQ(turn(), 2);
}

TEST_F(LocationDataTest, KillRemovesCountsAndPays) {
  UnitData& enemy = Place(ResourceId::Goblin, {1, 10}, kEnemyTeam);
  UnitData& friendUnit = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  // The reward is the product of the two maximum stats, so wounds or other patches to the enemy do
  // not change it.
  const double points = enemy.GetMaxStat(StatId::Attack) * enemy.GetMaxStat(StatId::Defense);
  ASSERT_GT(points, 0);
  location.Kill(enemy);
  EXPECT_EQ(location.enemiesKilled, 1);
  EXPECT_EQ(Statistics::Get(StatisticsType::EnemyKill), 1);
  ASSERT_EQ(economy.kills.size(), 1u);
  EXPECT_EQ(economy.kills[0].unit, &enemy);
  EXPECT_EQ(economy.kills[0].reward, (HashTable<ResourceId, double>{{ResourceId::BattlePoints, points}}));
  EXPECT_FALSE(location.IsOccupied({1, 10}));
  EXPECT_TRUE(location.GetObjects({1, 10})->empty());
  // Death takes the unit off its cell, but an id held elsewhere can still be resolved.
  EXPECT_EQ(location.Find(enemy.id), &enemy) << "stays in the id index";
  // A second blow on the same dead unit counts and pays nothing more.
  location.Kill(enemy);
  EXPECT_EQ(location.enemiesKilled, 1);
  EXPECT_EQ(Statistics::Get(StatisticsType::EnemyKill), 1);
  EXPECT_EQ(economy.kills.size(), 1u);

  location.Kill(friendUnit);
  EXPECT_EQ(Statistics::Get(StatisticsType::FriendKill), 1);
  EXPECT_EQ(economy.kills.size(), 1u) << "the player's own units are worth nothing";
  EXPECT_TRUE(location.thinkables.empty());
}

// Kill ignores the player's leader: it stays in the unit list, keeps its turns and its cell, and
// no loss is counted.
TEST_F(LocationDataTest, KillingThePlayersLeaderChangesNothing) {
  UnitData& leader = Place(ResourceId::HumanLeader, {0, -5}, kPlayerTeam);
  location.RecalculateBattleFront();
  location.Kill(leader);
  EXPECT_EQ(location.units.size(), 1u);
  EXPECT_EQ(location.thinkables.size(), 1u);
  EXPECT_TRUE(location.IsOccupied({0, -5}));
  EXPECT_EQ(Statistics::Get(StatisticsType::FriendKill), 0);
  EXPECT_EQ(location.battleFront, 0);
}

TEST_F(LocationDataTest, UpdateTimeToleratesUnitsDyingDuringTheStep) {
  UnitData& archer = Place(ResourceId::Peasant, {0, 0}, kPlayerTeam);
  UnitData& enemy = Place(ResourceId::Goblin, {0, 1}, kEnemyTeam);
  // The patch is added to the maximum, so 1 - maximum leaves a single point of health and one blow
  // is enough.
  enemy.patched[StatId::Health] = 1 - enemy.GetMaxStat(StatId::Health);
  archer.targetData = location.GetTargetForMe(archer);
  archer.state = UnitState::Attack;
  archer.workLeft = 0.1f;
  // The enemy dies and leaves location.units while that same update is running, so the update must
  // cope with the list shrinking from two units to one.
  location.UpdateTime(0.01f);
  EXPECT_FALSE(enemy.IsAlive());
  EXPECT_EQ(location.units.size(), 1u);
}

}  // namespace
}  // namespace drumfield::testing
