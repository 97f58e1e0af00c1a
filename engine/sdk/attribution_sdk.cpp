#include "engine/sdk/attribution_sdk.h"

namespace engine {
namespace {
struct AttributionState {
  std::string devKey;
  std::string appId;
  std::string deviceId;
  bool started = false;
};
AttributionState& State() {
  static AttributionState state;
  return state;
}
}  // namespace

void AttributionSdk::Initialize(const std::string& devKey, const std::string& appId) {
  State().devKey = devKey;
  State().appId = appId;
}
void AttributionSdk::Start() { State().started = true; }
bool AttributionSdk::IsStarted() { return State().started; }
const std::string& AttributionSdk::AppId() { return State().appId; }
const std::string& AttributionSdk::DeviceId() { return State().deviceId; }

void AttributionSdk::SendEvent(const std::string& name, const AnalyticsEventFile::Parameters& values) {
  AnalyticsEventFile::Append(kProviderName, name, values);
}

void AttributionSdk::SetDeviceIdForTests(std::string id) { State().deviceId = std::move(id); }
void AttributionSdk::ResetForTests() { State() = AttributionState{}; }

}  // namespace engine
