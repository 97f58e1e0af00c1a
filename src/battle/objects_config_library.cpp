#include "src/battle/objects_config_library.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "src/battle/buffs_library.h"
#include "src/battle/units_config.h"
#include "src/battle/world_event.h"

namespace drumfield {

using engine::Int2;
using engine::Vec3;

namespace {

constexpr Int2 kPlayerFacing{0, 1};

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
};

constexpr double kNoCooldown = 0;

std::shared_ptr<Formula> Linear(double offset, double k) { return std::make_shared<Formula>(Formula::Linear(offset, k)); }
std::shared_ptr<Formula> Const(double value) { return std::make_shared<Formula>(Formula::Const(value)); }
constexpr double kHealthPerLevel = 5;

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
  stats.Set(StatId::Health, Linear(row.healthOffset, kHealthPerLevel));
  stats.Set(StatId::Damage, Linear(4, 2));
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

UnitConfigTable BuildCatalogue() {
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
                                         &ObjectsConfigLibrary::MeteorFall));
  }
  {
    ResourcesFormula<StatId> stats;
    stats.Set(StatId::Cooldown, Const(10));
    stats.Set(StatId::Duration, BuffFormula(BuffId::Shield, StatId::Duration));
    stats.Set(StatId::Reflection, BuffFormula(BuffId::Shield, StatId::Reflection));
    configs.Set(R::LionShield, MakeSpell(ObjectsConfigLibrary::anyFriend(), std::move(stats),
                                         &ObjectsConfigLibrary::LionShield));
  }
  {
    ResourcesFormula<StatId> stats;
    stats.Set(StatId::Cooldown, Const(10));
    stats.Set(StatId::Duration, Linear(3, 0.5));
    stats.Set(StatId::Damage, Linear(3, 2));
    configs.Set(R::IcePeaks,
                MakeSpell(ObjectsConfigLibrary::anyEnemy(), std::move(stats), &ObjectsConfigLibrary::IcePeaks));
  }
  {
    ResourcesFormula<StatId> stats;
    stats.Set(StatId::Cooldown, Const(10));
    stats.Set(StatId::Duration, BuffFormula(BuffId::Rage, StatId::Duration));
    stats.Set(StatId::Damage, BuffFormula(BuffId::Rage, StatId::Damage));
    configs.Set(R::Rage, MakeSpell(ObjectsConfigLibrary::anyFriend(), std::move(stats), &ObjectsConfigLibrary::Rage));
  }

  const std::set<UnitTag> leader{T::Critter, T::Leader};
  const std::set<UnitTag> attacker{T::Critter, T::Attacker};
  const std::set<UnitTag> digger{T::Critter, T::Digger, T::Attacker};
  const std::set<UnitTag> diggingLeader{T::Critter, T::Digger, T::Leader};

  const UnitRow rows[] = {
      {R::OrcRider, leader, 3, R::Common, W::Deserts, B::None, 6, 4, 2, 55, 1},
      {R::Goblin, attacker, 3, R::Common, W::Deserts, B::None, 6, 4, 2, 55, 1},
      {R::Troll, attacker, 3, R::Common, W::Deserts, B::None, 6, 4, 2, 55, 1},
      {R::Peasant, digger, 1, R::Common, W::Grimwald, B::None, 6, 2, 2, 55, 1},
      {R::Paladin, digger, 3, R::Uncommon, W::Grimwald, B::None, 10, 4, 2, 55, 1},
      {R::HumanLeader, leader, 3, R::Legendary, W::Grimwald, B::None, kNoCooldown, 3, 3, 55, 1},
      {R::Mage, digger, 3, R::Uncommon, W::Grimwald, B::Fireball, 15, 4, 2, 55, 4},
      {R::Archer, digger, 2, R::Common, W::Grimwald, B::Arrow, 8, 4, 2, 55, 3},
      {R::Bear, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 4, 55, 1},
      {R::Dragon, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 5, 55, 1},
      {R::Dwarf, digger, 4, R::Common, W::IceWorld, B::None, 20, 3, 2, 55, 1},
      {R::ElfArcher, digger, 4, R::Common, W::IceWorld, B::Arrow, 20, 4, 2, 55, 5},
      {R::ElfLeader, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 3, 4, 55, 1},
      {R::ElfPrincess, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 4, 4, 55, 1},
      {R::Ent, diggingLeader, 4, R::Common, W::IceWorld, B::None, 20, 4, 3, 55, 1},
      {R::Fairy, digger, 4, R::Common, W::IceWorld, B::Blueball, 20, 4, 2, 55, 4},
      {R::Ghost, digger, 4, R::Common, W::Deserts, B::None, 20, 4, 2, 55, 1},
      {R::Golem, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1},
      {R::Griffin, digger, 4, R::Common, W::IceWorld, B::None, 20, 4, 2, 55, 1},
      {R::Horror, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1},
      {R::Orc, digger, 4, R::Common, W::Deserts, B::None, 20, 4, 2, 55, 1},
      {R::OrcBard, digger, 4, R::Common, W::Deserts, B::None, 20, 4, 2, 55, 1},
      {R::RiderZombie, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1},
      {R::Skeleton, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1},
      {R::Unicorn, digger, 4, R::Common, W::IceWorld, B::None, 20, 4, 2, 55, 1},
      {R::Zombie, digger, 4, R::Common, W::HellWorld, B::None, 20, 4, 2, 55, 1},
      {R::Aazang, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 15, 1},
      {R::Wacool, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 15, 1},
      {R::Basilisk, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 15, 1},
      {R::Spider, digger, 4, R::Common, W::Grimwald, B::None, 20, 4, 2, 15, 1},
  };
  for (const UnitRow& row : rows) configs.Set(row.id, MakeUnit(row));

  // The mounted orc is a leader that only strikes what comes close.
  configs[R::OrcRider]->anyTagToAttack.clear();
  configs[R::Goblin]->warcrySounds = {"goblin/warcry1", "goblin/warcry2", "goblin/warcry3", "goblin/warcry4"};
  configs[R::Troll]->warcrySounds = {"troll/warcry1", "troll/warcry2", "troll/warcry3"};
  return configs;
}

