// A card that a world brings reaches the player only once that world is open:
// chests, whatever hands them out (a cell, the glory track, the shop), roll
// it only from then on, and no cell of an earlier world names it as a reward.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "src/battle/objects_config_library.h"
#include "src/campaign/world_data.h"
#include "src/campaign/world_map.h"
#include "src/cards/units.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/economy/statistics.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/rx.h"

namespace drumfield {
namespace {

// Enough rolls that a kind of card among the candidates turns up.
constexpr int kChestRolls = 60;

class WorldRewardsTest : public ::testing::TestWithParam<WorldId> {
 protected:
  void SetUp() override {
    // Past the starter chest, which is always the same.
    Statistics::Register(StatisticsType::OpenChest, 1);
    engine::Random::Seed(35);
  }

  // The worlds of the campaign list before the one under test.
  static std::vector<WorldId> WorldsBefore(WorldId world) {
    std::vector<WorldId> before;
    for (const WorldConfig& entry : WorldMapConfig().worlds) {
      if (entry.worldId == world) break;
      before.push_back(entry.worldId);
    }
    return before;
  }

  static bool BroughtBy(ResourceId card, WorldId world) {
    auto definition = ObjectsConfigLibrary::Definition(card);
    return definition && definition->unlockWorld == world;
  }

  // The cards of `world` found in a run of chests of the richest kind.
  static std::set<ResourceId> CardsOfWorldInChests(WorldId world) {
    std::set<ResourceId> found;
    for (int i = 0; i < kChestRolls; ++i) {
      for (const auto& item : Chests::GenerateRandomChest(ResourceId::LegendaryChest).resources) {
        if (BroughtBy(item.entity, world)) found.insert(item.entity);
      }
    }
    return found;
  }
};

TEST_P(WorldRewardsTest, ChestsHoldAWorldsCardsOnlyOnceItIsOpen) {
  const WorldId world = GetParam();
  WorldMapData& campaign = WorldMap::Data();
  for (WorldId before : WorldsBefore(world)) campaign.unlockedWorlds.insert(before);
  ASSERT_FALSE(WorldMap::IsWorldUnlocked(world));
  EXPECT_TRUE(CardsOfWorldInChests(world).empty()) << "a card of a world not yet open";

  campaign.unlockedWorlds.insert(world);
  EXPECT_FALSE(CardsOfWorldInChests(world).empty()) << "the world's cards join the chests once it is open";
}

TEST_P(WorldRewardsTest, NoEarlierWorldRewardsItsCards) {
  const WorldId world = GetParam();
  for (WorldId before : WorldsBefore(world)) {
    const std::optional<WorldData> data = WorldData::Load(before);
    if (!data) continue;
    for (const WorldCellData& cell : data->cells) {
      for (const auto& reward : cell.rewards) {
        EXPECT_FALSE(BroughtBy(reward.entity, world))
            << EnumName(before) << " rewards " << EnumName(reward.entity) << " before " << EnumName(world) << " opens";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Campaign, WorldRewardsTest,
                         ::testing::Values(WorldId::IceWorld, WorldId::Deserts, WorldId::HellWorld),
                         [](const ::testing::TestParamInfo<WorldId>& info) { return EnumName(info.param); });

}  // namespace
}  // namespace drumfield
