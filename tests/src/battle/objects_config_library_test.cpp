/*
 * Pins the table of units and spells: the order of its keys, tags, mana prices, growth per level,
 * sounds, masks and the formulas that spells share with buffs. Tests either look up single entries
 * with Find or walk configs() and branch on the Spell and Leader tags, so an entry added later is
 * held to the general rules as well. StatAt gives a stat before rounding, while CalculateRound
 * gives the rounded set for a level. The tests only read the library, so they may run in any
 * order.
 */
#include "src/battle/objects_config_library.h"

#include <gtest/gtest.h>

#include "src/battle/buffs_library.h"

namespace drumfield {
namespace {

using R = ResourceId;

// Find yields a pointer to a formula pointer, and either may be null, so both are tested before
// Calculate. A missing stat comes back as 0, the same as a formula that yields 0; a test that must
// tell the two apart has to call Find itself.
double StatAt(const UnitConfig& definition, StatId stat, int level) {
  const auto* formula = definition.stats.Find(stat);
  return formula && *formula ? (*formula)->Calculate(level) : 0;
}

TEST(ObjectsConfigLibraryTest, HoldsThirtyFourEntriesSpellsFirst) {
  // Vector equality compares position by position, so moving an entry fails here just as adding or
  // dropping one does. The first four are the spells.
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
    // Stops the test when an entry is missing, because the next checks dereference the result.
    ASSERT_TRUE(definition);
    EXPECT_TRUE(definition->HasTag(UnitTag::Leader)) << ResourceIdName(id);
    EXPECT_FALSE(definition->HasTag(UnitTag::Attacker)) << ResourceIdName(id);
  }
  // The converse rule: an entry that is neither a spell nor a leader must carry Attacker, so a new
  // unit without that tag fails here even though no list names it.
  for (const auto& [id, definition] : ObjectsConfigLibrary::configs()) {
    if (definition->HasTag(UnitTag::Spell) || definition->HasTag(UnitTag::Leader)) continue;
    EXPECT_TRUE(definition->HasTag(UnitTag::Attacker)) << ResourceIdName(id);
  }
}

TEST(ObjectsConfigLibraryTest, PlayersCardsCostOneToThreeAndTheEnemysBeastsFour) {
  // Spells cost 3 and leaders 4. OrcRider and HumanLeader are leaders left out of the price rule,
  // so this test says nothing about their price.
  for (const auto& [id, definition] : ObjectsConfigLibrary::configs()) {
    if (definition->HasTag(UnitTag::Spell)) {
      EXPECT_EQ(definition->manaPrice, 3) << ResourceIdName(id);
    } else if (definition->HasTag(UnitTag::Leader) && id != R::OrcRider && id != R::HumanLeader) {
      EXPECT_EQ(definition->manaPrice, 4) << ResourceIdName(id);
    }
  }
  for (R id : {R::Peasant, R::Archer, R::Goblin, R::Troll, R::Bear, R::Dragon, R::Dwarf, R::Griffin, R::Unicorn,
               R::Ghost, R::Golem, R::Horror, R::Orc, R::OrcBard, R::RiderZombie, R::Skeleton, R::Zombie})
    EXPECT_EQ(ObjectsConfigLibrary::Find(id)->manaPrice, 1) << ResourceIdName(id);
  for (R id : {R::Mage, R::ElfArcher, R::Fairy})
    EXPECT_EQ(ObjectsConfigLibrary::Find(id)->manaPrice, 2) << ResourceIdName(id);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Paladin)->manaPrice, 3);
  for (R id : {R::Aazang, R::Wacool, R::Basilisk, R::Spider}) {
    EXPECT_EQ(ObjectsConfigLibrary::Find(id)->manaPrice, 4) << ResourceIdName(id);
    EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(id), StatId::Cooldown, 3), 20) << ResourceIdName(id);
  }
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::Peasant), StatId::Cooldown, 1), 6);
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::Mage), StatId::Cooldown, 1), 12);
  // Compared with nullptr directly, since StatAt would return 0 both for no cooldown at all and
  // for a cooldown of 0.
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::HumanLeader)->stats.Find(StatId::Cooldown), nullptr);
}

