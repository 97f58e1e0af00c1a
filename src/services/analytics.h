#pragma once
#include <optional>
#include <string>
#include <vector>

#include "src/framework/behaviours/common.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/services/analytics_provider.h"

namespace drumfield {

struct AnalyticsData : ModuleData {
  DRUMFIELD_RECORD(AnalyticsData, ModuleData)
};

struct AnalyticsConfig : ModuleConfig {
  // The desktop stand-ins write every event to analytics.jsonl in the data
  // folder; a designer who does not want the file turns it off here.
  bool localEventFile = true;

  DRUMFIELD_RECORD(AnalyticsConfig, ModuleConfig, localEventFile)
};

// The hub of the game's analytics: every event is logged and handed to each
// registered provider. Also keeps the id of the current play session.
class Analytics : public GameModuleConfigured<AnalyticsData, AnalyticsConfig> {
 public:
  // A pause longer than this (the game in the background) starts a new session.
  static constexpr double kSessionTimeoutSeconds = 300;

  ModuleTypes GetDependencies() override;
  engine::Promise<> Initialize() override;
  // Forgets the providers as well.
  void Reset() override;

  static void RegisterProvider(AnalyticsProvider* provider);
  // Logs the event and gives it to every provider; one that fails does not
  // keep it from the others.
  static void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});
  // { "key": "value", "key": "value" } — the log form of the parameters.
  static std::string DictionaryToString(const AnalyticsParameters& parameters);
  // The current session id, made first if there is none.
  static const std::string& SessionId();
  // Marks activity; renews the session id after a long pause.
  static void UpdateSessionID();
};

// Marks activity at every fixed step, so only time in the background counts
// as a pause.
class AnalyticsGO : public Common {
 public:
  void FixedUpdate() override;
};

}  // namespace drumfield
