#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct MonetizationData : ModuleData {};
struct MonetizationConfig : ModuleConfig {};

class Monetization : public GameModuleConfigured<MonetizationData, MonetizationConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  // Whether a rewarded advertisement can be shown now.
  static bool HaveRewarded();
};

}  // namespace drumfield
