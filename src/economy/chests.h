#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct ChestsData : ModuleData {};
struct ChestsConfig : ModuleConfig {};

class Chests : public GameModuleConfigured<ChestsData, ChestsConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
