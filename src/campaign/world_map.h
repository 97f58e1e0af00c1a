#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct WorldMapData : ModuleData {};
struct WorldMapConfig : ModuleConfig {};

class WorldMap : public GameModuleConfigured<WorldMapData, WorldMapConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
