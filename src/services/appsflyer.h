#pragma once
#include <string>

#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/services/analytics_provider.h"

namespace drumfield {

// Settings of the deployment: which application the attribution service
// counts, and the developer key it is reached with (never logged).
struct AppsflyerConfig : ModuleConfig {
  static constexpr const char* kDefaultAppId = "com.Tinkerloft.Drumfield";
  static constexpr const char* kDefaultDevId = "Kq7RtNw2ZpLs9VxYdHm4Jc";

  std::string appId = kDefaultAppId;
  std::string devId = kDefaultDevId;

  DRUMFIELD_RECORD(AppsflyerConfig, ModuleConfig, appId, devId)
};

struct AppsflyerData : ModuleData {
  DRUMFIELD_RECORD(AppsflyerData, ModuleData)
};

// Forwards the game's events to the attribution-analytics SDK.
class Appsflyer : public GameModuleConfigured<AppsflyerData, AppsflyerConfig>, public AnalyticsProvider {
 public:
  static constexpr const char* kMetaSeparator = "/ ";

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
  void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
};

}  // namespace drumfield