// Growth compounds: the value at a level is the level 1 value times 1.5 to the power of level
// minus one, rounded once at the end. Paladin at level 5 has 150 * 5.0625 = 759.375, so 759
// health, and 15 * 5.0625 = 75.9375, so 76 damage. Rounding at each level instead would drift away
// from these numbers.
TEST(ObjectsConfigLibraryTest, EachLevelMultipliesHealthAndDamageByTheSameShare) {
  struct Expected {
    R unit;
    int level;
    int health;
    int damage;
  };
  // Level 1 is the table's own; each level above adds half; half-way values
  // round to even.
  for (Expected e : {Expected{R::Peasant, 1, 60, 6}, Expected{R::Peasant, 2, 90, 9}, Expected{R::Peasant, 3, 135, 14},
                     Expected{R::Paladin, 1, 150, 15}, Expected{R::Paladin, 5, 759, 76}, Expected{R::Spider, 1, 20, 6}}) {
    auto stats = ObjectsConfigLibrary::Find(e.unit)->stats.CalculateRound(e.level);
    EXPECT_EQ(stats[StatId::Health], e.health) << ResourceIdName(e.unit) << " L" << e.level;
    EXPECT_EQ(stats[StatId::Damage], e.damage) << ResourceIdName(e.unit) << " L" << e.level;
  }
  for (const auto& [id, definition] : ObjectsConfigLibrary::configs()) {
    if (definition->HasTag(UnitTag::Spell)) continue;
    // The ratio needs unrounded values. Peasant has 135 at level 3 and 202.5 at level 4, exactly
    // 1.5 times as much; rounded to 202 the ratio would be about 1.496. A unit without a health
    // formula gives 0 / 0, which is NaN and fails the comparison.
    const double grown = StatAt(*definition, StatId::Health, 4) / StatAt(*definition, StatId::Health, 3);
    EXPECT_DOUBLE_EQ(grown, 1.5) << ResourceIdName(id);
  }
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
    // A single zero offset, so a unit's mask is just its own cell, unlike the 3x3 mask of the
    // spells.
    EXPECT_EQ(definition->mask, (std::vector<engine::Int2>{{0, 0}}));
    // OrcRider alone has an empty set. For the other units the set must match exactly, so an extra
    // tag fails as surely as a missing one.
    if (id == R::OrcRider) {
      EXPECT_TRUE(definition->anyTagToAttack.empty());
    } else {
      EXPECT_EQ(definition->anyTagToAttack,
                (std::set<UnitTag>{UnitTag::Building, UnitTag::Resource, UnitTag::Critter}));
    }
  }
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Goblin)->warcrySounds.size(), 4u);
  EXPECT_EQ(ObjectsConfigLibrary::Find(R::Troll)->warcrySounds.front(), "troll/warcry1");
  // An entry may have no warcries at all, so code that picks one has to allow for an empty list.
  EXPECT_TRUE(ObjectsConfigLibrary::Find(R::Peasant)->warcrySounds.empty());
}

TEST(ObjectsConfigLibraryTest, SpellsCoverTheNeighbourhoodAndShareBuffFormulas) {
  for (R id : {R::MeteorFall, R::LionShield, R::IcePeaks, R::Rage}) {
    auto spell = ObjectsConfigLibrary::Find(id);
    // Exact equality means that a spell carries no second tag, neither Leader nor Attacker. The
    // loops in the other tests can therefore skip spells by this one tag.
    EXPECT_EQ(spell->tags, std::set<UnitTag>{UnitTag::Spell});
    EXPECT_EQ(spell->mask, UnitMasks::radius3x3());
    EXPECT_EQ(spell->manaPrice, 3);
    EXPECT_TRUE(spell->spriteConfigLevels.empty());
    EXPECT_TRUE(spell->damageSounds.empty());
  }
  auto shield = BuffsLibrary::Find(BuffId::Shield);
  auto lion = ObjectsConfigLibrary::Find(R::LionShield);
  // One dereference of Find's result gives the formula pointer, so this compares identity and not
  // value: two separate formulas with equal numbers would fail. Sharing keeps the spell and the
  // buff it grants from drifting apart when one of them is retuned.
  EXPECT_EQ(*lion->stats.Find(StatId::Duration), *shield->stats.Find(StatId::Duration)) << "the same formula object";
  EXPECT_EQ(*lion->stats.Find(StatId::Reflection), *shield->stats.Find(StatId::Reflection));
  auto rageBuff = BuffsLibrary::Find(BuffId::Rage);
  auto rage = ObjectsConfigLibrary::Find(R::Rage);
  EXPECT_EQ(*rage->stats.Find(StatId::Damage), *rageBuff->stats.Find(StatId::Damage));
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::MeteorFall), StatId::Damage, 1), 12);
  // The raw value is 7.5; a unit hit by the level 2 spell receives it rounded to 8.
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::IcePeaks), StatId::Damage, 2), 7.5);
  EXPECT_EQ(StatAt(*ObjectsConfigLibrary::Find(R::IcePeaks), StatId::Cooldown, 2), 10);
}

TEST(ObjectsConfigLibraryTest, SharedSoundLists) {
  EXPECT_EQ(ObjectsConfigLibrary::whooshSounds().back(), "common/swing5");
  EXPECT_EQ(ObjectsConfigLibrary::woodenDamage().front(), "tree/damage1");
  EXPECT_EQ(ObjectsConfigLibrary::woodenDie().size(), 5u);
}

}  // namespace
}  // namespace drumfield