bool AddTeamAt(BattleLocation& location, Int2 pos, UnitTargets& targets, bool friends) {
  const CellObjects* objects = location.GetObjects(pos);
  if (!objects) return false;
  bool added = false;
  for (BattleUnit* unit : *objects) {
    if ((unit->teamID == kPlayerTeam) != friends) continue;
    if (targets.Add(unit)) added = true;
  }
  return added;
}

double SpellDamage(const UnitConfig& definition, int level, bool rounded) {
  const auto* slot = definition.stats.Find(StatId::Damage);
  if (!slot || !*slot) return 0;
  const Formula* damage = slot->get();
  return rounded ? static_cast<double>(damage->CalculateRound(level)) : damage->Calculate(level);
}

// The spell's definition in use and the units it would touch; none when the
// id has no definition or nothing is in reach.
struct SpellCast {
  std::shared_ptr<UnitConfig> definition;
  UnitTargets targets;
};

std::optional<SpellCast> BeginSpell(BattleLocation& location, ResourceId oid, Int2 pos) {
  auto definition = ObjectsConfigLibrary::Definition(oid);
  if (!definition) return std::nullopt;
  UnitTargets targets = ObjectsConfigLibrary::CollectTargets(location, oid, *definition, pos);
  if (targets.Empty()) return std::nullopt;
  return SpellCast{std::move(definition), std::move(targets)};
}

WorldEvent SpellEvent(BattleLocation& location, BattleUnit* target) {
  WorldEvent ev;
  ev.location = &location;
  ev.target = target;
  return ev;
}

// Everything one meteor fall shares between its meteors.
struct MeteorCastState {
  BattleLocation* location = nullptr;
  std::shared_ptr<UnitConfig> definition;
  UnitTargets targets;
  // Damage accumulated per unit over the whole cast, in order of first hit.
  HashTable<BattleUnit*, double> damage;
  int level = 0;
  Int2 pos;
};

