#pragma once
#include <string>

#include "engine/core/promise.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct MonetizationData : ModuleData {};
struct MonetizationConfig : ModuleConfig {};

class Monetization : public GameModuleConfigured<MonetizationData, MonetizationConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  // Whether a rewarded advertisement can be shown now.
  static bool HaveRewarded();
  // Shows a rewarded advertisement; resolves when the reward was earned and
  // rejects when it was closed early, failed, or none was ready.
  static engine::Promise<> ShowRewarded(const std::string& placement);
};

}  // namespace drumfield
