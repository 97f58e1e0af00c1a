/*
 * Counts session pauses, resumes and errors in memory, and passes events and errors on to the
 * shared analytics event file once activated with statistics sending on. Activation has to come
 * first: reports made before it are dropped, not queued for later.
 */
#include "engine/sdk/app_analytics_sdk.h"

#include "engine/core/runtime.h"

namespace engine {

void LocalAppAnalytics::Activate(const AppAnalyticsConfig& config) {
  config_ = config;
  activated_ = true;
}

void LocalAppAnalytics::ResumeSession() {
  paused_ = false;
  ++resumes_;
}

void LocalAppAnalytics::PauseSession() {
  paused_ = true;
  ++pauses_;
}

void LocalAppAnalytics::ReportEvent(const std::string& name, const AnalyticsEventFile::Parameters& values) {
  if (!activated_ || !config_.statisticsSending) return;
  AnalyticsEventFile::Append(kProviderName, name, values);
}

void LocalAppAnalytics::ReportError(const std::string& identifier, const std::string& message,
                                    const std::string& stackTrace) {
  // Counted ahead of the check, so errors() includes those that never reach the file.
  ++errors_;
  if (!activated_ || !config_.statisticsSending) return;
  AnalyticsEventFile::Append(kProviderName, kErrorEvent,
                             {{"identifier", identifier}, {"message", message}, {"stackTrace", stackTrace}});
}

namespace {
struct LocationState {
  bool running = false;
};
// Held by the current Runtime rather than a static variable, so the flag belongs to the running
// game.
bool& LocationRunning() { return Runtime::Current().Get<LocationState>().running; }
}  // namespace

void LocationService::Start() { LocationRunning() = true; }
bool LocationService::IsRunning() { return LocationRunning(); }

}  // namespace engine
