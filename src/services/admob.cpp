/*
 * Presents the advertising network to Monetization and passes its requests on to an AdmobAgent.
 * Initialize puts the agent on the module's scene node and registers the provider only after the
 * agent's own start-up has resolved. The agent and the interstitial clock are kept in the current
 * GameContext, so each game has its own. The agent is held weakly, so the requests check for a
 * missing one.
 */
#include "src/services/admob.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "src/framework/documents/local_config.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/log.h"
#include "src/services/admob_agent.h"
#include "src/services/monetization.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {
namespace {

// The current game's agent (`admobAgent`) and the game time of its last
// interstitial (`lastTime`).
struct AdmobState {
  engine::Weak<AdmobAgent> admobAgent;
  float lastTime = 0;
};

AdmobState& TheAdmob() { return GameContext::Current().Get<AdmobState>(); }

}  // namespace

AdmobAgent* Admob::Agent() { return TheAdmob().admobAgent.Get(); }
float Admob::LastInterstitialTime() { return TheAdmob().lastTime; }

// Banner gets no id, so with these defaults GetAdId returns an empty string for it.
AdmobConfig::AdmobConfig() {
  adIds.Set(AdType::Interstitial, kReleaseInterstitialId);
  adIds.Set(AdType::Rewarded, kReleaseRewardedId);
  debugIds.Set(AdType::Interstitial, kTestInterstitialId);
  debugIds.Set(AdType::Rewarded, kTestRewardedId);
}

ModuleTypes Admob::GetDependencies() { return ModuleTypesOf<LocalConfig>(); }

engine::Promise<> Admob::Initialize() {
  engine::Node* node = CreateSceneNode();
  AdmobAgent* agent = node->AddBehaviour<AdmobAgent>();
  TheAdmob().admobAgent = agent;
  engine::PlatformLog::Info("============ Activating ads");
  return agent->Initialize().Then([this] { Monetization::RegisterProvider(this); });
}

bool Admob::HaveRewarded() {
  AdmobAgent* agent = Agent();
  if (!agent) {
    Log::Error("NO MONETIZATION");
    return false;
  }
  return agent->IsRewardedAdLoaded();
}

engine::Promise<> Admob::ShowRewarded() {
  Log::Message("------------------------- STARTED SHOW REWARDED ");
  AdmobAgent* agent = Agent();
  // A missing agent is reported through the promise, so callers handle it like any other failed
  // show.
  if (!agent) return engine::Promise<>::Rejected(engine::MakeError("NO MONETIZATION"));
  return agent->ShowRewardedAds();
}

bool Admob::IsShowing() {
  AdmobAgent* agent = Agent();
  return agent && agent->IsShowing();
}

engine::Promise<> Admob::ShowInterstitial() {
  // Game time: the interval is about how much of the player's session the
  // interstitials take, not about the wall clock.
  const float now = engine::Time::time();
  float& lastTime = TheAdmob().lastTime;
  if (lastTime == 0) lastTime = now;
  const auto config = Config();
  const double interval =
      config ? config->interstitialTimeInterval : AdProviderConfig::kDefaultInterstitialTimeInterval;
  // With an interval of 180 s, a first request at 20 s sets lastTime to 20 and shows nothing. A
  // request at 200 s is still held back, because 180 is not greater than 180, and one at 201 s
  // goes through.
  if (now - lastTime > interval) {
    if (AdmobAgent* agent = Agent()) agent->ShowOrdinaryAds();
    lastTime = now;
  }
  return engine::Promise<>::Resolved();
}

DRUMFIELD_RECORD_DEFINE(AdmobConfig)
DRUMFIELD_RECORD_DEFINE(AdmobData)

}  // namespace drumfield
