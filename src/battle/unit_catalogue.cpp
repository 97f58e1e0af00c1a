#include "src/battle/unit_catalogue.h"

#include <memory>
#include <set>

#include "src/battle/buffs_library.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/spell_actions.h"

namespace drumfield {
namespace {

// One row of the unit table.
struct UnitRow {
  ResourceId id;
  std::set<UnitTag> tags;
  double manaPrice;
  ResourceId rarity;
  WorldId unlockWorld;
  BulletType bulletType;
  // Cooldown in seconds; 0: the unit has no Cooldown entry.
  double cooldown;
  double attack;
  double defense;
  // Health and damage at level 1; every level above multiplies them by the
  // growths below.
  double health;
  double range;
  double damage;
};

constexpr double kNoCooldown = 0;

// What each level multiplies a unit's health and damage by. Levels are what
// a player grows by, so one level must be felt in battle, and the enemies of
// a world's far end, a few levels above the player, must outlast a new deck.
constexpr double kHealthGrowth = 1.5;
constexpr double kDamageGrowth = 1.5;

std::shared_ptr<Formula> Linear(double offset, double k) { return std::make_shared<Formula>(Formula::Linear(offset, k)); }
std::shared_ptr<Formula> Const(double value) { return std::make_shared<Formula>(Formula::Const(value)); }

// What the card screens ask for a card's step from level L to L + 1: gold,
// and copies of the card itself, each offset + steep × L^power. The first
// two steps stay cheap, so the first battle's reward buys the first summon
// and upgrades; the later ones grow so fast that a level is a campaign's
// milestone, not a battle's.
constexpr double kUpgradeGoldOffset = 52;
constexpr double kUpgradeGoldSteep = 25;
constexpr double kUpgradeGoldPower = 4.5;
constexpr double kUpgradeCopiesOffset = 6;
constexpr double kUpgradeCopiesSteep = 2;
constexpr double kUpgradeCopiesPower = 3;

std::shared_ptr<Formula> Steep(double offset, double steep, double power) {
  auto formula = std::make_shared<Formula>();
  formula->offset = offset;
  formula->powerFunctionMultiplier = steep;
  formula->powerFunctionPower = power;
  return formula;
}

// The damage spells' damage at level 1; it grows with the units' damage, so
// a spell keeps its worth against the enemies of its level.
constexpr double kMeteorDamage = 12;
constexpr double kIcePeaksDamage = 5;

std::shared_ptr<Formula> Grown(double atLevelOne, double growth) {
  return std::make_shared<Formula>(Formula::Grown(atLevelOne, growth));
}

ResourcesFormula<ResourceId> UpgradePrice() {
  ResourcesFormula<ResourceId> price;
  price.Set(ResourceId::Gold, Steep(kUpgradeGoldOffset, kUpgradeGoldSteep, kUpgradeGoldPower));
  price.Set(ResourceId::Part, Steep(kUpgradeCopiesOffset, kUpgradeCopiesSteep, kUpgradeCopiesPower));
  return price;
}

std::shared_ptr<UnitConfig> MakeSpell(const CanBeApplied& canBeApplied, ResourcesFormula<StatId> stats,
                                      OnActAimed act) {
  auto spell = std::make_shared<UnitConfig>();
  spell->tags = {UnitTag::Spell};
  spell->mask = UnitMasks::radius3x3();
  spell->manaPrice = 3;
  spell->price = UpgradePrice();
  spell->canBeApplied = canBeApplied;
  spell->stats = std::move(stats);
  spell->act = std::move(act);
  return spell;
}

std::shared_ptr<UnitConfig> MakeUnit(const UnitRow& row) {
  auto unit = std::make_shared<UnitConfig>();
  unit->tags = row.tags;
  unit->manaPrice = row.manaPrice;
  unit->price = UpgradePrice();
  unit->rarity = row.rarity;
  unit->unlockWorld = row.unlockWorld;
  unit->bulletType = row.bulletType;
  unit->damageSounds = ObjectsConfigLibrary::critterDamage();
  unit->spriteConfigLevels = {SpriteConfig{}};
  unit->anyTagToAttack = {UnitTag::Building, UnitTag::Resource, UnitTag::Critter};

  ResourcesFormula<StatId> stats;
  stats.Set(StatId::Health, Grown(row.health, kHealthGrowth));
  stats.Set(StatId::Damage, Grown(row.damage, kDamageGrowth));
  stats.Set(StatId::Attack, Const(row.attack));
  stats.Set(StatId::Defense, Const(row.defense));
  stats.Set(StatId::Range, Const(row.range));
  stats.Set(StatId::Speed, Const(3));
  stats.Set(StatId::CritChance, Linear(5, 1));
  if (row.cooldown != kNoCooldown) stats.Set(StatId::Cooldown, Const(row.cooldown));
  unit->stats = std::move(stats);
  return unit;
}

// The very formula object of a buff's stat.
std::shared_ptr<Formula> BuffFormula(BuffId buff, StatId stat) { return *BuffsLibrary::Find(buff)->stats.Find(stat); }

}  // namespace

UnitConfigTable BuildUnitCatalogue() {
  using R = ResourceId;
  using T = UnitTag;
  using W = WorldId;
  using B = BulletType;
  UnitConfigTable configs;

  // Spells first.
  {
    ResourcesFormula<StatId> stats;
    stats.Set(StatId::Damage, Grown(kMeteorDamage, kDamageGrowth));
    configs.Set(R::MeteorFall, MakeSpell(ObjectsConfigLibrary::anyEnemy(), std::move(stats),
                                         &SpellActions::MeteorFall));
  }
  {
    ResourcesFormula<StatId> stats;
    stats.Set(StatId::Cooldown, Const(10));
    stats.Set(StatId::Duration, BuffFormula(BuffId::Shield, StatId::Duration));
    stats.Set(StatId::Reflection, BuffFormula(BuffId::Shield, StatId::Reflection));
    configs.Set(R::LionShield, MakeSpell(ObjectsConfigLibrary::anyFriend(), std::move(stats),
                                         &SpellActions::LionShield));
  }
  {
    ResourcesFormula<StatId> stats;
    stats.Set(StatId::Cooldown, Const(10));
    stats.Set(StatId::Duration, Linear(3, 0.5));
    stats.Set(StatId::Damage, Grown(kIcePeaksDamage, kDamageGrowth));
    configs.Set(R::IcePeaks,
                MakeSpell(ObjectsConfigLibrary::anyEnemy(), std::move(stats), &SpellActions::IcePeaks));
  }
  {
    ResourcesFormula<StatId> stats;
    stats.Set(StatId::Cooldown, Const(10));
    stats.Set(StatId::Duration, BuffFormula(BuffId::Rage, StatId::Duration));
    stats.Set(StatId::Damage, BuffFormula(BuffId::Rage, StatId::Damage));
    configs.Set(R::Rage, MakeSpell(ObjectsConfigLibrary::anyFriend(), std::move(stats), &SpellActions::Rage));
  }

  const std::set<UnitTag> leader{T::Critter, T::Leader};
  const std::set<UnitTag> attacker{T::Critter, T::Attacker};
  const std::set<UnitTag> digger{T::Critter, T::Digger, T::Attacker};
  const std::set<UnitTag> diggingLeader{T::Critter, T::Digger, T::Leader};

  const UnitRow rows[] = {
      {R::OrcRider, leader, 3, R::Common, W::Deserts, B::None, 6, 4, 2, 80, 1, 7},
      {R::Goblin, attacker, 1, R::Common, W::Deserts, B::None, 6, 4, 2, 60, 1, 6},
      {R::Troll, attacker, 1, R::Common, W::Deserts, B::None, 8, 4, 2, 60, 1, 5},
      {R::Peasant, digger, 1, R::Common, W::Grimwald, B::None, 6, 2, 2, 60, 1, 6},
      {R::Paladin, digger, 3, R::Uncommon, W::Grimwald, B::None, 10, 4, 2, 150, 1, 15},
      {R::HumanLeader, leader, 3, R::Legendary, W::Grimwald, B::None, kNoCooldown, 3, 3, 60, 1, 6},
      {R::Mage, digger, 2, R::Uncommon, W::Grimwald, B::Fireball, 12, 4, 2, 70, 4, 13},
      {R::Archer, digger, 1, R::Common, W::Grimwald, B::Arrow, 8, 4, 2, 60, 3, 6},
      {R::Bear, digger, 1, R::Common, W::Grimwald, B::None, 10, 4, 4, 90, 1, 4},
      {R::Dragon, digger, 1, R::Common, W::Grimwald, B::None, 10, 4, 5, 48, 1, 9},
      {R::Dwarf, digger, 1, R::Common, W::IceWorld, B::None, 10, 3, 2, 66, 1, 5},
      {R::ElfArcher, digger, 2, R::Common, W::IceWorld, B::Arrow, 12, 4, 2, 55, 5, 10},
      {R::ElfLeader, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 3, 4, 80, 1, 7},
      {R::ElfPrincess, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 4, 4, 70, 1, 8},
      {R::Ent, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 4, 3, 100, 1, 6},
      {R::Fairy, digger, 2, R::Common, W::IceWorld, B::Blueball, 12, 4, 2, 60, 4, 10},
      {R::Ghost, digger, 1, R::Common, W::Deserts, B::None, 10, 4, 2, 45, 1, 8},
      {R::Golem, digger, 1, R::Common, W::HellWorld, B::None, 10, 4, 2, 130, 1, 3.3},
      {R::Griffin, digger, 1, R::Common, W::IceWorld, B::None, 10, 4, 2, 48, 1, 6},
      {R::Horror, digger, 1, R::Common, W::HellWorld, B::None, 10, 4, 2, 100, 1, 9},
      {R::Orc, digger, 1, R::Common, W::Deserts, B::None, 10, 4, 2, 66, 1, 6.5},
      {R::OrcBard, digger, 1, R::Common, W::Deserts, B::None, 10, 4, 2, 55, 1, 7.8},
      {R::RiderZombie, digger, 1, R::Common, W::HellWorld, B::None, 10, 4, 2, 80, 1, 5.4},
      {R::Skeleton, digger, 1, R::Common, W::HellWorld, B::None, 8, 4, 2, 45, 1, 8},
      {R::Unicorn, digger, 1, R::Common, W::IceWorld, B::None, 10, 4, 2, 48, 1, 6},
      {R::Zombie, digger, 1, R::Common, W::HellWorld, B::None, 8, 4, 2, 90, 1, 4},
      {R::Aazang, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 20, 1, 6},
      {R::Wacool, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 20, 1, 6},
      {R::Basilisk, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 40, 1, 8},
      {R::Spider, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 20, 1, 6},
  };
  for (const UnitRow& row : rows) configs.Set(row.id, MakeUnit(row));

  // The mounted orc is a leader that only strikes what comes close.
  configs[R::OrcRider]->anyTagToAttack.clear();
  configs[R::Goblin]->warcrySounds = {"goblin/warcry1", "goblin/warcry2", "goblin/warcry3", "goblin/warcry4"};
  configs[R::Troll]->warcrySounds = {"troll/warcry1", "troll/warcry2", "troll/warcry3"};
  return configs;
}

}  // namespace drumfield
