#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct PlayerResourcesData : ModuleData {};
struct PlayerResourcesConfig : ModuleConfig {};

class PlayerResources : public GameModuleConfigured<PlayerResourcesData, PlayerResourcesConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