void LandMeteor(const std::shared_ptr<MeteorCastState>& cast, Int2 funnel,
                const std::shared_ptr<BattleEffect>& meteor) {
  BattleLocation& location = *cast->location;
  BattleWorld& world = location.GetWorld();
  const Int2 landing = cast->pos + funnel;

  if (meteor) {
    const Vec3 startScale = meteor->GetScale();
    world.Tween([meteor, startScale](float t) { meteor->SetScale(startScale * (1 - engine::Clamp01(t))); },
                ObjectsConfigLibrary::kMeteorShrinkSeconds);
  }
  world.Fx("meteorFall", landing);
  world.PlaySound("explosion1");

  auto addAt = [&](Int2 cell, double amount) {
    const CellObjects* objects = location.GetObjects(cell);
    if (!objects) return;
    for (BattleUnit* unit : *objects) {
      if (cast->targets.Contains(unit)) cast->damage[unit] += amount;
    }
  };
  const double half = ObjectsConfigLibrary::kMeteorShare;
  if (funnel != Int2{0, 0}) {
    const double splash = half * SpellDamage(*cast->definition, cast->level, true);
    for (Int2 offset : UnitMasks::radius3x3()) addAt(landing + offset, splash);
  }
  addAt(landing, half * SpellDamage(*cast->definition, cast->level, false));

  // Every unit hit so far by this cast takes its whole running total again.
  for (const auto& [unit, amount] : cast->damage) {
    if (!unit->IsAlive()) continue;
    WorldEvent ev = SpellEvent(location, unit);
    ev.stats.Set(StatId::Damage, std::trunc(amount));
    unit->RecieveEvent(ev);
  }
}

void LaunchMeteor(const std::shared_ptr<MeteorCastState>& cast, Int2 funnel) {
  BattleWorld& world = cast->location->GetWorld();
  const Vec3 ground = world.CellToWorld(cast->pos + funnel);
  const Vec3 sky = ground + Vec3{0, ObjectsConfigLibrary::kMeteorHeight, 0};
  std::shared_ptr<BattleEffect> meteor = world.Fx("meteor", sky);
  world
      .Tween(
          [meteor, sky, ground](float t) {
            if (meteor) meteor->SetPosition(Vec3::Lerp(sky, ground, engine::Clamp01(t)));
          },
          ObjectsConfigLibrary::kMeteorFallSeconds)
      .Then([cast, funnel, meteor] { LandMeteor(cast, funnel, meteor); });
}

}  // namespace

const UnitConfigTable& ObjectsConfigLibrary::configs() {
  BuffsLibrary::Buffs();  // the spells read the buffs' formulas
  static const UnitConfigTable configs = BuildCatalogue();
  return configs;
}

const CanBeApplied& ObjectsConfigLibrary::anyEnemy() {
  static const CanBeApplied test = [](BattleLocation& location, ResourceId, Int2 pos, UnitTargets& targets) {
    return AddTeamAt(location, pos, targets, false);
  };
  return test;
}

const CanBeApplied& ObjectsConfigLibrary::anyFriend() {
  static const CanBeApplied test = [](BattleLocation& location, ResourceId, Int2 pos, UnitTargets& targets) {
    return AddTeamAt(location, pos, targets, true);
  };
  return test;
}

const OnActAimed& ObjectsConfigLibrary::spawnUnit() {
  static const OnActAimed act = [](BattleLocation& location, ResourceId oid, int level, Int2 pos) {
    const Int2 free = location.FindFreePositionNearPoint(pos, oid);
    BattleUnit* unit = location.SpawnUnit(free, oid, level, kPlayerTeam, kPlayerFacing);
    BattleWorld& world = location.GetWorld();
    world.Fx("spawn2", unit ? unit->position : free);
    world.PlaySound("spawn2");
    return true;
  };
  return act;
}

const std::vector<std::string>& ObjectsConfigLibrary::critterDamage() {
  static const std::vector<std::string> sounds{"common/damage1", "common/damage2", "common/damage3",
                                               "common/damage4", "common/damage5"};
  return sounds;
}

const std::vector<std::string>& ObjectsConfigLibrary::whooshSounds() {
  static const std::vector<std::string> sounds{"common/swing1", "common/swing2", "common/swing3", "common/swing4",
                                               "common/swing5"};
  return sounds;
}

const std::vector<std::string>& ObjectsConfigLibrary::woodenDamage() {
  static const std::vector<std::string> sounds{"tree/damage1", "tree/damage2", "tree/damage3", "tree/damage4",
                                               "tree/damage5"};
  return sounds;
}

const std::vector<std::string>& ObjectsConfigLibrary::woodenDie() {
  static const std::vector<std::string> sounds{"tree/die1", "tree/die2", "tree/die3", "tree/die4", "tree/die5"};
  return sounds;
}

