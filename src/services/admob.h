#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct AdmobData : ModuleData {};
struct AdmobConfig : ModuleConfig {};

class Admob : public GameModuleConfigured<AdmobData, AdmobConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
