#include "src/battle/objects_config_library.h"

#include <gtest/gtest.h>

#include "src/battle/buffs_library.h"

namespace drumfield {
namespace {

using R = ResourceId;

double StatAt(const UnitConfig& definition, StatId stat, int level) {
  const auto* formula = definition.stats.Find(stat);
  return formula && *formula ? (*formula)->Calculate(level) : 0;
}

TEST(ObjectsConfigLibraryTest, HoldsThirtyFourEntriesSpellsFirst) {
  const std::vector<R> expected{
      R::MeteorFall, R::LionShield, R::IcePeaks, R::Rage,        R::OrcRider, R::Goblin,      R::Troll,
      R::Peasant,    R::Paladin,    R::HumanLeader, R::Mage,     R::Archer,   R::Bear,        R::Dragon,
      R::Dwarf,      R::ElfArcher,  R::ElfLeader, R::ElfPrincess, R::Ent,     R::Fairy,       R::Ghost,
      R::Golem,      R::Griffin,    R::Horror,    R::Orc,        R::OrcBard,  R::RiderZombie, R::Skeleton,
      R::Unicorn,    R::Zombie,     R::Aazang,    R::Wacool,     R::Basilisk, R::Spider};
  EXPECT_EQ(ObjectsConfigLibrary::configs().Keys(), expected);
}

TEST(ObjectsConfigLibraryTest, LeadersDoNotCarryAttacker) {
  for (R id : {R::OrcRider, R::HumanLeader, R::ElfLeader, R::ElfPrincess, R::Ent}) {
    auto definition = ObjectsConfigLibrary::Find(id);
    ASSERT_TRUE(definition);
    EXPECT_TRUE(definition->HasTag(UnitTag::Leader)) << ResourceIdName(id);
    EXPECT_FALSE(definition->HasTag(UnitTag::Attacker)) << ResourceIdName(id);
  }
  for (const auto& [id, definition] : ObjectsConfigLibrary::configs()) {
    if (definition->HasTag(UnitTag::Spell) || definition->HasTag(UnitTag::Leader)) continue;
    EXPECT_TRUE(definition->HasTag(UnitTag::Attacker)) << ResourceIdName(id);
  }
}

TEST(ObjectsConfigLibraryTest, CheapUnitsComeFirstAndTheRestCostFour) {
  const auto keys = ObjectsConfigLibrary::configs().Keys();
  for (R id : {R::OrcRider, R::Goblin, R::Troll, R::Peasant}) {
    auto definition = ObjectsConfigLibrary::Find(id);
    EXPECT_GE(definition->manaPrice, 1);
    EXPECT_LE(definition->manaPrice, 3);
    EXPECT_EQ(StatAt(*definition, StatId::Cooldown, 1), 6) << ResourceIdName(id);
  }
  auto archer = std::find(keys.begin(), keys.end(), R::Archer);
  ASSERT_NE(archer, keys.end());
  for (auto it = archer + 1; it != keys.end(); ++it) {
    auto definition = ObjectsConfigLibrary::Find(*it);
    EXPECT_EQ(definition->manaPrice, 4) << ResourceIdName(*it);
    EXPECT_EQ(StatAt(*definition, StatId::Cooldown, 3), 20) << ResourceIdName(*it);
  }
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Peasant)->manaPrice, 1);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Archer)->manaPrice, 2);
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::Mage), StatId::Cooldown, 1), 15);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::HumanLeader)->stats.Find(StatId::Cooldown), nullptr);
}