UnitTargets ObjectsConfigLibrary::CollectTargets(BattleLocation& location, ResourceId oid,
                                                 const UnitConfig& definition, Int2 pos) {
  UnitTargets targets;
  if (!definition.canBeApplied) return targets;
  for (Int2 offset : definition.mask) definition.canBeApplied(location, oid, pos + offset, targets);
  return targets;
}

bool ObjectsConfigLibrary::MeteorFall(BattleLocation& location, ResourceId oid, int level, Int2 pos) {
  auto definition = Definition(oid);
  if (!definition) return false;
  // A uniformly random order of the mask; its first cells are the funnels.
  std::vector<Int2> pool = definition->mask;
  std::vector<Int2> funnels;
  while (!pool.empty() && static_cast<int>(funnels.size()) < kMeteorCount) {
    const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
    funnels.push_back(pool[index]);
    pool.erase(pool.begin() + index);
  }
  return CastMeteorFall(location, oid, level, pos, funnels);
}

bool ObjectsConfigLibrary::CastMeteorFall(BattleLocation& location, ResourceId oid, int level, Int2 pos,
                                          const std::vector<Int2>& funnels) {
  auto spell = BeginSpell(location, oid, pos);
  if (!spell) return false;
  auto cast = std::make_shared<MeteorCastState>();
  cast->location = &location;
  cast->definition = std::move(spell->definition);
  cast->targets = std::move(spell->targets);
  cast->level = level;
  cast->pos = pos;

  BattleWorld& world = location.GetWorld();
  for (size_t k = 0; k < funnels.size(); ++k) {
    const Int2 funnel = funnels[k];
    world.Delay(kMeteorInterval * static_cast<float>(k)).Then([cast, funnel] { LaunchMeteor(cast, funnel); });
  }
  return true;
}

bool ObjectsConfigLibrary::LionShield(BattleLocation& location, ResourceId oid, int level, Int2 pos) {
  auto spell = BeginSpell(location, oid, pos);
  if (!spell) return false;
  location.GetWorld().PlaySound("lionshield");
  for (BattleUnit* target : spell->targets) {
    WorldEvent ev = SpellEvent(location, target);
    ev.buffLevels.Set(BuffId::Shield, level);
    target->RecieveEvent(ev);
  }
  return true;
}

bool ObjectsConfigLibrary::IcePeaks(BattleLocation& location, ResourceId oid, int level, Int2 pos) {
  auto spell = BeginSpell(location, oid, pos);
  if (!spell) return false;
  BattleWorld& world = location.GetWorld();
  world.PlaySound("icepeaks");
  world.Fx("icepeaks", pos);
  const double damage = SpellDamage(*spell->definition, level, true);
  for (BattleUnit* target : spell->targets) {
    WorldEvent ev = SpellEvent(location, target);
    ev.stats.Set(StatId::Damage, damage);
    ev.buffLevels.Set(BuffId::Freeze, level);
    target->RecieveEvent(ev);
  }
  return true;
}

bool ObjectsConfigLibrary::Rage(BattleLocation& location, ResourceId oid, int level, Int2 pos) {
  auto spell = BeginSpell(location, oid, pos);
  if (!spell) return false;
  BattleWorld& world = location.GetWorld();
  world.PlaySound("rage");
  world.Fx("rage", pos);
  for (BattleUnit* target : spell->targets) {
    WorldEvent ev = SpellEvent(location, target);
    ev.buffLevels.Set(BuffId::Rage, level);
    target->RecieveEvent(ev);
  }
  return true;
}

std::shared_ptr<UnitConfig> ObjectsConfigLibrary::Find(ResourceId id) {
  const auto* found = configs().Find(id);
  return found ? *found : nullptr;
}

std::shared_ptr<UnitConfig> ObjectsConfigLibrary::Definition(ResourceId id) {
  const auto* found = UnitsConfigInUse().units.Find(id);
  return found ? *found : nullptr;
}

std::vector<ResourceId> ObjectsConfigLibrary::ReattachBehaviours(UnitConfigTable& table) {
  std::vector<ResourceId> dropped;
  for (ResourceId id : table.Keys()) {
    auto builtIn = Find(id);
    std::shared_ptr<UnitConfig>& definition = table[id];
    if (!builtIn || !definition) {
      dropped.push_back(id);
      table.Remove(id);
      continue;
    }
    definition->canBeApplied = builtIn->canBeApplied;
    definition->act = builtIn->act;
  }
  return dropped;
}

}  // namespace drumfield
