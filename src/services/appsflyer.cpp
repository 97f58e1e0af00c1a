/*
 * Starts the attribution SDK and, as a registered provider, passes on the events that Analytics
 * sends. Registration comes after the SDK's start, so the hub delivers nothing to it earlier.
 */
#include "src/services/appsflyer.h"

#include "engine/sdk/attribution_sdk.h"
#include "src/framework/modules/game.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/services/analytics.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

ModuleTypes Appsflyer::GetDependencies() { return ModuleTypesOf<Analytics, LocalConfig, LocalProfile>(); }

engine::Promise<> Appsflyer::Initialize() {
  const auto config = Config();
  const AppsflyerConfig defaults;
  // Bound to the loaded config or to the local defaults; both live until the function returns.
  const AppsflyerConfig& settings = config ? *config : defaults;
  engine::AttributionSdk::Initialize(settings.devId, settings.appId);
  engine::AttributionSdk::Start();
  // An id of "abc" appends "/ abc" to the game's meta text; an empty id adds nothing, not even the
  // separator.
  if (const std::string& id = engine::AttributionSdk::DeviceId(); !id.empty()) Game::Meta() += kMetaSeparator + id;
  Analytics::RegisterProvider(this);
  return engine::Promise<>::Resolved();
}

void Appsflyer::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  engine::AnalyticsEventFile::Parameters values;
  for (const auto& [key, value] : parameters) values.emplace_back(key, value);
  engine::AttributionSdk::SendEvent(eventName, values);
}

DRUMFIELD_RECORD_DEFINE(AppsflyerConfig)
DRUMFIELD_RECORD_DEFINE(AppsflyerData)

}  // namespace drumfield
