/*
 * Answers advertisement questions by asking the registered providers in order of registration and
 * stopping at the first that says yes. The provider list and the last logged answer belong to the
 * current game context, so the static methods share them. With no provider ready, a rewarded
 * request rejects while an interstitial request resolves.
 */
#include "src/services/monetization.h"

#include <algorithm>
#include <optional>

#include "src/framework/documents/local_config.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/services/analytics_events.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

namespace {

// The current game's providers, and its last answer to "is a rewarded
// advertisement ready?", logged only when it changes: screens ask every frame.
struct MonetizationState {
  std::vector<AdProvider*> providers;
  std::optional<bool> answer;
};

MonetizationState& TheMonetization() { return GameContext::Current().Get<MonetizationState>(); }
std::vector<AdProvider*>& ProviderList() { return TheMonetization().providers; }
std::optional<bool>& LastAnswer() { return TheMonetization().answer; }

}  // namespace

const std::vector<AdProvider*>& Monetization::Providers() { return ProviderList(); }

ModuleTypes Monetization::GetDependencies() { return ModuleTypesOf<LocalConfig, LocalProfile>(); }

engine::Promise<> Monetization::Initialize() { return engine::Promise<>::Resolved(); }

void Monetization::Reset() {
  ProviderList().clear();
  // With no answer remembered, the next HaveRewarded logs its result even if it is the same as
  // before the reset.
  LastAnswer().reset();
  GameModuleConfigured::Reset();
}

void Monetization::RegisterProvider(AdProvider* provider) {
  std::vector<AdProvider*>& providers = ProviderList();
  // Null and already listed providers are ignored, so the loops below can dereference without
  // checking. The list holds plain pointers and never deletes them: a registered provider has to
  // stay alive until Reset clears the list.
  if (!provider || std::find(providers.begin(), providers.end(), provider) != providers.end()) return;
  providers.push_back(provider);
}

bool Monetization::HaveRewarded() {
  bool ready = false;
  for (AdProvider* provider : ProviderList()) {
    if (provider->HaveRewarded()) {
      ready = true;
      break;
    }
  }
  // An empty optional differs from both true and false, so the first ask is logged too. Answers of
  // false, false, true, true log twice: at the first and the third.
  if (LastAnswer() != ready) {
    LastAnswer() = ready;
    Log::Message(std::string("Monetization.HaveRewarded: ") + (ready ? "true" : "false"));
  }
  return ready;
}

engine::Promise<> Monetization::ShowRewarded(const std::string& placement) {
  for (AdProvider* provider : ProviderList()) {
    // Readiness is asked afresh here, since a provider may have changed since the screen called
    // HaveRewarded.
    if (!provider->HaveRewarded()) continue;
    // The placement is captured by value because the callback can run after the caller's string is
    // gone. A rejection skips the callback, so no video is reported for it.
    return provider->ShowRewarded().Then([placement] { AnalyticsEvents::RewardedVideo(placement); });
  }
  return engine::Promise<>::Rejected(engine::MakeError("No rewarded advertisement is ready for " + placement));
}

bool Monetization::IsShowingAd() {
  return std::any_of(ProviderList().begin(), ProviderList().end(), [](AdProvider* p) { return p->IsShowing(); });
}

bool Monetization::HaveInterstitial() {
  return std::any_of(ProviderList().begin(), ProviderList().end(), [](AdProvider* p) { return p->HaveInterstitial(); });
}

engine::Promise<> Monetization::ShowInterstital() {
  for (AdProvider* provider : ProviderList()) {
    if (provider->HaveInterstitial()) return provider->ShowInterstitial();
  }
  // Having nothing to show counts as done, so a flow chained on this promise simply goes on.
  return engine::Promise<>::Resolved();
}

DRUMFIELD_RECORD_DEFINE(MonetizationData)
DRUMFIELD_RECORD_DEFINE(MonetizationConfig)

}  // namespace drumfield
