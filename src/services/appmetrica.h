#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct AppmetricaData : ModuleData {};
struct AppmetricaConfig : ModuleConfig {};

class Appmetrica : public GameModuleConfigured<AppmetricaData, AppmetricaConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
