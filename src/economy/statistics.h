#pragma once
#include <string>

#include "src/economy/resource_id.h"
#include "src/economy/statistics_type.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// Lifetime counters of the player's activity.
struct StatisticsData : ModuleData {
  HashTable<StatisticsType, double> counters;
  // Deployments per unit or spell id.
  HashTable<ResourceId, double> spawns;
  // Named flags; once set they stay true.
  HashTable<std::string, bool> flags;

  DRUMFIELD_RECORD(StatisticsData, ModuleData, counters, spawns, flags)
};

struct StatisticsConfig : ModuleConfig {
  DRUMFIELD_RECORD(StatisticsConfig, ModuleConfig)
};

class Statistics : public GameModuleConfigured<StatisticsData, StatisticsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  static void Register(StatisticsType type, double count);
  static double Get(StatisticsType type);
  // One more deployment of a unit or spell from the spawn bar.
  static void RegisterSpawn(ResourceId model);
  static double GetSpawns(ResourceId model);
  static void RegisterFlag(const std::string& flag);
  static bool GetFlag(const std::string& flag);
};

}  // namespace drumfield
