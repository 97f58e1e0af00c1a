#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct GamePlayTimeAnalyticsData : ModuleData {};
struct GamePlayTimeAnalyticsConfig : ModuleConfig {};

class GamePlayTimeAnalytics : public GameModuleConfigured<GamePlayTimeAnalyticsData, GamePlayTimeAnalyticsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
