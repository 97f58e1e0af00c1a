#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct GloryPathData : ModuleData {};
struct GloryPathConfig : ModuleConfig {};

class GloryPath : public GameModuleConfigured<GloryPathData, GloryPathConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
