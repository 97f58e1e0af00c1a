#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct GamePlayTimeAnalyticsData : ModuleData {};
struct GamePlayTimeAnalyticsConfig : ModuleConfig {};

class GamePlayTimeAnalytics : public GameModuleConfigured<GamePlayTimeAnalyticsData, GamePlayTimeAnalyticsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
