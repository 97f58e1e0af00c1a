#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/sdk/app_analytics_sdk.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/services/analytics_provider.h"

namespace drumfield {

// How the app-analytics SDK runs. The API key is a deployment setting and
// never logged.
struct AppmetricaConfig : ModuleConfig {
  static constexpr const char* kDefaultApiKey = "3c7d2a94-5b1e-4f08-9a6c-d2e7b4f15a39";
  static constexpr uint32_t kDefaultSessionTimeoutSec = 10;

  std::string apiKey = kDefaultApiKey;
  bool exceptionsReporting = true;
  uint32_t sessionTimeoutSec = kDefaultSessionTimeoutSec;
  bool locationTracking = false;
  bool logs = true;
  bool handleFirstActivationAsUpdate = false;
  bool statisticsSending = true;

  DRUMFIELD_RECORD(AppmetricaConfig, ModuleConfig, apiKey, exceptionsReporting, sessionTimeoutSec,
                   locationTracking, logs, handleFirstActivationAsUpdate, statisticsSending)
};

struct AppmetricaData : ModuleData {
  DRUMFIELD_RECORD(AppmetricaData, ModuleData)
};

// Forwards the game's events to the app-analytics SDK, tells it when the
// application is paused and resumed, and reports logged failures.
class Appmetrica : public GameModuleConfigured<AppmetricaData, AppmetricaConfig>, public AnalyticsProvider {
 public:
  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
  void OnApplicationPause(bool paused) override;
  void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

  // The current game's SDK binding; null before start-up.
  static engine::AppAnalyticsBinding* Binding();
};

}  // namespace drumfield
