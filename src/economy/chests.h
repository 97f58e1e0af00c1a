#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct ChestsData : ModuleData {};
struct ChestsConfig : ModuleConfig {};

class Chests : public GameModuleConfigured<ChestsData, ChestsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
