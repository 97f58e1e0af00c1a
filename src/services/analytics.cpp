#include "src/services/analytics.h"

#include <algorithm>
#include <exception>

#include "engine/core/error.h"
#include "engine/scene/node.h"
#include "engine/sdk/analytics_event_file.h"
#include "src/framework/common_utils.h"
#include "src/framework/json_utils.h"
#include "src/framework/local_config.h"
#include "src/framework/local_profile.h"
#include "src/framework/log.h"

namespace drumfield {

ModuleTypes Analytics::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Analytics::Initialize() {
  engine::Node* node = CreateSceneNode();
  node->AddBehaviour<AnalyticsGO>();
  const auto config = Config();
  engine::AnalyticsEventFile::SetEnabled(!config || config->localEventFile);
  UpdateSessionID();
  return engine::Promise<>::Resolved();
}

void Analytics::Reset() {
  providers.clear();
  GameModuleConfigured::Reset();
}

void Analytics::RegisterProvider(AnalyticsProvider* provider) {
  if (!provider || std::find(providers.begin(), providers.end(), provider) != providers.end()) return;
  providers.push_back(provider);
}

void Analytics::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  Log::Message("ANALYTICS <<< " + eventName + " <<< " + DictionaryToString(parameters));
  // A provider may register or leave while it handles the event.
  const std::vector<AnalyticsProvider*> receivers = providers;
  for (AnalyticsProvider* provider : receivers) {
    try {
      provider->SendEvent(eventName, parameters);
    } catch (...) {
      Log::Error("Analytics: a provider failed to send " + eventName + ": " +
                 engine::ErrorText(std::current_exception()));
    }
  }
}

std::string Analytics::DictionaryToString(const AnalyticsParameters& parameters) {
  std::string text = "{ ";
  bool first = true;
  for (const auto& [key, value] : parameters) {
    if (!first) text += ", ";
    first = false;
    text += "\"" + key + "\": \"" + value + "\"";
  }
  return text + " }";
}

const std::string& Analytics::SessionId() {
  if (!_sessionID) UpdateSessionID();
  return *_sessionID;
}

void Analytics::UpdateSessionID() {
  const double now = Utils::GetCurrentTimestampFull();
  if (!_sessionID || now - lastTimeActive > kSessionTimeoutSeconds) _sessionID = Utils::GenerateUUID();
  lastTimeActive = now;
}

void Analytics::ResetSessionForTests() {
  _sessionID.reset();
  lastTimeActive = 0;
}

void AnalyticsGO::FixedUpdate() { Analytics::UpdateSessionID(); }

}  // namespace drumfield
