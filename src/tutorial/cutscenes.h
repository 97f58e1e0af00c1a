#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct CutscenesData : ModuleData {};
struct CutscenesConfig : ModuleConfig {};

class Cutscenes : public GameModuleConfigured<CutscenesData, CutscenesConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
