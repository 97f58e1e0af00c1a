#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct GloryPathData : ModuleData {};
struct GloryPathConfig : ModuleConfig {};

class GloryPath : public GameModuleConfigured<GloryPathData, GloryPathConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
