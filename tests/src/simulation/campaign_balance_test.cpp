// The card balance in short: at the far end of every world a player who
// carried its collection and levels along the campaign wins where a new
// deck loses. (The whole sheet, cell by cell, is tools/balance/sheet.sh.)
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "src/battle_view/field_pieces.h"
#include "src/campaign/world_data.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/modules/asset_db.h"
#include "src/scenes/battle_templates.h"
#include "src/simulation/battle_sweep.h"
#include "src/simulation/campaign_journey.h"
#include "src/simulation/simulation_runner.h"
#include "support/engine_fixture.h"

namespace drumfield {
namespace {

// One win is worth 0.05 of a win rate at this number of runs.
constexpr int kRuns = 20;
constexpr int kThreads = 2;
// The sheet's targets with room for twenty battles' chance.
constexpr double kLeastProgressingWins = 0.5;
// Needed on top of the floor above: 12 wins against 8 is 0.6 and clears the floor, but the lead of
// 0.2 falls short.
constexpr double kLeastLead = 0.3;

// Puts the battle templates into a newly reset AssetDB, in that order, and resets it again
// afterwards.
class CampaignBalanceTest : public testing_support::EngineTest {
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
};

TEST_F(CampaignBalanceTest, AtEveryWorldsFarEndTheProgressingPlayerWinsWhereANewDeckLoses) {
  std::vector<WorldData> worlds;
  for (WorldId id : CampaignJourney::WorldsInOrder()) {
    std::optional<WorldData> world = WorldData::Load(id);
    // Worlds that fail to load or have no battle cell are left out; the count below then catches
    // one that was dropped by mistake.
    if (world && world->BattleCellCount() > 0) worlds.push_back(std::move(*world));
  }
  ASSERT_EQ(worlds.size(), 4u) << "Grimwald, IceWorld, Deserts and HellWorld";
  // The legs will point into both vectors, so neither may grow once they are built.
  std::vector<CampaignPath> paths(worlds.begin(), worlds.end());
  std::vector<CampaignJourney::Leg> legs;
  for (size_t w = 0; w < worlds.size(); ++w) legs.push_back({&worlds[w], &paths[w]});
  const CampaignJourney journey(legs, 1);
  EXPECT_TRUE(journey.Warnings().empty());

  FieldPieces pieces;
  for (size_t w = 0; w < worlds.size(); ++w) {
    const std::string name = EnumName(worlds[w].world);
    const CampaignPath::Step* farEnd = nullptr;
    // The loop runs to the end, so with several matching steps the last one is kept; null means
    // none matched.
    for (const CampaignPath::Step& step : paths[w].Steps())
      if (paths[w].IsFarEnd(step)) farEnd = &step;
    ASSERT_NE(farEnd, nullptr) << name;
    const CampaignJourney::Stop* stop = journey.Find(worlds[w].world, farEnd->cell->GridPosition());
    ASSERT_NE(stop, nullptr) << name;
    const SimulatedCell cell = BattleSweep::CellOf(*farEnd->cell, pieces);
    // Only the deck differs between the two jobs, so the gap in win rate comes from the cards and
    // levels carried along.
    const auto outcomes = SimulationRunner::Run({{cell, SimulatedDecks::NewProfile(), BotKind::Greedy, kRuns, 3},
                                                 {cell, stop->deck, BotKind::Greedy, kRuns, 3}},
                                                kThreads);
    const double fresh = SimulationRunner::Summarize(outcomes[0]).winRate;
    const double grown = SimulationRunner::Summarize(outcomes[1]).winRate;
    EXPECT_GE(grown, kLeastProgressingWins) << name;
    EXPECT_GE(grown - fresh, kLeastLead) << name << ": new " << fresh << ", progressing " << grown;
  }
}

}  // namespace
}  // namespace drumfield
