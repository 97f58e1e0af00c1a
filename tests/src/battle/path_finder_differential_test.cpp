// The search expands only cells that changed and draws a neighbour order
// only when an expansion can change something; with the order held fixed it
// must find exactly the path the plain step-by-step search finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "src/battle/path_finder.h"
#include "src/battle/literal_path_finder.h"
#include "src/battle/simulation_fixture.h"

namespace drumfield::testing {
namespace {

using engine::Int2;
using engine::Random;

struct Board {
  int lastRow;
  Int2 start;
  Int2 target;
  bool attack;
  int range;
};

class PathFinderDifferentialTest : public SimulationTest {
 protected:
  // Fills a fresh battle with obstacles and units and returns the searcher.
  UnitData& Populate(LocationData& battle, HeadlessBattleHost& field, const Board& board, double obstacleShare,
                     int units) {
    for (int y = -20; y <= board.lastRow + 5; ++y) {
      for (int x = -4; x <= 4; ++x) {
        if (Int2{x, y} != board.start && Random::Value() < obstacleShare) field.SetObstacle({x, y});
      }
    }
    for (int i = 0; i < units; ++i) {
      const Int2 cell{Random::Range(-4, 5), Random::Range(-20, board.lastRow + 6)};
      if (cell == board.start || field.IsObstacle(cell)) continue;
      battle.Spawn(cell, ResourceId::Peasant, 1, i % 2, {0, 1});
    }
    UnitData& searcher = battle.Spawn(board.start, ResourceId::Peasant, 1, kPlayerTeam, {0, 1});
    searcher.patched[StatId::Range] = board.range - searcher.GetMaxStat(StatId::Range);
    return searcher;
  }
};

TEST_F(PathFinderDifferentialTest, SameResultAsThePlainSearchOnRandomBoards) {
  LiteralPathFinder literal;
  literal.shuffleDirs = false;
  constexpr int kBoards = 400;
  int found = 0;
  int longest = 0;
  for (int b = 0; b < kBoards; ++b) {
    Random::Seed(1000 + b);
    Board board;
    board.lastRow = Random::Range(10, 190);
    board.start = {Random::Range(-4, 5), Random::Range(-20, 10)};
    // Targets anywhere on the grid, including the unwalkable columns beside the field.
    board.target = {Random::Range(-4, 10), Random::Range(-20, board.lastRow + 6)};
    board.attack = Random::Range(0, 2) == 1;
    board.range = Random::Range(1, 6);
    const double obstacleShare = Random::Range(0, 4) * 0.1;
    const int units = Random::Range(0, 60);

    // A different fixed neighbour order on every board.
    std::array<Int2, 8> order = GridSpace::kDirections;
    for (size_t i = order.size() - 1; i > 0; --i) std::swap(order[i], order[Random::Range(0, int(i) + 1)]);
    literal.dirs = order;

    HeadlessBattleHost field;
    LocationData battle(field);
    battle.Restore();
    PathFinder& finder = battle.pathFinder;
    finder.shuffleDirs = false;
    finder.dirs = order;
    UnitData& searcher = Populate(battle, field, board, obstacleShare, units);
    finder.Initialize(-4, -20, 9, board.lastRow + 5);
    literal.Initialize(-4, -20, 9, board.lastRow + 5);

    const std::vector<Int2> expected = literal.DoFindPath(searcher, board.target, board.attack);
    const std::vector<Int2> actual = *finder.DoFindPath(searcher, board.target, board.attack);
    ASSERT_EQ(actual, expected) << "board " << b << " target " << board.target.x << "," << board.target.y
                                << " attack " << board.attack << " range " << board.range;
    EXPECT_EQ(finder.dirs, order) << "the order stays fixed";
    if (!expected.empty()) ++found;
    longest = std::max(longest, static_cast<int>(expected.size()));

    // A second search on the same grid starts from a clean slate.
    const Int2 other{Random::Range(-4, 5), Random::Range(-20, board.lastRow + 6)};
    ASSERT_EQ(*finder.DoFindPath(searcher, other, !board.attack), literal.DoFindPath(searcher, other, !board.attack))
        << "board " << b << " second search";
  }
  // The boards must exercise real searches, not only walled-off ones.
  EXPECT_GT(found, kBoards / 2);
  EXPECT_GT(longest, 60);
}

TEST_F(PathFinderDifferentialTest, ShuffledSearchStillFindsAValidPath) {
  // With shuffling on the two searches draw different orders; both must
  // still reach the same finish rule.
  HeadlessBattleHost field;
  LocationData battle(field);
  battle.Restore();
  PathFinder& finder = battle.pathFinder;
  finder.shuffleDirs = true;
  Board board{80, {0, -5}, {2, 60}, false, 1};
  UnitData& searcher = Populate(battle, field, board, 0.1, 40);
  finder.Initialize(-4, -20, 9, board.lastRow + 5);
  for (int i = 0; i < 20; ++i) {
    const auto path = finder.DoFindPath(searcher, board.target, false);
    if (path->empty()) continue;
    EXPECT_EQ(path->back(), board.target);
    Int2 at = searcher.position;
    for (Int2 cell : *path) {
      EXPECT_EQ(PathFinder::Distance(at, cell), 1);
      EXPECT_TRUE(cell == board.target || !field.IsObstacle(cell));
      at = cell;
    }
  }
}

}  // namespace
}  // namespace drumfield::testing
