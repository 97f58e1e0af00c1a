#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct AppsflyerData : ModuleData {};
struct AppsflyerConfig : ModuleConfig {};

class Appsflyer : public GameModuleConfigured<AppsflyerData, AppsflyerConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
