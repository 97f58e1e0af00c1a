#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct LuckyWheelData : ModuleData {};
struct LuckyWheelConfig : ModuleConfig {};

class LuckyWheel : public GameModuleConfigured<LuckyWheelData, LuckyWheelConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
