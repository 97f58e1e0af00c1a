/*
 * Pins the values that a default-constructed UnitConfig, SpriteConfig and StatConfig carry, along
 * with the order of the shared cell masks. A definition that sets nothing is still usable: its
 * stats and price are formulas evaluated per level, and its callbacks canBeApplied and act pick
 * targets and spawn a unit. The tests build the objects directly, and only the callback test needs
 * a FakeLocation.
 */
#include "src/battle/unit_config.h"

#include <gtest/gtest.h>

#include "src/battle/objects_config_library.h"
#include "src/battle/battle_fixture.h"

namespace drumfield {
namespace {

using engine::Int2;
using testing::FakeLocation;

TEST(UnitConfigTest, FreshDefinitionHoldsTheDefaults) {
  UnitConfig definition;
  EXPECT_EQ(definition.mask, (std::vector<Int2>{{0, 0}}));
  EXPECT_EQ(definition.manaPrice, 3);
  EXPECT_EQ(definition.rarity, ResourceId::Common);
  EXPECT_EQ(definition.unlockWorld, WorldId::Grimwald);
  EXPECT_EQ(definition.bulletType, BulletType::None);
  EXPECT_FALSE(definition.isHero);
  EXPECT_TRUE(definition.tags.empty());
  EXPECT_TRUE(definition.spriteConfigLevels.empty());
  EXPECT_EQ(definition.offset, (engine::Vec3{0, 0, 0}));

  auto stats = definition.stats.CalculateRound(1);
  EXPECT_EQ(stats.Count(), 2u);
  EXPECT_EQ(stats[StatId::Health], 15);
  EXPECT_EQ(stats[StatId::Damage], 2);
}

TEST(UnitConfigTest, DefaultPriceFollowsTheUpgradeSteps) {
  UnitConfig definition;
  const double gold[] = {52, 77, 114, 171, 255};
  const double cards[] = {6, 8, 10, 13, 18};
  // Level 0 is the first step of the table, so the loop index matches the array index: level 2
  // costs 114 gold and 10 cards.
  for (int level = 0; level < 5; ++level) {
    auto price = definition.price.CalculateRound(level);
    EXPECT_EQ(price[ResourceId::Gold], gold[level]) << "level " << level;
    EXPECT_EQ(price[ResourceId::Part], cards[level]) << "level " << level;
  }
}

TEST(UnitConfigTest, FreshDefinitionPlacesAUnitAndTargetsEnemies) {
  FakeLocation location;
  auto& enemy = location.Add(kEnemyTeam, {0, 8});
  // This unit shares the enemy's cell, so the team is what keeps it out of the targets; a filter
  // by cell alone would give two.
  location.Add(kPlayerTeam, {0, 8});
  UnitConfig definition;

  UnitTargets targets;
  ASSERT_TRUE(definition.canBeApplied);
  EXPECT_TRUE(definition.canBeApplied(location, ResourceId::Peasant, {0, 8}, targets));
  ASSERT_EQ(targets.Size(), 1u);
  EXPECT_EQ(*targets.begin(), &enemy);

  ASSERT_TRUE(definition.act);
  EXPECT_TRUE(definition.act(location, ResourceId::Peasant, 2, {1, 1}));
  ASSERT_EQ(location.spawned.size(), 1u);
  EXPECT_EQ(location.spawned[0].oid, ResourceId::Peasant);
}

TEST(UnitConfigTest, NewSpriteConfigHasThreeAnimationsOnlyAttackStops) {
  SpriteConfig sprite;
  // Keys() is compared as a vector, so the order of the animations counts as well as their
  // presence.
  ASSERT_EQ(sprite.animations.Keys(),
            (std::vector<AnimationType>{AnimationType::Idle, AnimationType::Walk, AnimationType::Attack}));
  EXPECT_TRUE(sprite.animations[AnimationType::Idle].cycled);
  EXPECT_TRUE(sprite.animations[AnimationType::Walk].cycled);
  EXPECT_FALSE(sprite.animations[AnimationType::Attack].cycled);
  const AnimationConfig& idle = sprite.animations[AnimationType::Idle];
  EXPECT_EQ(idle.frames, 12);
  EXPECT_EQ(idle.angles, 4);
  EXPECT_FLOAT_EQ(idle.frameRate, 0.1f);
}

TEST(UnitConfigTest, SharedMasksKeepTheirOrder) {
  EXPECT_EQ(UnitMasks::radius3x3(),
            (std::vector<Int2>{{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {1, 1}, {-1, 1}, {0, -1}, {1, -1}, {-1, -1}}));
  EXPECT_EQ(UnitMasks::mask2x2(), (std::vector<Int2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  // Two entries are enough to tell the order: index 1 is a step in x and index 3 starts the next
  // y, so x runs fastest in rows of three.
  ASSERT_EQ(UnitMasks::mask3x3().size(), 9u);
  EXPECT_EQ(UnitMasks::mask3x3()[1], (Int2{1, 0}));
  EXPECT_EQ(UnitMasks::mask3x3()[3], (Int2{0, 1}));
}

TEST(UnitConfigTest, StatConfigDefaults) {
  StatConfig config;
  EXPECT_TRUE(config.boxed);
  EXPECT_EQ(config.max, 5);
  EXPECT_FALSE(config.percents);
  EXPECT_EQ(config.color, (engine::Rgba{1, 0.7f, 0, 1}));
}

}  // namespace
}  // namespace drumfield
