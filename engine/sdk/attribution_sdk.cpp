/*
 * Holds the identifiers and the started flag in the current Runtime and forwards events to the
 * shared analytics event file. Sending does not look at the started flag, so an event sent before
 * Start is passed on as well.
 */
#include "engine/sdk/attribution_sdk.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {
// The stand-in SDK as the running game sees it.
struct AttributionState {
  std::string devKey;
  std::string appId;
  std::string deviceId;
  bool started = false;
};
AttributionState& TheAttribution() { return Runtime::Current().Get<AttributionState>(); }
}  // namespace

void AttributionSdk::Initialize(const std::string& devKey, const std::string& appId) {
  TheAttribution().devKey = devKey;
  TheAttribution().appId = appId;
}
void AttributionSdk::Start() { TheAttribution().started = true; }
bool AttributionSdk::IsStarted() { return TheAttribution().started; }
// A reference into the shared state, not a copy: a later Initialize changes what the holder sees.
const std::string& AttributionSdk::AppId() { return TheAttribution().appId; }
const std::string& AttributionSdk::DeviceId() { return TheAttribution().deviceId; }

void AttributionSdk::SendEvent(const std::string& name, const AnalyticsEventFile::Parameters& values) {
  AnalyticsEventFile::Append(kProviderName, name, values);
}

void AttributionSdk::SetDeviceIdForTests(std::string id) { TheAttribution().deviceId = std::move(id); }
}  // namespace engine
