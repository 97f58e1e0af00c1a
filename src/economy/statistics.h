#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct StatisticsData : ModuleData {};
struct StatisticsConfig : ModuleConfig {};

class Statistics : public GameModuleConfigured<StatisticsData, StatisticsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
