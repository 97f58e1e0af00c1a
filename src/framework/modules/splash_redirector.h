#pragma once
#include <string>

#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

struct SplashRedirectorData : ModuleData {
  DRUMFIELD_RECORD(SplashRedirectorData, ModuleData)
};

struct SplashRedirectorConfig : ModuleConfig {
  std::string splashScene = "splash";
  DRUMFIELD_RECORD(SplashRedirectorConfig, ModuleConfig, splashScene)
};

// Every run passes through the splash first: a run that starts in another
// scene is sent there once.
class SplashRedirector : public GameModuleConfigured<SplashRedirectorData, SplashRedirectorConfig> {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;

  static bool WasOnSplash();
};

}  // namespace drumfield
