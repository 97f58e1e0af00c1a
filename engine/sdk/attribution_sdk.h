#pragma once
#include <string>

#include "engine/sdk/analytics_event_file.h"

namespace engine {

// Stand-in for the attribution-analytics SDK. It keeps its developer key to
// itself and reports no device id: the desktop build identifies nobody.
class AttributionSdk {
 public:
  static constexpr const char* kProviderName = "appsflyer";

  static void Initialize(const std::string& devKey, const std::string& appId);
  static void Start();
  static bool IsStarted();
  static const std::string& AppId();
  // The SDK's own id of this device; empty on the desktop.
  static const std::string& DeviceId();
  static void SendEvent(const std::string& name, const AnalyticsEventFile::Parameters& values);

  // The desktop has no device id; tests stand in for a phone's SDK, which
  // hands one out, to check what the game does with it.
  static void SetDeviceIdForTests(std::string id);
};

}  // namespace engine