TEST(ObjectsConfigLibraryTest, UnitRowsCarryTheirTable) {
  auto mage = ObjectsConfigLibrary::Find(R::Mage);
  EXPECT_EQ(mage->bulletType, BulletType::Fireball);
  EXPECT_EQ(mage->rarity, R::Uncommon);
  EXPECT_EQ(StatAt(*mage, StatId::Range, 1), 4);
  auto leader = ObjectsConfigLibrary::Find(R::HumanLeader);
  EXPECT_EQ(leader->rarity, R::Legendary);
  EXPECT_EQ(StatAt(*leader, StatId::Attack, 1), 3);
  EXPECT_EQ(StatAt(*leader, StatId::Defense, 1), 3);
  auto peasant = ObjectsConfigLibrary::Find(R::Peasant);
  auto stats = peasant->stats.CalculateRound(1);
  EXPECT_EQ(stats[StatId::Health], 60);
  EXPECT_EQ(stats[StatId::Damage], 6);
  EXPECT_EQ(stats[StatId::Range], 1);
  EXPECT_EQ(stats[StatId::Speed], 3);
  EXPECT_EQ(stats[StatId::CritChance], 6);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Spider)->stats.CalculateRound(1)[StatId::Health], 20);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Dwarf)->unlockWorld, WorldId::IceWorld);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::ElfArcher)->bulletType, BulletType::Arrow);
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::ElfArcher), StatId::Range, 1), 5);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Fairy)->bulletType, BulletType::Blueball);
}

TEST(ObjectsConfigLibraryTest, UnitsShareSoundsSpritesAndAttackFilter) {
  for (const auto& [id, definition] : ObjectsConfigLibrary::configs()) {
    if (definition->HasTag(UnitTag::Spell)) continue;
    EXPECT_EQ(definition->damageSounds, ObjectsConfigLibrary::critterDamage());
    EXPECT_EQ(definition->spriteConfigLevels.size(), 1u);
    EXPECT_EQ(definition->mask, (std::vector<engine::Int2>{{0, 0}}));
    if (id == R::OrcRider) {
      EXPECT_TRUE(definition->anyTagToAttack.empty());
    } else {
      EXPECT_EQ(definition->anyTagToAttack,
                (std::set<UnitTag>{UnitTag::Building, UnitTag::Resource, UnitTag::Critter}));
    }
  }
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Goblin)->warcrySounds.size(), 4u);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Troll)->warcrySounds.front(), "troll/warcry1");
  EXPECT_TRUE(ObjectsConfigLibrary::Find(R::Peasant)->warcrySounds.empty());
}

TEST(ObjectsConfigLibraryTest, SpellsCoverTheNeighbourhoodAndShareBuffFormulas) {
  for (R id : {R::MeteorFall, R::LionShield, R::IcePeaks, R::Rage}) {
    auto spell = ObjectsConfigLibrary::Find(id);
    EXPECT_EQ(spell->tags, std::set<UnitTag>{UnitTag::Spell});
    EXPECT_EQ(spell->mask, UnitMasks::radius3x3());
    EXPECT_EQ(spell->manaPrice, 3);
    EXPECT_TRUE(spell->spriteConfigLevels.empty());
    EXPECT_TRUE(spell->damageSounds.empty());
  }
  auto shield = BuffsLibrary::Find(BuffId::Shield);
  auto lion = ObjectsConfigLibrary::Find(R::LionShield);
  EXPECT_EQ(*lion->stats.Find(StatId::Duration), *shield->stats.Find(StatId::Duration)) << "the same formula object";
  EXPECT_EQ(*lion->stats.Find(StatId::Reflection), *shield->stats.Find(StatId::Reflection));
  auto rageBuff = BuffsLibrary::Find(BuffId::Rage);
  auto rage = ObjectsConfigLibrary::Find(R::Rage);
  EXPECT_EQ(*rage->stats.Find(StatId::Damage), *rageBuff->stats.Find(StatId::Damage));
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::MeteorFall), StatId::Damage, 1), 12);
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::IcePeaks), StatId::Damage, 2), 7);
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::IcePeaks), StatId::Cooldown, 2), 10);
}

TEST(ObjectsConfigLibraryTest, SharedSoundLists) {
  EXPECT_EQ(ObjectsConfigLibrary::whooshSounds().back(), "common/swing5");
  EXPECT_EQ(ObjectsConfigLibrary::woodenDamage().front(), "tree/damage1");
  EXPECT_EQ(ObjectsConfigLibrary::woodenDie().size(), 5u);
}

}  // namespace
}  // namespace drumfield
