// The progressing player: what it wins on the way joins its decks, gold is
// spent on the card screens, and the next world opens once one is done.
#include "src/simulation/campaign_journey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "src/campaign/world_data.h"
#include "src/cards/units.h"
#include "src/simulation/simulation_fixture.h"
#include "support/engine_fixture.h"

namespace drumfield {
namespace {

using engine::Int2;
using testing::BattleCell;

bool HoldsCard(const SimulatedDeck& deck, ResourceId id) {
  return std::find(deck.units.begin(), deck.units.end(), id) != deck.units.end() ||
         std::find(deck.spells.begin(), deck.spells.end(), id) != deck.spells.end();
}

int LevelsInDeck(const SimulatedDeck& deck) {
  int levels = 0;
  for (const auto* list : {&deck.units, &deck.spells})
    for (ResourceId id : *list) levels += deck.LevelOf(id);
  return levels;
}

class CampaignJourneyTest : public testing_support::EngineTest {};

TEST_F(CampaignJourneyTest, CardsWonOnTheWayAreSummonedAndGoldBuysUpgrades) {
  // Enough Mage cards for a summon on the first cell, then gold and Archer
  // cards enough for upgrades.
  WorldData world;
  world.world = WorldId::Grimwald;
  world.cells = {BattleCell({0, 0}, {{ResourceId::Mage, 20}, {ResourceId::Gold, 200}}, true),
                 BattleCell({2, 0}, {{ResourceId::Gold, 2000}, {ResourceId::Archer, 40}}), BattleCell({4, 0})};
  const CampaignPath path(world);
  const CampaignJourney journey({{&world, &path}}, 1);

  const CampaignJourney::Stop* first = journey.Find(WorldId::Grimwald, {0, 0});
  const CampaignJourney::Stop* second = journey.Find(WorldId::Grimwald, {2, 0});
  const CampaignJourney::Stop* far = journey.Find(WorldId::Grimwald, {4, 0});
  ASSERT_TRUE(first && second && far);
  EXPECT_FALSE(HoldsCard(first->deck, ResourceId::Mage));
  EXPECT_TRUE(HoldsCard(second->deck, ResourceId::Mage));
  ASSERT_FALSE(far->deck.units.empty());
  EXPECT_EQ(far->deck.units.front(), ResourceId::HumanLeader);
  EXPECT_GT(far->deck.LevelOf(ResourceId::Archer), second->deck.LevelOf(ResourceId::Archer));
  EXPECT_GT(LevelsInDeck(far->deck), LevelsInDeck(first->deck));
  // The gold income counts the reward; what is left after the card screens
  // buys no more upgrade of a played card.
  EXPECT_GE(second->income.gold, 2000);
  EXPECT_LT(far->goldLeft, second->income.gold);
  EXPECT_TRUE(journey.Warnings().empty());
}

TEST_F(CampaignJourneyTest, AWorldEnteredBeforeTheOneBeforeItIsDoneIsReported) {
  WorldData grimwald;
  grimwald.world = WorldId::Grimwald;
  grimwald.cells = {BattleCell({0, 0}, {}, true), BattleCell({2, 0})};
  WorldData ice;
  ice.world = WorldId::IceWorld;
  ice.cells = {BattleCell({0, 0}, {}, true)};
  const CampaignPath grimwaldPath(grimwald);
  const CampaignPath icePath(ice);

  const CampaignJourney inOrder({{&grimwald, &grimwaldPath}, {&ice, &icePath}}, 1);
  EXPECT_TRUE(inOrder.Warnings().empty());
  EXPECT_EQ(inOrder.Stops().size(), 3u);

  const CampaignJourney skipping({{&ice, &icePath}}, 1);
  ASSERT_EQ(skipping.Warnings().size(), 1u);
  EXPECT_NE(skipping.Warnings()[0].find("IceWorld"), std::string::npos);
}

}  // namespace
}  // namespace drumfield
