/*
 * Checks path finding on small hand-built boards, from the distance and direction helpers, the
 * packed neighbour shuffle and the rule for improving a cell up to whole searches. The fixture
 * lays out a fresh grid inside a battle, and each test then places units and obstacles before it
 * asks for a path. DoFindPath is called without setting a quota, while FindPath spends the one
 * given by SetQuote. A path leaves out the start cell, and a failed search gives an empty list,
 * not null.
 */
#include "src/battle/path_finder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "src/battle/neighbour_order.h"
#include "src/battle/simulation_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;

// Distance is the larger of the two axis differences, so a diagonal step counts as one: from (0,
// 0) to (3, -5) it is 5. Direction is the sign of each axis difference, here (1, -1), and (0, 0)
// for equal cells.
TEST(PathFinderMetrics, DistanceAndDirection) {
  struct Case {
    Int2 a, b;
    int distance;
    Int2 direction;
  };
  const Case cases[] = {
      {{0, 0}, {3, -5}, 5, {1, -1}},
      {{2, 2}, {2, -7}, 9, {0, -1}},
      {{0, 0}, {5, 9}, 9, {1, 1}},
      {{1, 1}, {1, 1}, 0, {0, 0}},
      {{-4, 3}, {-8, 3}, 4, {-1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathFinder::Distance(c.a, c.b), c.distance);
    EXPECT_EQ(PathFinder::Direction(c.a, c.b), c.direction);
  }
}

// The search shuffles its packed order with a table; every draw must give
// the order the list's swap-by-swap shuffle gives, or shuffled battles would
// walk other paths than before.
TEST(NeighbourOrderTest, PackedShuffleMatchesTheListShuffleForEveryDraw) {
  engine::Random::Seed(77);
  std::array<Int2, 8> list = GridSpace::kDirections;
  NeighbourOrder packed(list);
  // Draws at the edges of the range as well as random ones.
  std::vector<uint64_t> draws = {0, 1, ~uint64_t{0}, uint64_t{1} << 63, (uint64_t{1} << 63) - 1};
  for (int i = 0; i < 20000; ++i) draws.push_back(engine::Random::NextBits());
  for (const uint64_t draw : draws) {
    // Neither order is reset between draws, so each shuffle starts from the result of the one
    // before. A single wrong draw would spoil those after it, which is why the comparison below
    // stops at the first mismatch.
    NeighbourOrder::ShuffleList(list, draw);
    packed.Shuffle(draw);
    std::array<Int2, 8> written{};
    packed.WriteTo(written);
    ASSERT_EQ(written, list) << "draw " << draw;
  }
  // Every direction keeps one place.
  for (size_t d = 0; d < 8; ++d) EXPECT_EQ(__builtin_popcount(packed.PlacesOf(1u << d)), 1);
  // With one place per direction, all eight bits set means that no two directions share a place.
  EXPECT_EQ(packed.PlacesOf(0xff), 0xffu);
  // A round trip: the bit of direction 3 gives its place, and At turns that place back into a
  // direction index. __builtin_ctz is undefined for 0, so it relies on the single bit checked
  // above.
  EXPECT_EQ(GridSpace::kDirections[packed.At(static_cast<size_t>(__builtin_ctz(packed.PlacesOf(1u << 3))))],
            GridSpace::kDirections[3]);
}

TEST(PathFinderMetrics, RelaxationNeedsNoMoreStepsAndALowerCost) {
  PathFinder::PathCell from, to;
  from.ap = 3;
  from.seq = 2;
  EXPECT_TRUE(PathFinder::ComparePathCell(from, nullptr));
  to.ap = 4;
  to.seq = 2;
  EXPECT_TRUE(PathFinder::ComparePathCell(from, &to));
  to.seq = 1;
  EXPECT_FALSE(PathFinder::ComparePathCell(from, &to));
  to.seq = 5;
  to.ap = 3;
  EXPECT_FALSE(PathFinder::ComparePathCell(from, &to));
}

class PathFinderTest : public SimulationTest {
 protected:
  void SetUp() override {
    // The base set-up lays out a longer grid, so Initialize must come after it to take effect.
    // With withViews off the host hands out null views, so ViewOf must not be used in these tests.
    SimulationTest::SetUp();
    host.withViews = false;
    finder.Initialize(-4, -20, 9, 40);
  }
  UnitData& Walker(Int2 at) { return Place(ResourceId::Peasant, at, kPlayerTeam); }

  PathFinder& finder = location.pathFinder;
};

TEST_F(PathFinderTest, AdjacentCellIsAOneCellPath) {
  UnitData& unit = Walker({0, 0});
  for (Int2 next : {Int2{0, 1}, Int2{1, 1}, Int2{-1, 0}}) {
    auto path = finder.DoFindPath(unit, next, false);
    ASSERT_EQ(path->size(), 1u);
    EXPECT_EQ(path->front(), next);
  }
}

TEST_F(PathFinderTest, WalkingPathEndsAtTheTargetAndStepsOneCellAtATime) {
  UnitData& unit = Walker({0, 0});
  auto path = finder.DoFindPath(unit, {3, 12}, false);
  ASSERT_FALSE(path->empty());
  EXPECT_EQ(path->back(), (Int2{3, 12}));
  EXPECT_EQ(std::count(path->begin(), path->end(), Int2{0, 0}), 0);
  Int2 at = unit.position;
  for (Int2 cell : *path) {
    EXPECT_EQ(PathFinder::Distance(at, cell), 1);
    at = cell;
  }
}

TEST_F(PathFinderTest, AttackSearchStopsWithinRange) {
  UnitData& archer = Place(ResourceId::Archer, {0, 0}, kPlayerTeam);
  ASSERT_EQ(archer.GetStat(StatId::Range), 3);
  const Int2 target{0, 15};
  auto path = finder.DoFindPath(archer, target, true);
  ASSERT_FALSE(path->empty());
  EXPECT_EQ(PathFinder::Distance(path->back(), target), 3);
  // Every cell before the last is still out of range, so the search ends at the first cell from
  // which the target can be hit. Writing i + 1 < size() avoids the wrap-around of size() - 1 on an
  // empty list.
  for (size_t i = 0; i + 1 < path->size(); ++i) EXPECT_GT(PathFinder::Distance((*path)[i], target), 3);
}

TEST_F(PathFinderTest, AttackSearchNeverTestsTheStartCell) {
  UnitData& archer = Place(ResourceId::Archer, {0, 0}, kPlayerTeam);
  auto path = finder.DoFindPath(archer, {0, 2}, true);
  // The archer already stands 2 cells away with a range of 3, yet gets a one-cell path. A caller
  // that wants it to stay put must check the range before searching.
  ASSERT_EQ(path->size(), 1u);
  EXPECT_LE(PathFinder::Distance(path->front(), {0, 2}), 3);
}

TEST_F(PathFinderTest, ObstaclesAreAvoidedButAnObstacleTargetIsReached) {
  // Leaves (4, 5) as the only gap in row 5. A step changes the row by at most one, so a path from
  // row 0 to row 10 has to pass through it.
  for (int x = -4; x <= 3; ++x) host.SetObstacle({x, 5});
  host.SetObstacle({0, 10});
  UnitData& unit = Walker({0, 0});
  auto path = finder.DoFindPath(unit, {0, 10}, false);
  ASSERT_FALSE(path->empty());
  EXPECT_EQ(path->back(), (Int2{0, 10}));
  for (Int2 cell : *path) {
    EXPECT_TRUE(cell == Int2(0, 10) || !host.IsObstacle(cell)) << cell.x << "," << cell.y;
  }
  EXPECT_NE(std::find(path->begin(), path->end(), Int2{4, 5}), path->end());
}

TEST_F(PathFinderTest, WalledOffTargetGivesAnEmptyPath) {
  for (int x = -4; x <= 4; ++x) host.SetObstacle({x, 5});
  UnitData& unit = Walker({0, 0});
  EXPECT_TRUE(finder.DoFindPath(unit, {0, 10}, false)->empty());
  EXPECT_TRUE(finder.DoFindPath(unit, {0, 100}, false)->empty());
}

TEST_F(PathFinderTest, BudgetAllowsOneSearchPerFrame) {
  UnitData& unit = Walker({0, 0});
  finder.SetQuote(1);
  EXPECT_FALSE(finder.FindPath(unit, {0, 5}, false)->empty());
  auto refused = finder.FindPath(unit, {0, 6}, false);
  EXPECT_TRUE(refused->empty());
  // A refused request still records its target, but that must not count as an answer: the same
  // request after the quota is renewed has to run a real search.
  EXPECT_EQ(finder.threads[unit.id].target, (Int2{0, 6}));
  EXPECT_NE(refused, finder.threads[unit.id].path);
  finder.SetQuote(1);
  EXPECT_FALSE(finder.FindPath(unit, {0, 6}, false)->empty());
}

TEST_F(PathFinderTest, EverySearchRefillsTheUnitsOwnList) {
  UnitData& unit = Walker({0, 0});
  auto first = finder.DoFindPath(unit, {0, 4}, false);
  auto second = finder.DoFindPath(unit, {2, 2}, false);
  // Compares the list pointers, not their contents. The second search overwrote the first result,
  // so a caller that needs the old path must copy it.
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->back(), (Int2{2, 2}));
}

TEST_F(PathFinderTest, CostCutOffBoundsTheReach) {
  // Past about 150 cost the wave stops spreading: a target 180 rows away is not found.
  finder.Initialize(-4, -20, 9, 205);
  // From row -5, row 180 is at least 185 steps away and row 120 at least 125. The grid reaches row
  // 205, so its edge is not what stops the longer search.
  UnitData& unit = Walker({0, -5});
  EXPECT_TRUE(finder.DoFindPath(unit, {0, 180}, false)->empty());
  EXPECT_FALSE(finder.DoFindPath(unit, {0, 120}, false)->empty());
}

}  // namespace
}  // namespace drumfield::testing
