/*
 * Checks the order and distances CampaignPath gives a small hand-built world, and how
 * SimulatedDecks reads a deck from a profile file. Both tests run through a table, comparing each
 * entry with what the code under test returns. The second writes its own files to a temporary
 * folder and removes them at the end.
 */
#include "src/simulation/campaign_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "src/simulation/simulation_fixture.h"

namespace drumfield {
namespace {

using engine::Int2;
using testing::BattleCell;

// A line of cells from the open one, a branch off its second cell, a
// decoration in the way and a cell no path reaches.
WorldData SmallWorld() {
  WorldData world;
  // The far end of the line is listed before the open cell, so the order of this list cannot pass
  // for the path's.
  world.cells = {BattleCell({4, 0}), BattleCell({0, 0}, {{ResourceId::Mage, 2}}, true),
                 BattleCell({2, 0}, {{ResourceId::Gold, 50}, {ResourceId::IcePeaks, 1}}), BattleCell({3, 1}),
                 BattleCell({10, 10})};
  WorldCellData decor = BattleCell({1, 1});
  decor.isDecor = true;
  world.cells.push_back(decor);
  return world;
}

TEST(CampaignPathTest, OrdersCellsByVictoriesNeededAndKeepsTheWayThere) {
  const WorldData world = SmallWorld();
  const CampaignPath path(world);
  struct Expected {
    Int2 grid;
    int distance;
    std::vector<Int2> before;
  };
  // The distance counts the victories needed before a cell: {3, 1} branches off {2, 0} and so
  // needs the same two as {4, 0}. The unreachable cell comes last with -1 and nothing before it.
  const std::vector<Expected> expected = {
      {{0, 0}, 0, {}},
      {{2, 0}, 1, {{0, 0}}},
      {{4, 0}, 2, {{0, 0}, {2, 0}}},
      {{3, 1}, 2, {{0, 0}, {2, 0}}},
      {{10, 10}, -1, {}},
  };
  // Stops here on a mismatch, as the loop indexes both lists.
  ASSERT_EQ(path.Steps().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const CampaignPath::Step& step = path.Steps()[i];
    EXPECT_EQ(step.cell->GridPosition(), expected[i].grid) << i;
    EXPECT_EQ(step.distance, expected[i].distance) << i;
    std::vector<Int2> before;
    for (const WorldCellData* cell : step.before) before.push_back(cell->GridPosition());
    EXPECT_EQ(before, expected[i].before) << i;
  }
  EXPECT_EQ(path.Find({1, 1}), nullptr);  // decoration
}

TEST(CampaignPathTest, ProfileFiles) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "drumfield_simulation_profiles";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* name;
    const char* text;  // null: no file
    bool read;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"missing.json", nullptr, false, "cannot read"},
      {"broken.json", "{\"modules\": ", false, "not readable"},
      {"no_cards.json", "{\"modules\": {}}", false, "no card collection"},
      {"cards.json",
       R"({"modules": {"UnitsData": {"$type": "UnitsData, Drumfield", "levels": {"HumanLeader": 1, "Bear": 3},
           "deck": ["HumanLeader", "Bear"], "spellDeck": []}}})",
       true, ""},
  };
  for (const Case& c : cases) {
    const std::filesystem::path file = dir / c.name;
    // A file left from an earlier run would make the missing case readable.
    std::filesystem::remove(file);
    // The temporary stream is closed, and the text written out, before the profile is read.
    if (c.text) std::ofstream(file) << c.text;
    std::string error;
    const auto deck = SimulatedDecks::FromProfileFile(file.string(), error);
    EXPECT_EQ(deck.has_value(), c.read) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    if (deck) {
      EXPECT_EQ(deck->units, (std::vector<ResourceId>{ResourceId::HumanLeader, ResourceId::Bear}));
      EXPECT_EQ(deck->LevelOf(ResourceId::Bear), 3);
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace drumfield
