/*
 * Feeds out-of-range numbers into the campaign and checks that they are dropped, clamped or
 * refused before the map works with them. They come in three ways: FromJsonText reads a saved
 * profile, WorldData::Parse reads a world file, and calls such as Conquer and FillCurrentBattle
 * take values made in code. The two readers report what they changed as lines of text, which the
 * tests search for a fragment. Some tests change the shared WorldMap::Data(), so the fixture
 * resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "src/campaign/world_data.h"
#include "src/campaign/world_map.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/documents/local_profile.h"

namespace drumfield {
namespace {

using engine::Int2;

class CampaignLimitsTest : public ::testing::Test {
 protected:
  void SetUp() override { FreshProfile(); }
  void TearDown() override { FreshProfile(); }
  // The profile is reset first and the link after it, so that WorldMap looks its data up again and
  // does not carry conquests from one test into the next.
  static void FreshProfile() {
    LocalProfile{}.Reset();
    WorldMap::ResetDataLink();
  }
  // Looks for a part of a line, so the tests do not depend on the full wording of a report.
  static bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
};

// Saved conquests at the ends of the int range once overflowed the
// neighbour arithmetic at every start; they are dropped as they are read.
TEST_F(CampaignLimitsTest, ConqueredCellsOffTheMapAreDroppedWhenTheProfileIsRead) {
  // Besides the ends of the int range, the list has cells just past the edge at 10000. Those have
  // an even x + y, like real grid positions: (10001, 1) sums to 10002. They can therefore be
  // dropped for their distance alone.
  const std::vector<Int2> hostile = {{INT_MAX, 1},   {INT_MIN, 0},  {0, INT_MAX},  {1, INT_MIN},
                                     {INT_MAX, INT_MAX}, {10001, 1}, {-10001, 1}, {0, -10002}};
  for (Int2 bad : hostile) {
    SCOPED_TRACE(std::to_string(bad.x) + "," + std::to_string(bad.y));
    const std::string text = R"({"worlds": {"Grimwald": {"conquered": [{"x": 0, "y": 0}, {"x": )" +
                             std::to_string(bad.x) + R"(, "y": )" + std::to_string(bad.y) +
                             R"(}], "lastConquered": {"x": )" + std::to_string(bad.x) + R"(, "y": )" +
                             std::to_string(bad.y) + "}}}}";
    std::vector<std::string> warnings;
    WorldMapData data = FromJsonText<WorldMapData>(text, ComposeSerializerSettings(), &warnings);
    LevelMapData& world = *data.Current();
    // The good cell next to the bad one survives; one bad entry does not cost the player the rest
    // of the list.
    EXPECT_EQ(world.conquered, (std::set<Int2>{{0, 0}}));
    // A bad last conquest falls back to the origin.
    EXPECT_EQ(world.lastConquered, (Int2{0, 0}));
    EXPECT_TRUE(Mentions(warnings, "worlds.Grimwald: conquered: cells off the map dropped"));
    EXPECT_TRUE(Mentions(warnings, "lastConquered"));
    // Restore works the cell statuses out from the conquered set. With (0, 0) owned, its
    // right-hand neighbour opens; that is (2, 0), as the cells of one row lie two apart in x.
    world.Restore();
    EXPECT_EQ(world.GetStatus({2, 0}), MapCellStatus::Opened);
  }
}

// The limit includes 10000 itself. The neighbour that opens, at x = 10002, already lies past it,
// so the limit applies to conquered cells and not to the cells they open.
TEST_F(CampaignLimitsTest, CellsAtTheEdgeOfTheMapStillOpenTheirNeighbours) {
  const std::string text = R"({"worlds": {"Grimwald": {"conquered": [{"x": 10000, "y": -10000}]}}})";
  WorldMapData data = FromJsonText<WorldMapData>(text);
  LevelMapData& world = *data.Current();
  world.Restore();
  EXPECT_EQ(world.GetStatus({10000, -10000}), MapCellStatus::Owned);
  EXPECT_EQ(world.GetStatus({10002, -10000}), MapCellStatus::Opened);
}

// Adding one to INT_MAX would be signed overflow, which is undefined. The counter stays where it
// is, yet the conquest is still recorded and the cell becomes owned.
TEST_F(CampaignLimitsTest, ConquestCountStopsAtItsLargestValue) {
  WorldMap::Data().totalConquered = INT_MAX;
  WorldMap::Data().Current()->Conquer({0, 0});
  EXPECT_EQ(WorldMap::Data().totalConquered, INT_MAX);
  EXPECT_EQ(WorldMap::Data().Current()->GetStatus({0, 0}), MapCellStatus::Owned);
}

// Conquer has to check the position itself, since a call from code does not pass through the
// profile reader. The cases share one profile, so a change made by an earlier one would show in
// the later ones too.
TEST_F(CampaignLimitsTest, AConquestOffTheMapChangesNothing) {
  for (Int2 bad : {Int2{INT_MAX, 1}, Int2{INT_MIN, INT_MIN}, Int2{0, 10001}}) {
    LevelMapData& world = *WorldMap::Data().Current();
    world.Conquer(bad);
    EXPECT_TRUE(world.conquered.empty());
    EXPECT_EQ(WorldMap::Data().totalConquered, 0);
  }
}

struct HostileCell {
  const char* what;
  // The JSON object of one cell, placed into a world file's list of cells.
  std::string cellJson;
  // True when the cell stays with its values brought within the limits, false when it is dropped
  // whole.
  bool kept;
  // A part of the report expected for this cell.
  const char* problem;
};

// World files are read through the same limits: cells that cannot lie on the
// map are dropped, sizes beyond the limits fall back, non-units never reach
// the battle.
TEST_F(CampaignLimitsTest, HostileWorldCellsAreDroppedOrBroughtWithinTheLimits) {
  // A bad position loses the cell, as there is no other place to put it; a bad size or cost is
  // corrected and the cell stays. The scene positions 1e14 and -3e9 do not fit an int, so they
  // have to be checked before they are turned into grid numbers.
  const HostileCell cases[] = {
      {"grid at the largest int", R"({"grid": {"x": 2147483647, "y": 1}})", false, "grid: off the map"},
      {"grid at the smallest int", R"({"grid": {"x": 0, "y": -2147483648}})", false, "grid: off the map"},
      {"grid just past the map", R"({"grid": {"x": 10001, "y": 1}})", false, "grid: off the map"},
      {"scene position far away", R"({"position": {"x": 1e14, "y": 0, "z": 0}})", false, "position: off the map"},
      {"scene position past the int range", R"({"position": {"x": 0, "y": -3e9, "z": 0}})", false,
       "position: off the map"},
      {"chunks at the largest int", R"({"grid": {"x": 2, "y": 0}, "totalChunks": 2147483647})", true, "totalChunks"},
      {"a hundred thousand chunks", R"({"grid": {"x": 2, "y": 0}, "totalChunks": 100000})", true, "totalChunks"},
      {"negative chunks", R"({"grid": {"x": 2, "y": 0}, "totalChunks": -1})", true, "totalChunks"},
      {"a balance-sized reward", R"({"grid": {"x": 2, "y": 0}, "rewards": [{"entity": "Gold", "count": 1e308}]})",
       true, "rewards[0]"},
      {"a negative reward", R"({"grid": {"x": 2, "y": 0}, "rewards": [{"entity": "Gold", "count": -1e15}]})", true,
       "rewards[0]: count: a negative count"},
      {"a billion chests", R"({"grid": {"x": 2, "y": 0}, "rewards": [{"entity": "SmallChest", "count": 1e9}]})", true,
       "rewards: 1e+09 SmallChest limited to 100"},
      {"a negative energy cost", R"({"grid": {"x": 2, "y": 0}, "energyCost": -1000000})", true, "energyCost: -1000000"},
      {"an energy cost past the limit", R"({"grid": {"x": 2, "y": 0}, "energyCost": 2147483647})", true,
       "energyCost: 2147483647"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> problems;
    // A good cell at (1, 1) follows the hostile one, to show that reading goes on after a bad
    // entry.
    WorldData world =
        WorldData::Parse(std::string(R"({"cells": [)") + c.cellJson + R"(, {"grid": {"x": 1, "y": 1}}]})", &problems);
    // Stops the test on a wrong count, because front() and back() below need a cell to be there.
    ASSERT_EQ(world.cells.size(), c.kept ? 2u : 1u);
    EXPECT_EQ(world.cells.back().GridPosition(), (Int2{1, 1})) << "the good cell after it is kept";
    EXPECT_TRUE(Mentions(problems, c.problem)) << c.problem;
    // The hostile cell is the front one just when it was kept; otherwise front() would be the good
    // cell.
    if (c.kept) {
      const WorldCellData& cell = world.cells.front();
      EXPECT_GE(cell.totalChunks, 0);
      EXPECT_LE(cell.totalChunks, InputLimits::kMaxChunksPerCell);
      for (const auto& reward : cell.rewards) {
        EXPECT_GE(reward.count, 0);
        EXPECT_LE(reward.count, InputLimits::kMaxMagnitude);
        // Chests have a tighter limit than other rewards, as crediting opens them one by one.
        if (reward.entity == ResourceId::SmallChest) {
          EXPECT_LE(reward.count, InputLimits::kMaxChestsPerReward);
        }
      }
      EXPECT_GE(cell.energyCost, 0);
      EXPECT_LE(cell.energyCost, InputLimits::kMaxEnergyCost);
    }
  }
}

// The map draws water over the box around the battle cells: two cells far
// apart once ran the lobby out of memory.
TEST_F(CampaignLimitsTest, AWorldWhoseBattleCellsLieTooFarApartIsRefused) {
  // The limit is on the distance between battle cells, not on where they lie: the corners at 1000
  // are well inside the map and still refused. A span equal to the limit passes, and limit + 2 is
  // the next cell of the same row. The decoration at x = 9000 does not count towards the span.
  const int limit = InputLimits::kMaxMapSpan;
  struct Case {
    const char* what;
    std::vector<Int2> battleCells;
    std::vector<Int2> decor;
    bool refused;
  };
  const Case cases[] = {
      {"corners at 1000", {{-1000, -1000}, {1000, 1000}}, {}, true},
      {"corners at 10000", {{-10000, 10000}, {10000, -10000}}, {}, true},
      {"as wide as the limit", {{0, 0}, {limit, 0}}, {}, false},
      {"one step past it", {{0, 0}, {limit + 2, 0}}, {}, true},
      {"as tall as the limit", {{0, 0}, {0, limit}}, {}, false},
      {"far decoration", {{0, 0}, {2, 0}}, {{9000, 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string cells;
    // Leaves isDecor out for a battle cell, so the cases also rely on a cell without the field
    // being one.
    auto add = [&](Int2 p, bool decor) {
      cells += std::string(cells.empty() ? "" : ", ") + R"({"grid": {"x": )" + std::to_string(p.x) + R"(, "y": )" +
               std::to_string(p.y) + "}" + (decor ? R"(, "isDecor": true})" : "}");
    };
    for (Int2 p : c.battleCells) add(p, false);
    for (Int2 p : c.decor) add(p, true);
    std::vector<std::string> problems;
    WorldData world = WorldData::Parse(R"({"cells": [)" + cells + "]}", &problems);
    // A refused world loses all its cells, not just the distant ones. The report is compared in
    // both directions, so an accepted world must not carry it.
    EXPECT_EQ(world.cells.empty(), c.refused);
    EXPECT_EQ(Mentions(problems, "the world is refused"), c.refused);
  }
}

// Gold, Rock3, SmallChest and TakeSouls are not units, so their lines go. The goblins are cut to
// both limits, the orc's level of -5 rises to 1 and its absent count becomes 1, and the troll is
// within the limits and stays as written.
TEST_F(CampaignLimitsTest, OnlyUnitsAreEnemiesAndTheirNumbersAreBounded) {
  std::vector<std::string> problems;
  WorldData world = WorldData::Parse(
      R"({"cells": [{"grid": {"x": 0, "y": 0}, "enemies": [
           {"unit": "Gold", "count": 3}, {"unit": "Rock3"}, {"unit": "SmallChest"}, {"unit": "TakeSouls"},
           {"unit": "Goblin", "count": 2147483647, "level": 2147483647}, {"unit": "Orc", "level": -5},
           {"unit": "Troll", "level": 2, "count": 3}]}]})",
      &problems);
  ASSERT_EQ(world.cells.size(), 1u);
  // The fields are unit, level, count, while the JSON names them in any order.
  EXPECT_EQ(world.cells[0].enemies,
            (std::vector<EnemySpawnInfo>{{ResourceId::Goblin, InputLimits::kMaxUnitLevel, InputLimits::kMaxEnemiesPerLine},
                                         {ResourceId::Orc, 1, 1},
                                         {ResourceId::Troll, 2, 3}}));
  const auto dropped = std::count_if(problems.begin(), problems.end(), [](const std::string& p) {
    return p.find("enemies: lines without a known unit") != std::string::npos;
  });
  EXPECT_EQ(dropped, 1) << "one line for the cell, not one per spawn";
}

TEST_F(CampaignLimitsTest, TheCurrentBattleNeverCarriesMoreChunksThanTheLimit) {
  WorldCellData cell;
  cell.totalChunks = INT_MAX;  // a cell made in code, not read from a file
  // FillCurrentBattle has to apply the limit again, because this cell has not been through Parse.
  WorldData::FillCurrentBattle(WorldMap::Data(), cell);
  EXPECT_EQ(WorldMap::Data().currentTotalChunks, InputLimits::kMaxChunksPerCell);
}

}  // namespace
}  // namespace drumfield
