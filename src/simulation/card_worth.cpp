/*
 * Scores cards by health times damage from their rounded stats: a unit at its own level and per
 * mana point, a leader at the battle's leader level and undivided.
 */
#include "src/simulation/card_worth.h"

#include <algorithm>

#include "src/battle/battle_core.h"
#include "src/battle/objects_config_library.h"

namespace drumfield {

namespace {

double HealthTimesDamage(const UnitConfig& definition, int level) {
  const auto stats = definition.stats.CalculateRound(level);
  const double* health = stats.Find(StatId::Health);
  const double* damage = stats.Find(StatId::Damage);
  // A stat the card lacks counts as 0 and makes the whole product 0.
  return (health ? *health : 0) * (damage ? *damage : 0);
}

}  // namespace

double UnitWorthForMana(ResourceId unit, int level) {
  auto definition = ObjectsConfigLibrary::Definition(unit);
  if (!definition) return 0;
  // Prices below 1 count as 1, which also avoids dividing by zero for a free unit.
  return HealthTimesDamage(*definition, level) / std::max(1.0, definition->manaPrice);
}

double LeaderWorth(ResourceId leader) {
  auto definition = ObjectsConfigLibrary::Definition(leader);
  return definition ? HealthTimesDamage(*definition, BattleCore::kLeaderLevel) : 0;
}

}  // namespace drumfield
