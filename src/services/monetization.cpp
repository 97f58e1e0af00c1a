#include "src/services/monetization.h"

#include <algorithm>
#include <optional>

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/log.h"
#include "src/services/analytics_events.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

namespace {
// The answer is logged only when it changes: screens ask every frame.
std::optional<bool>& LastAnswer() {
  static std::optional<bool> answer;
  return answer;
}
}  // namespace

ModuleTypes Monetization::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Monetization::Initialize() { return engine::Promise<>::Resolved(); }

void Monetization::Reset() {
  providers.clear();
  LastAnswer().reset();
  GameModuleConfigured::Reset();
}

void Monetization::RegisterProvider(AdProvider* provider) {
  if (!provider || std::find(providers.begin(), providers.end(), provider) != providers.end()) return;
  providers.push_back(provider);
}

bool Monetization::HaveRewarded() {
  bool ready = false;
  for (AdProvider* provider : providers) {
    if (provider->HaveRewarded()) {
      ready = true;
      break;
    }
  }
  if (LastAnswer() != ready) {
    LastAnswer() = ready;
    Log::Message(std::string("Monetization.HaveRewarded: ") + (ready ? "true" : "false"));
  }
  return ready;
}

engine::Promise<> Monetization::ShowRewarded(const std::string& placement) {
  for (AdProvider* provider : providers) {
    if (!provider->HaveRewarded()) continue;
    return provider->ShowRewarded().Then([placement] { AnalyticsEvents::RewardedVideo(placement); });
  }
  return engine::Promise<>::Rejected(engine::MakeError("No rewarded advertisement is ready for " + placement));
}

bool Monetization::IsShowingAd() {
  return std::any_of(providers.begin(), providers.end(), [](AdProvider* p) { return p->IsShowing(); });
}

bool Monetization::HaveInterstitial() {
  return std::any_of(providers.begin(), providers.end(), [](AdProvider* p) { return p->HaveInterstitial(); });
}

engine::Promise<> Monetization::ShowInterstital() {
  for (AdProvider* provider : providers) {
    if (provider->HaveInterstitial()) return provider->ShowInterstitial();
  }
  return engine::Promise<>::Resolved();
}

DRUMFIELD_RECORD_DEFINE(MonetizationData)
DRUMFIELD_RECORD_DEFINE(MonetizationConfig)

}  // namespace drumfield
