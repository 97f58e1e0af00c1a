#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/campaign/world_data.h"
#include "src/economy/glory_path.h"
#include "src/simulation/simulation_report.h"

namespace drumfield {
namespace {

using engine::Int2;

WorldCellData Cell(Int2 grid, std::vector<ContentObject<ResourceId>> rewards, bool open = false) {
  WorldCellData cell;
  cell.grid = grid;
  cell.alwaysOpened = open;
  cell.totalChunks = 2;
  cell.enemies = {{ResourceId::Goblin, 1, 2}};
  cell.rewards = std::move(rewards);
  return cell;
}

// Glory from the cells reaches the glory path's rewards one after another;
// gems come from the track's entries the new glory passed and from the cells.
TEST(PathIncomeTest, GemsComeFromTheCellsAndTheGloryTheyPay) {
  WorldData world;
  world.cells = {Cell({0, 0}, {{ResourceId::Glory, 25}}, true), Cell({2, 0}, {{ResourceId::Glory, 10}}),
                 Cell({4, 0}, {{ResourceId::Glory, 50}, {ResourceId::Gem, 3}})};
  const std::vector<PathIncomeRow> rows = SimulationReport::IncomeAlongPath(world);
  ASSERT_EQ(rows.size(), 3u);
  // The track's gems: 5 at glory 30, 10 at 80 (and 10 at 120, out of reach).
  struct Expected {
    double glory, fromCell, fromTrack, held;
  };
  const Expected expected[] = {{25, 0, 0, 0}, {35, 0, 5, 5}, {85, 3, 10, 18}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rows[i].step, int(i) + 1);
    EXPECT_EQ(rows[i].glory, expected[i].glory);
    EXPECT_EQ(rows[i].gemsFromCell, expected[i].fromCell);
    EXPECT_EQ(rows[i].gemsFromGloryPath, expected[i].fromTrack);
    EXPECT_EQ(rows[i].gems, expected[i].held);
  }
  EXPECT_GT(rows[0].force, 0) << "every cell with enemies has a force";
}

// A player who wins every battle of the first world can buy something with
// earned gems before its last battle, and the balance sheet says when.
TEST(PathIncomeTest, TheFirstWorldPaysForAFirstGemPurchase) {
  const std::optional<WorldData> grimwald = WorldData::Load(WorldId::Grimwald);
  ASSERT_TRUE(grimwald);
  const std::vector<PathIncomeRow> rows = SimulationReport::IncomeAlongPath(*grimwald);
  ASSERT_EQ(int(rows.size()), grimwald->BattleCellCount());
  const double price = SimulationReport::FirstGemPurchase();
  EXPECT_EQ(price, 20) << "the smallest gold pack";
  int affordableAt = 0;
  for (const PathIncomeRow& row : rows) {
    if (row.gems >= price) {
      affordableAt = row.step;
      break;
    }
  }
  ASSERT_GT(affordableAt, 0) << "no gem purchase within the world";
  EXPECT_LT(affordableAt, int(rows.size())) << "affordable only with the last victory's gems";
  const std::string sheet = SimulationReport::IncomeSheet("Grimwald", rows);
  EXPECT_NE(sheet.find("## Grimwald: income along the path"), std::string::npos);
  EXPECT_NE(sheet.find("| " + std::to_string(affordableAt) + " |"), std::string::npos);
  EXPECT_EQ(sheet.find("(first purchase)"), sheet.rfind("(first purchase)")) << "marked once";
  EXPECT_NE(sheet.find("(first purchase)"), std::string::npos);
}

}  // namespace
}  // namespace drumfield
