/*
 * Carries out four spells on a battle cell. Each one first resolves its definition and the targets
 * in reach, and reports false without striking when either is missing. The shield, ice and rage
 * spells then send their targets one event each at once, carrying a buff level and sometimes
 * damage. The meteor spell only schedules its meteors and returns; delays and tweens later launch
 * and land them, and they share one cast state that sums the damage per unit.
 */
#include "src/battle/spell_actions.h"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/core/random.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/world_event.h"

namespace drumfield {

using engine::Int2;
using engine::Vec3;

namespace {

// Gives 0 when the definition has no damage entry or the entry holds no formula, so callers need
// no check of their own.
double SpellDamage(const UnitConfig& definition, int level, bool rounded) {
  const auto* slot = definition.stats.Find(StatId::Damage);
  if (!slot || !*slot) return 0;
  const Formula* damage = slot->get();
  return rounded ? static_cast<double>(damage->CalculateRound(level)) : damage->Calculate(level);
}

// The spell's definition in use and the units it would touch; none when the
// id has no definition or nothing is in reach.
struct SpellCast {
  // Shared ownership keeps the formulas alive for a cast that goes on after the spell call has
  // returned.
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

// Every unit the spell reaches takes the buff at the spell's level, and the
// damage when the spell deals any.
void StrikeTargets(BattleLocation& location, const UnitTargets& targets, BuffId buff, int level,
                   std::optional<double> damage = std::nullopt) {
  for (BattleUnit* target : targets) {
    WorldEvent ev = SpellEvent(location, target);
    // Without a damage argument the stat stays unset, which differs from setting it to 0.
    if (damage) ev.stats.Set(StatId::Damage, *damage);
    ev.buffLevels.Set(buff, level);
    target->RecieveEvent(ev);
  }
}

// Everything one meteor fall shares between its meteors.
struct MeteorCastState {
  // Not owned: the battle has to outlive the delays and tweens that hold this state.
  BattleLocation* location = nullptr;
  std::shared_ptr<UnitConfig> definition;
  // Collected once at the cast; a unit that arrives later is not added.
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
    // The callback holds the effect and its starting scale by value, since it runs after this
    // function returns. Scale goes from full at t = 0 to nothing at t = 1, and the clamp stops an
    // overshoot from turning it negative.
    world.Tween([meteor, startScale](float t) { meteor->SetScale(startScale * (1 - engine::Clamp01(t))); },
                SpellActions::kMeteorShrinkSeconds);
  }
  world.Fx("meteorFall", landing);
  world.PlaySound("explosion1");

  auto addAt = [&](Int2 cell, double amount) {
    const CellObjects* objects = location.GetObjects(cell);
    if (!objects) return;
    for (BattleUnit* unit : *objects) {
      // Cells are read at landing but targets were fixed at the cast, so a target that has left
      // these cells is missed and a newcomer is spared.
      if (cast->targets.Contains(unit)) cast->damage[unit] += amount;
    }
  };
  const double half = SpellActions::kMeteorShare;
  // A meteor on the aimed cell itself does not splash; the others add the rounded share around
  // their landing cell before the unrounded share on it.
  if (funnel != Int2{0, 0}) {
    const double splash = half * SpellDamage(*cast->definition, cast->level, true);
    for (Int2 offset : UnitMasks::radius3x3()) addAt(landing + offset, splash);
  }
  addAt(landing, half * SpellDamage(*cast->definition, cast->level, false));

  // Every unit hit so far by this cast takes its whole running total again.
  for (const auto& [unit, amount] : cast->damage) {
    if (!unit->IsAlive()) continue;
    WorldEvent ev = SpellEvent(location, unit);
    // Truncating only what is sent keeps fractions in the sum: at a spell damage of 27, one splash
    // of 13.5 is sent as 13 and two as 27. A living target splashed for 6 by just the first two of
    // three meteors is sent 6, 12 and 12.
    ev.stats.Set(StatId::Damage, std::trunc(amount));
    unit->RecieveEvent(ev);
  }
}

void LaunchMeteor(const std::shared_ptr<MeteorCastState>& cast, Int2 funnel) {
  BattleWorld& world = cast->location->GetWorld();
  const Vec3 ground = world.CellToWorld(cast->pos + funnel);
  const Vec3 sky = ground + Vec3{0, SpellActions::kMeteorHeight, 0};
  std::shared_ptr<BattleEffect> meteor = world.Fx("meteor", sky);
  world
      .Tween(
          [meteor, sky, ground](float t) {
            // A missing effect skips only the movement; the tween still runs to its end, so the
            // landing and its damage still happen.
            if (meteor) meteor->SetPosition(Vec3::Lerp(sky, ground, engine::Clamp01(t)));
          },
          SpellActions::kMeteorFallSeconds)
      .Then([cast, funnel, meteor] { LandMeteor(cast, funnel, meteor); });
}

}  // namespace

bool SpellActions::MeteorFall(BattleLocation& location, ResourceId oid, int level, Int2 pos) {
  auto definition = ObjectsConfigLibrary::Definition(oid);
  if (!definition) return false;
  // A uniformly random order of the mask; its first cells are the funnels.
  std::vector<Int2> pool = definition->mask;
  std::vector<Int2> funnels;
  // Drawing without replacement gives each mask entry at most one meteor, and a mask of fewer than
  // three cells gives fewer meteors. The pool is a copy because erasing from the shared definition
  // would shrink the mask for later casts.
  while (!pool.empty() && static_cast<int>(funnels.size()) < kMeteorCount) {
    const int index = location.Random().Range(0, static_cast<int>(pool.size()));
    funnels.push_back(pool[index]);
    pool.erase(pool.begin() + index);
  }
  return CastMeteorFall(location, oid, level, pos, funnels);
}

// True means the meteors are scheduled, not that damage has been dealt.
bool SpellActions::CastMeteorFall(BattleLocation& location, ResourceId oid, int level, Int2 pos,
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
    // Meteors overlap: launches at 0, 0.2 and 0.4 seconds land at about 0.3, 0.5 and 0.7. Each
    // callback holds the shared state, which is freed once the last one lets go.
    world.Delay(kMeteorInterval * static_cast<float>(k)).Then([cast, funnel] { LaunchMeteor(cast, funnel); });
  }
  return true;
}

bool SpellActions::LionShield(BattleLocation& location, ResourceId oid, int level, Int2 pos) {
  auto spell = BeginSpell(location, oid, pos);
  if (!spell) return false;
  location.GetWorld().PlaySound("lionshield");
  StrikeTargets(location, spell->targets, BuffId::Shield, level);
  return true;
}

bool SpellActions::IcePeaks(BattleLocation& location, ResourceId oid, int level, Int2 pos) {
  auto spell = BeginSpell(location, oid, pos);
  if (!spell) return false;
  BattleWorld& world = location.GetWorld();
  world.PlaySound("icepeaks");
  world.Fx("icepeaks", pos);
  // Damage and freeze travel in the same event, so each target is notified once.
  StrikeTargets(location, spell->targets, BuffId::Freeze, level, SpellDamage(*spell->definition, level, true));
  return true;
}

bool SpellActions::Rage(BattleLocation& location, ResourceId oid, int level, Int2 pos) {
  auto spell = BeginSpell(location, oid, pos);
  if (!spell) return false;
  BattleWorld& world = location.GetWorld();
  world.PlaySound("rage");
  world.Fx("rage", pos);
  // No damage is passed: the damage stat in the definition is not dealt to the targets, who get
  // only the buff level.
  StrikeTargets(location, spell->targets, BuffId::Rage, level);
  return true;
}

}  // namespace drumfield
