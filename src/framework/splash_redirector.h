/*
 * Declares a configured module whose data and config types add no fields to their bases and serve
 * as its template arguments.
 */
#pragma once
#include "src/framework/game_module_configured.h"
#include "src/framework/module_data.h"

namespace drumfield {

struct SplashRedirectorData : ModuleData {};
struct SplashRedirectorConfig : ModuleConfig {};

class SplashRedirector : public GameModuleConfigured<SplashRedirectorData, SplashRedirectorConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
};

}  // namespace drumfield
