#include "src/cards/units.h"

#include <algorithm>

#include "src/economy/player_resources.h"
#include "src/framework/documents/input_limits.h"
#include "src/economy/reward_collector.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/rx.h"
#include "src/framework/core/containers.h"

namespace drumfield {

ModuleTypes Units::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Units::Initialize() {
  // The collection is in the profile from the first run on.
  Data();
  RewardCollector::SetUnitRoute({&Units::IsUnitOrSpell, &Units::Unlock});
  return engine::Promise<>::Resolved();
}

// The reward route stays: it names static functions, and a new game after
// "Start over" must still turn unit rewards into cards.
void Units::Reset() {
  GameModuleConfigured<UnitsData, UnitsConfig>::Reset();
}

bool Units::IsUnit(ResourceId res) { return Contains(UnitsConfigInUse().playerUnits, res); }

bool Units::IsSpell(ResourceId res) { return Contains(UnitsConfigInUse().playerSpells, res); }

bool Units::IsUnitOrSpell(ResourceId res) { return IsUnit(res) || IsSpell(res); }

bool Units::IsEquiped(ResourceId unit) {
  const UnitsData& data = Data();
  return Contains(data.deck, unit) || Contains(data.spellDeck, unit);
}

HashTable<ResourceId, double> Units::GetUpgradePrice(ResourceId unit, int level) {
  HashTable<ResourceId, double> price;
  for (const auto& [resource, amount] : UnitsConfigInUse().Get(unit)->price.CalculateRound(level)) {
    // The Part placeholder is paid in cards of this very unit.
    price.Set(resource == ResourceId::Part ? unit : resource, amount);
  }
  return price;
}

bool Units::CanBeUpgraded(ResourceId unit) {
  const int level = Data().GetLevel(unit);
  return level < InputLimits::kMaxUnitLevel && PlayerResources::IsEnough(GetUpgradePrice(unit, level));
}

void Units::Unlock(ResourceId res) {
  int& level = Data().levels[res];
  level = std::max(1, level);
  Rx::Publish(MSG_UNLOCKED, res);
}

UnitsConfig& UnitsConfigInUse() {
  if (auto config = Units::Config()) return *config;
  // A game with no configuration plays with its own copy of the built-in tables.
  return BuiltInUnitsConfig();
}

}  // namespace drumfield
