/*
 * Declares localization as a module with one settings record and one configuration record, neither
 * of which adds fields to its base.
 */
#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct LocalizationSettings : ModuleData {};
struct LocalizationConfig : ModuleConfig {};

class Localization : public GameModuleConfigured<LocalizationSettings, LocalizationConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
