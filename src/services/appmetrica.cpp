#include "src/services/appmetrica.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/services/analytics.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

ModuleTypes Appmetrica::GetDependencies() { return ModuleTypesOf<Analytics, LocalConfig, LocalProfile>(); }

engine::Promise<> Appmetrica::Initialize() {
  const auto config = Config();
  const AppmetricaConfig defaults;
  const AppmetricaConfig& settings = config ? *config : defaults;
  if (!_metrica) {
    // The desktop's binding is the local stand-in; a phone build puts the SDK's own here.
    _metrica = std::make_unique<engine::LocalAppAnalytics>();
    engine::AppAnalyticsConfig activation;
    activation.apiKey = settings.apiKey;
    activation.sessionTimeoutSeconds = settings.sessionTimeoutSec;
    activation.locationTracking = settings.locationTracking;
    activation.logs = settings.logs;
    activation.handleFirstActivationAsUpdate = settings.handleFirstActivationAsUpdate;
    activation.statisticsSending = settings.statisticsSending;
    _metrica->Activate(activation);
    if (settings.locationTracking) engine::LocationService::Start();
    if (settings.exceptionsReporting && logListener == 0) {
      logListener = engine::PlatformLog::AddListener(&Appmetrica::OnLogMessage);
    }
  }
  Analytics::RegisterProvider(this);
  return engine::Promise<>::Resolved();
}

void Appmetrica::OnApplicationPause(bool paused) {
  GameModuleConfigured::OnApplicationPause(paused);
  if (!_metrica || paused == _actualPauseStatus) return;
  _actualPauseStatus = paused;
  if (paused) {
    _metrica->PauseSession();
  } else {
    _metrica->ResumeSession();
  }
}

void Appmetrica::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  if (!_metrica) return;
  engine::AnalyticsEventFile::Parameters values;
  for (const auto& [key, value] : parameters) values.emplace_back(key, value);
  _metrica->ReportEvent(eventName, values);
}

void Appmetrica::OnLogMessage(engine::PlatformLog::Level level, const std::string& text) {
  // The engine's log has no separate exception kind: failures are written at
  // error level, and those are what the SDK hears about. No stack trace is kept.
  if (level != engine::PlatformLog::Level::Error || !_metrica) return;
  _metrica->ReportError(text, text, "");
}

void Appmetrica::ResetForTests() {
  if (logListener != 0) engine::PlatformLog::RemoveListener(logListener);
  logListener = 0;
  _metrica.reset();
  _actualPauseStatus = false;
}

DRUMFIELD_RECORD_DEFINE(AppmetricaConfig)
DRUMFIELD_RECORD_DEFINE(AppmetricaData)

}  // namespace drumfield
