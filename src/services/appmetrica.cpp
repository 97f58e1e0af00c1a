#include "src/services/appmetrica.h"

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/services/analytics.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

// The current game's binding (`_metrica`), the pause it last reported
// (`_actualPauseStatus`) and its subscription to the log.
struct AppmetricaState {
  std::unique_ptr<engine::AppAnalyticsBinding> _metrica;
  bool _actualPauseStatus = false;
  int logListener = 0;

  ~AppmetricaState() {
    if (logListener != 0) engine::PlatformLog::RemoveListener(logListener);
  }
};

AppmetricaState& TheAppmetrica() { return GameContext::Current().Get<AppmetricaState>(); }

}  // namespace

engine::AppAnalyticsBinding* Appmetrica::Binding() { return TheAppmetrica()._metrica.get(); }

ModuleTypes Appmetrica::GetDependencies() { return ModuleTypesOf<Analytics, LocalConfig, LocalProfile>(); }

engine::Promise<> Appmetrica::Initialize() {
  const auto config = Config();
  const AppmetricaConfig defaults;
  const AppmetricaConfig& settings = config ? *config : defaults;
  AppmetricaState& state = TheAppmetrica();
  auto& _metrica = state._metrica;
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
    if (settings.exceptionsReporting && state.logListener == 0) {
      // The engine's log has no separate exception kind: failures are written
      // at error level, and those are what the SDK hears about. No stack trace is kept.
      engine::AppAnalyticsBinding* binding = _metrica.get();
      state.logListener = engine::PlatformLog::AddListener(
          [binding](engine::PlatformLog::Level level, const std::string& text) {
            if (level == engine::PlatformLog::Level::Error) binding->ReportError(text, text, "");
          });
    }
  }
  Analytics::RegisterProvider(this);
  return engine::Promise<>::Resolved();
}

void Appmetrica::OnApplicationPause(bool paused) {
  GameModuleConfigured::OnApplicationPause(paused);
  AppmetricaState& state = TheAppmetrica();
  if (!state._metrica || paused == state._actualPauseStatus) return;
  state._actualPauseStatus = paused;
  if (paused) {
    state._metrica->PauseSession();
  } else {
    state._metrica->ResumeSession();
  }
}

void Appmetrica::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
  engine::AppAnalyticsBinding* binding = Binding();
  if (!binding) return;
  engine::AnalyticsEventFile::Parameters values;
  for (const auto& [key, value] : parameters) values.emplace_back(key, value);
  binding->ReportEvent(eventName, values);
}

DRUMFIELD_RECORD_DEFINE(AppmetricaConfig)
DRUMFIELD_RECORD_DEFINE(AppmetricaData)

}  // namespace drumfield
