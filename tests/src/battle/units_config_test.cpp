/*
 * Checks the unit, buff and card data held by UnitsConfig, both in memory and as a JSON document.
 * A default config shares its definition objects with ObjectsConfigLibrary and BuffsLibrary. A
 * document carries the data but not the callbacks, so reading one builds separate objects, keeps
 * the values found there, takes the behaviour from the catalogue entry with the same key and drops
 * entries that have none.
 */
#include "src/battle/units_config.h"

#include <gtest/gtest.h>

#include "src/battle/objects_config_library.h"
#include "src/framework/documents/json_utils.h"
#include "src/battle/battle_fixture.h"

namespace drumfield {
namespace {

using R = ResourceId;

TEST(UnitsConfigTest, DefaultsCarryCatalogueAndCardLists) {
  UnitsConfig config;
  EXPECT_EQ(config.units.Count(), 34u);
  EXPECT_EQ(config.units[R::Archer], ObjectsConfigLibrary::Find(R::Archer)) << "the catalogue's own objects";
  EXPECT_EQ(config.buffs[BuffId::Freeze], BuffsLibrary::Find(BuffId::Freeze));
  EXPECT_EQ(config.maxDeckSize, 5);
  EXPECT_EQ(config.rarities, (std::vector<R>{R::Common, R::Uncommon, R::Legendary}));
  EXPECT_EQ(config.rarityColor[R::Uncommon], (engine::Rgba{1, 0.8f, 0.2f, 1}));
  EXPECT_EQ(config.unitStats.front(), StatId::Attack);
  EXPECT_EQ(config.unitStats.back(), StatId::Damage);
  EXPECT_EQ(config.spellStats,
            (std::vector<StatId>{StatId::Damage, StatId::Healing, StatId::CritChance, StatId::Cooldown,
                                 StatId::Duration, StatId::Reflection}));
  EXPECT_EQ(config.playerUnits.size(), 23u);
  EXPECT_EQ(config.playerUnits.front(), R::HumanLeader);
  EXPECT_EQ(config.playerSpells, (std::vector<R>{R::MeteorFall, R::LionShield, R::IcePeaks, R::Rage}));

  // Keys() gives the stats in the order they are held, so this fixes the order as well as the set.
  EXPECT_EQ(config.stats.Keys(),
            (std::vector<StatId>{StatId::Attack, StatId::Defense, StatId::Speed, StatId::Health, StatId::Damage,
                                 StatId::CritChance, StatId::Reflection, StatId::Duration, StatId::Cooldown}));
  EXPECT_TRUE(config.stats[StatId::Speed].boxed);
  EXPECT_FALSE(config.stats[StatId::Health].boxed);
  EXPECT_TRUE(config.stats[StatId::CritChance].percents);
  EXPECT_FALSE(config.stats[StatId::CritChance].boxed);
  EXPECT_FALSE(config.stats[StatId::Duration].percents);
}

TEST(UnitsConfigTest, ReadBackDefinitionsActLikeTheCatalogue) {
  UnitsConfig copy = Utils::Clone(UnitsConfig{});
  ASSERT_EQ(copy.units.Keys(), ObjectsConfigLibrary::configs().Keys());
  auto archer = copy.units[R::Archer];
  // Were it the same object, the comparisons below would hold trivially. The definition must
  // differ in identity and agree in content.
  ASSERT_NE(archer, ObjectsConfigLibrary::Find(R::Archer)) << "a separate object";
  EXPECT_EQ(archer->manaPrice, ObjectsConfigLibrary::Find(R::Archer)->manaPrice);
  EXPECT_EQ(archer->bulletType, BulletType::Arrow);
  EXPECT_EQ(archer->stats.CalculateRound(2), ObjectsConfigLibrary::Find(R::Archer)->stats.CalculateRound(2));
  EXPECT_EQ(copy.units[R::IcePeaks]->mask, UnitMasks::radius3x3());
  EXPECT_EQ(copy.units[R::Peasant]->spriteConfigLevels.size(), 1u);
  EXPECT_EQ(copy.units[R::Goblin]->warcrySounds.size(), 4u);

  testing::FakeLocation location;
  auto& enemy = location.Add(kEnemyTeam, {0, 10});
  // act is not part of the document, so a copy has it only if reading put it back.
  ASSERT_TRUE(copy.units[R::IcePeaks]->act);
  ASSERT_TRUE(copy.units[R::IcePeaks]->act(location, R::IcePeaks, 1, {0, 10}));
  EXPECT_EQ(enemy.received.size(), 1u);
  ASSERT_TRUE(copy.units[R::Peasant]->act(location, R::Peasant, 1, {0, 0}));
  EXPECT_EQ(location.spawned.size(), 1u);

  auto freeze = copy.buffs[BuffId::Freeze];
  ASSERT_NE(freeze, BuffsLibrary::Find(BuffId::Freeze));
  EXPECT_EQ(freeze->unitColor, (engine::Rgba{0.3f, 0.3f, 0.8f, 1}));
  testing::FakeUnit frozen(kEnemyTeam, {0, 0});
  frozen.TakeBuff(BuffId::Freeze, 1);
  WorldEvent hit;
  hit.target = &frozen;
  hit.stats.Set(StatId::Damage, 1);
  // Called directly on the copy's handler: a hit of 1 damage on the frozen unit is enough to end
  // the freeze.
  freeze->receiver(hit);
  EXPECT_FALSE(frozen.Holds(BuffId::Freeze)) << "the handler came back with the read";
}

TEST(UnitsConfigTest, ReadDropsDefinitionsTheCatalogueDoesNotKnow) {
  Json json = ToJson(UnitsConfig{});
  json["units"]["Bellial"] = json["units"]["Archer"];
  // A price set only in the document shows which side wins: data comes from the document, and the
  // catalogue fills in the callbacks.
  json["units"]["Archer"]["manaPrice"] = 9;
  json["buffs"]["None"] = json["buffs"]["Rage"];
  UnitsConfig read;
  FromJson(json, read);
  EXPECT_FALSE(read.units.ContainsKey(R::Bellial));
  // One definition was added under a key the catalogue lacks and dropped again, so the count is
  // the default 34, not 35.
  EXPECT_EQ(read.units.Count(), 34u);
  EXPECT_EQ(read.units[R::Archer]->manaPrice, 9) << "the document's values stay";
  EXPECT_TRUE(read.units[R::Archer]->canBeApplied);
  EXPECT_FALSE(read.buffs.ContainsKey(BuffId::None));
}

TEST(UnitsConfigTest, DocumentShapeUsesNamesForKeys) {
  Json json = ToJson(UnitsConfig{});
  ASSERT_TRUE(json["units"].contains("MeteorFall"));
  const Json& archer = json["units"]["Archer"];
  EXPECT_EQ(archer["manaPrice"], ObjectsConfigLibrary::Find(R::Archer)->manaPrice);
  // Here an enum held as a value is written as a number, whereas the enum keys above are written
  // as names.
  EXPECT_EQ(archer["bulletType"], 1);
  EXPECT_EQ(archer["mask"][0]["x"], 0);
  EXPECT_TRUE(archer["stats"].contains("Health"));
  // The document stores the parameters of the price formula, not a table of prices per level;
  // offset is one of them.
  EXPECT_EQ(archer["price"]["Gold"]["offset"], 52) << "the summon's gold";
  EXPECT_TRUE(archer["price"]["Gold"].contains("powerFunctionPower"));
  EXPECT_FALSE(archer.contains("act"));
  EXPECT_TRUE(json["buffs"]["Shield"]["effect"] == "shield");
  EXPECT_TRUE(json["buffs"]["Freeze"]["effect"].is_null());
}

}  // namespace
}  // namespace drumfield
