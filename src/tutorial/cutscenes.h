#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct CutscenesData : ModuleData {};
struct CutscenesConfig : ModuleConfig {};

class Cutscenes : public GameModuleConfigured<CutscenesData, CutscenesConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
