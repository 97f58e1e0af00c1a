#pragma once
#include <cstdint>
#include <string>

#include "engine/sdk/analytics_event_file.h"

namespace engine {

// How the app-analytics SDK is activated.
struct AppAnalyticsConfig {
  std::string apiKey;
  uint32_t sessionTimeoutSeconds = 10;
  bool locationTracking = false;
  bool logs = true;
  bool handleFirstActivationAsUpdate = false;
  bool statisticsSending = true;
};

// A binding of the app-analytics SDK. The phone build has the SDK's own;
// the desktop gets the local stand-in below.
class AppAnalyticsBinding {
 public:
  virtual ~AppAnalyticsBinding() = default;
  virtual void Activate(const AppAnalyticsConfig& config) = 0;
  virtual void ResumeSession() = 0;
  virtual void PauseSession() = 0;
  virtual void ReportEvent(const std::string& name, const AnalyticsEventFile::Parameters& values) = 0;
  virtual void ReportError(const std::string& identifier, const std::string& message,
                           const std::string& stackTrace) = 0;
};

// The stand-in: events go to the local analytics file, unless statistics
// sending is turned off; errors go there as "error" events.
class LocalAppAnalytics : public AppAnalyticsBinding {
 public:
  static constexpr const char* kProviderName = "appmetrica";
  static constexpr const char* kErrorEvent = "error";

  void Activate(const AppAnalyticsConfig& config) override;
  void ResumeSession() override;
  void PauseSession() override;
  void ReportEvent(const std::string& name, const AnalyticsEventFile::Parameters& values) override;
  void ReportError(const std::string& identifier, const std::string& message, const std::string& stackTrace) override;

  bool activated() const { return activated_; }
  bool paused() const { return paused_; }
  int pauses() const { return pauses_; }
  int resumes() const { return resumes_; }
  int errors() const { return errors_; }
  const AppAnalyticsConfig& config() const { return config_; }

 private:
  AppAnalyticsConfig config_;
  bool activated_ = false;
  bool paused_ = false;
  int pauses_ = 0;
  int resumes_ = 0;
  int errors_ = 0;
};

// The device's location service; the desktop has none and only remembers
// that it was asked.
class LocationService {
 public:
  static void Start();
  static bool IsRunning();
};

}  // namespace engine
