#pragma once
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct AdmobData : ModuleData {};
struct AdmobConfig : ModuleConfig {};

class Admob : public GameModuleConfigured<AdmobData, AdmobConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
