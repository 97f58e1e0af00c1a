#include "src/economy/statistics.h"

#include "src/battle/objects_config_library.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

ModuleTypes Statistics::GetDependencies() { return {}; }

engine::Promise<> Statistics::Initialize() {
  // The record goes into the profile from the first run on. The module has
  // no dependencies, so it only links its record once the profile is read.
  if (LocalProfile::LoadedOnce()) Data();
  return engine::Promise<>::Resolved();
}

// Counters stay within what the profile's reader takes.
void Statistics::Register(StatisticsType type, double count) {
  double& counter = Data().counters[type];
  counter = InputLimits::ClampMagnitude(counter + count);
}

double Statistics::Get(StatisticsType type) { return Data().counters[type]; }

void Statistics::RegisterSpawn(ResourceId model) {
  Register(StatisticsType::Spawn, 1);
  auto definition = ObjectsConfigLibrary::Definition(model);
  const bool spell = definition && definition->HasTag(UnitTag::Spell);
  Register(spell ? StatisticsType::SpawnSpell : StatisticsType::SpawnUnit, 1);
  double& spawns = Data().spawns[model];
  spawns = InputLimits::ClampMagnitude(spawns + 1);
}

double Statistics::GetSpawns(ResourceId model) { return Data().spawns[model]; }

void Statistics::RegisterFlag(const std::string& flag) { Data().flags[flag] = true; }

bool Statistics::GetFlag(const std::string& flag) { return Data().flags[flag]; }

DRUMFIELD_RECORD_DEFINE(StatisticsData)
DRUMFIELD_RECORD_DEFINE(StatisticsConfig)

}  // namespace drumfield
