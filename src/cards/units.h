#pragma once
#include "src/battle/units_config.h"
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct UnitsData : ModuleData {};

class Units : public GameModuleConfigured<UnitsData, UnitsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
