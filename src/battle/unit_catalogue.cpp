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
  double healthOffset;
  double range;
  // What each level adds to health and damage, and the damage at level 0:
  // a card's stats are offset + per level × L.
  double healthPerLevel;
  double damageOffset;
  double damagePerLevel;
};

constexpr double kNoCooldown = 0;

std::shared_ptr<Formula> Linear(double offset, double k) { return std::make_shared<Formula>(Formula::Linear(offset, k)); }
std::shared_ptr<Formula> Const(double value) { return std::make_shared<Formula>(Formula::Const(value)); }

std::shared_ptr<UnitConfig> MakeSpell(const CanBeApplied& canBeApplied, ResourcesFormula<StatId> stats,
                                      OnActAimed act) {
  auto spell = std::make_shared<UnitConfig>();
  spell->tags = {UnitTag::Spell};
  spell->mask = UnitMasks::radius3x3();
  spell->manaPrice = 3;
  spell->canBeApplied = canBeApplied;
  spell->stats = std::move(stats);
  spell->act = std::move(act);
  return spell;
}

std::shared_ptr<UnitConfig> MakeUnit(const UnitRow& row) {
  auto unit = std::make_shared<UnitConfig>();
  unit->tags = row.tags;
  unit->manaPrice = row.manaPrice;
  unit->rarity = row.rarity;
  unit->unlockWorld = row.unlockWorld;
  unit->bulletType = row.bulletType;
  unit->damageSounds = ObjectsConfigLibrary::critterDamage();
  unit->spriteConfigLevels = {SpriteConfig{}};
  unit->anyTagToAttack = {UnitTag::Building, UnitTag::Resource, UnitTag::Critter};

  ResourcesFormula<StatId> stats;
  stats.Set(StatId::Health, Linear(row.healthOffset, row.healthPerLevel));
  stats.Set(StatId::Damage, Linear(row.damageOffset, row.damagePerLevel));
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
    stats.Set(StatId::Damage, Linear(10, 2));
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
    stats.Set(StatId::Damage, Linear(3, 2));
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
      {R::OrcRider, leader, 3, R::Common, W::Deserts, B::None, 6, 4, 2, 55, 1, 5, 4, 2},
      {R::Goblin, attacker, 3, R::Common, W::Deserts, B::None, 6, 4, 2, 55, 1, 5, 4, 2},
      {R::Troll, attacker, 3, R::Common, W::Deserts, B::None, 6, 4, 2, 55, 1, 5, 4, 2},
      {R::Peasant, digger, 1, R::Common, W::Grimwald, B::None, 6, 2, 2, 55, 1, 5, 4, 2},
      {R::Paladin, digger, 3, R::Uncommon, W::Grimwald, B::None, 10, 4, 2, 55, 1, 5, 4, 2},
      {R::HumanLeader, leader, 3, R::Legendary, W::Grimwald, B::None, kNoCooldown, 3, 3, 55, 1, 5, 4, 2},
      {R::Mage, digger, 3, R::Uncommon, W::Grimwald, B::Fireball, 15, 4, 2, 55, 4, 5, 4, 2},
      {R::Archer, digger, 2, R::Common, W::Grimwald, B::Arrow, 8, 4, 2, 55, 3, 5, 4, 2},
      {R::Bear, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 4, 55, 1, 5, 4, 2},
      {R::Dragon, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 5, 55, 1, 5, 4, 2},
      {R::Dwarf, digger, 4, R::Common, W::IceWorld, B::None, 20, 3, 2, 55, 1, 5, 4, 2},
      {R::ElfArcher, digger, 4, R::Common, W::IceWorld, B::Arrow, 20, 4, 2, 55, 5, 5, 4, 2},
      {R::ElfLeader, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 3, 4, 55, 1, 5, 4, 2},
      {R::ElfPrincess, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 4, 4, 55, 1, 5, 4, 2},
      {R::Ent, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 4, 3, 55, 1, 5, 4, 2},
      {R::Fairy, digger, 4, R::Common, W::IceWorld, B::Blueball, 20, 4, 2, 55, 4, 5, 4, 2},
      {R::Ghost, digger, 4, R::Common, W::Deserts, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::Golem, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::Griffin, digger, 4, R::Common, W::IceWorld, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::Horror, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::Orc, digger, 4, R::Common, W::Deserts, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::OrcBard, digger, 4, R::Common, W::Deserts, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::RiderZombie, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::Skeleton, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::Unicorn, digger, 4, R::Common, W::IceWorld, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::Zombie, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1, 5, 4, 2},
      {R::Aazang, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 15, 1, 5, 4, 2},
      {R::Wacool, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 15, 1, 5, 4, 2},
      {R::Basilisk, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 15, 1, 5, 4, 2},
      {R::Spider, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 15, 1, 5, 4, 2},
  };
  for (const UnitRow& row : rows) configs.Set(row.id, MakeUnit(row));

  // The mounted orc is a leader that only strikes what comes close.
  configs[R::OrcRider]->anyTagToAttack.clear();
  configs[R::Goblin]->warcrySounds = {"goblin/warcry1", "goblin/warcry2", "goblin/warcry3", "goblin/warcry4"};
  configs[R::Troll]->warcrySounds = {"troll/warcry1", "troll/warcry2", "troll/warcry3"};
  return configs;
}

}  // namespace drumfield
