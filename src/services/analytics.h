#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct AnalyticsData : ModuleData {};
struct AnalyticsConfig : ModuleConfig {};

class Analytics : public GameModuleConfigured<AnalyticsData, AnalyticsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
