// After the first battle the tutorial asks a new player to upgrade Peasant,
// summon Paladin and upgrade MeteorFall. Nothing else pays out before those
// steps but the first cell's reward and the first chest (the glory path's
// first free reward), so together they must cover every one of the three, or
// the cards hints stop halfway and the player is stuck on a greyed button.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/campaign/world_data.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"

namespace drumfield::testing {
namespace {

struct GuidedPurchase {
  ResourceId card;
  int level;  // the card's level when the hint asks for it
};

// In the order the hints ask for them, with the levels a new player has then.
constexpr GuidedPurchase kGuidedPurchases[] = {
    {ResourceId::Peasant, 1}, {ResourceId::Paladin, 0}, {ResourceId::MeteorFall, 1}};

TEST(GuidedPurchasesTest, FirstRewardsPayForEveryGuidedUpgradeAndSummon) {
  const std::optional<WorldData> world = WorldData::Load(WorldId::Grimwald);
  ASSERT_TRUE(world.has_value());
  const WorldCellData* first = world->FindBattleCell({0, 0});
  ASSERT_NE(first, nullptr);

  HashTable<ResourceId, double> wallet;
  for (const auto& reward : first->rewards) wallet[reward.entity] += reward.count;
  for (const auto& item : ChestsConfig::DefaultFirstChest().resources) wallet[item.entity] += item.count;

  for (const GuidedPurchase& purchase : kGuidedPurchases) {
    SCOPED_TRACE(EnumName(purchase.card));
    for (const auto& [resource, amount] : Units::GetUpgradePrice(purchase.card, purchase.level)) {
      EXPECT_GE(wallet[resource], amount) << EnumName(resource) << " runs short";
      wallet[resource] -= amount;
    }
  }
}

}  // namespace
}  // namespace drumfield::testing
