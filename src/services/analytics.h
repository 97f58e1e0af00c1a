#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct AnalyticsData : ModuleData {};
struct AnalyticsConfig : ModuleConfig {};

class Analytics : public GameModuleConfigured<AnalyticsData, AnalyticsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
