/*
 * Loads and shows one rewarded advertisement and one interstitial, and turns the network's
 * callbacks into promises. Initialize starts the network and then loads both. Each show makes a
 * new promise, which the callbacks settle, in part after a short delay, while WatchForSilence
 * gives up on an advertisement that never opens. Several of these paths can compete for one
 * promise, so they check IsPending first and the earliest wins. A rewarded show raises the
 * curtain, and whichever path settles it lowers the curtain again.
 */
#include "src/services/admob_agent.h"

#include "engine/core/routine.h"
#include "engine/sdk/ad_network.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/modules/game.h"
#include "src/framework/text/localization.h"
#include "src/framework/modules/log.h"
#include "src/framework/modules/scene_loader.h"
#include "src/services/admob.h"

namespace drumfield {

namespace {

// The house advertisement of the test network, in the player's language.
engine::AdHouseCard LocalizedHouseCard() {
  engine::AdHouseCard card;
  card.title = Localization::Translate("ads.houseTitle");
  card.text = Localization::Translate("ads.houseText");
  card.callToAction = Localization::Translate("ads.playNow");
  card.countdownFormat = Localization::Translate("ads.rewardIn");
  card.rewardEarned = Localization::Translate("ads.rewardEarned");
  card.adBadge = Localization::Translate("ads.badge");
  return card;
}

// Without a configuration, a default AdmobConfig supplies its built-in ids.
std::string AdId(AdType type) {
  const auto config = Admob::Config();
  return config ? config->GetAdId(type) : AdmobConfig().GetAdId(type);
}

}  // namespace

// Runs `fn` after a delay and drops it if the agent is gone by then, so `fn` may use the agent's
// members freely.
void AdmobAgent::After(float seconds, std::function<void(AdmobAgent&)> fn) {
  // Real time: an advertisement plays on whatever the game's clock does.
  engine::Weak<AdmobAgent> self = this;
  engine::Scheduler::AfterRealSeconds(seconds, [self, fn = std::move(fn)] {
    if (AdmobAgent* agent = self.Get()) fn(*agent);
  });
}

engine::Promise<> AdmobAgent::Initialize() {
  engine::Promise<> ready;
  engine::AdNetwork::SetPauseAppWhileShowing(true);
  engine::AdNetwork::SetChildDirectedTreatment(engine::ChildDirectedTreatment::Unspecified);
  engine::Weak<AdmobAgent> self = this;
  engine::AdNetwork::Initialize([self, ready](const std::string& status) mutable {
    Log::Message("=========== ADS STATUS: " + status);
    if (AdmobAgent* agent = self.Get()) {
      agent->CreateAndLoadRewardedAd();
      agent->RequestInterstitial();
    }
    // Resolves whatever the status says, and even if the agent is gone, so the module that waits
    // for this promise can finish its start-up.
    ready.Resolve();
  });
  return ready;
}

void AdmobAgent::CreateAndLoadRewardedAd() {
  const std::string id = AdId(AdType::Rewarded);
  Log::Message("REWARDED: " + id);
  rewardedAd = engine::RewardedAd::Create(id);
  engine::Weak<AdmobAgent> self = this;
  // Wraps a handler so that it runs only while the agent lives. The agent is passed first and the
  // event's own arguments follow: a failed load with a message calls the handler as (agent,
  // message).
  auto with = [self](auto fn) {
    return [self, fn](auto&&... args) {
      if (AdmobAgent* agent = self.Get()) fn(*agent, args...);
    };
  };
  rewardedAd->onLoaded = with([](AdmobAgent&) { Log::Message("--- HandleRewardedAdLoaded event received"); });
  rewardedAd->onFailedToLoad = with([](AdmobAgent& agent, const std::string& message) {
    agent.SettleRewarded(false, "the rewarded advertisement failed to load: " + message);
    Log::Message("--- HandleRewardedAdFailedToLoad event received with message: " + message);
  });
  rewardedAd->onOpening = with([](AdmobAgent& agent) {
    *agent.rewardedOpened_ = true;
    Log::Message("--- HandleRewardedAdOpening event received");
  });
  rewardedAd->onUserEarnedReward = with([](AdmobAgent& agent) {
    Log::Message("---- Earned");
    if (agent.rewardedPromise.IsPending()) {
      // The promise is copied now, because rewardedPromise may belong to a later show when the
      // delay ends. Copies share one state, so resolving this one reaches the caller who holds the
      // other.
      engine::Promise<> promise = agent.rewardedPromise;
      agent.After(kEarnedResolveDelay, [promise](AdmobAgent&) mutable {
        if (!promise.IsPending()) return;
        SceneLoader::SetCurtainActivity(false);
        promise.Resolve();
      });
    }
    agent.CreateAndLoadRewardedAd();
  });
  rewardedAd->onFailedToShow = with([](AdmobAgent& agent, const std::string& message) {
    agent.rewardedShowing_ = false;
    agent.SettleRewarded(false, "the rewarded advertisement failed to show: " + message);
    Log::Message("--- HandleRewardedAdFailedToShow event received with message: " + message);
  });
  rewardedAd->onClosed = with([](AdmobAgent& agent) {
    Log::Message("RewardedAdClosed");
    agent.rewardedShowing_ = false;
    // The reward, when earned, arrives with the close; give it the time to win.
    engine::Promise<> promise = agent.rewardedPromise;
    // This works only while kClosedRejectDelay is longer than kEarnedResolveDelay: both timers
    // settle the promise if they find it pending, so the reward's has to run first.
    agent.After(kClosedRejectDelay, [promise](AdmobAgent&) mutable {
      if (!promise.IsPending()) return;
      SceneLoader::SetCurtainActivity(false);
      promise.Reject(engine::MakeError("The rewarded advertisement was closed before its end"));
    });
    agent.CreateAndLoadRewardedAd();
  });
  // Loading starts once every handler is in place, so that an early answer is not missed.
  rewardedAd->Load();
}

void AdmobAgent::HandleAdDidRecordImpression() { Log::Message("--- HandleAdDidRecordImpression"); }

// Replaces the current interstitial with a new one and starts loading it. Closing an interstitial
// does not lead back here; ShowOrdinaryAds does, when it finds none loaded.
void AdmobAgent::RequestInterstitial() {
  interstitial = engine::InterstitialAd::Create(AdId(AdType::Interstitial));
  interstitial->Load();
  engine::Weak<AdmobAgent> self = this;
  interstitial->onLoaded = [] { Log::Message("--- HandleAdLoaded event received"); };
  interstitial->onFailedToLoad = [](const std::string& message) {
    Log::Message("---HandleFailedToReceiveAd event received with message: " + message);
  };
  interstitial->onOpening = [self] {
    if (AdmobAgent* agent = self.Get()) *agent->ordinaryOpened_ = true;
    Log::Message("--- HandleAdOpened event received");
  };
  interstitial->onFailedToShow = [self](const std::string& message) {
    Log::Message("--- HandleAdFailedToShow event received with message: " + message);
    if (AdmobAgent* agent = self.Get()) agent->interstitialShowing_ = false;
  };
  interstitial->onClosed = [self] {
    AdmobAgent* agent = self.Get();
    if (agent) agent->interstitialShowing_ = false;
    if (agent && agent->ordinaryPromise.IsPending()) {
      engine::Promise<> promise = agent->ordinaryPromise;
      agent->After(kInterstitialClosedDelay, [promise](AdmobAgent&) mutable {
        if (!promise.IsPending()) return;
        SceneLoader::SetCurtainActivity(false);
        promise.Resolve();
      });
    }
    Log::Message("--- HandleAdClosed event received");
  };
}

// More than a question: when nothing is loaded, it also starts a new load. The time of the last
// such demand limits this to one per kRewardedRetrySeconds, so a screen may ask often without
// restarting the load each time.
bool AdmobAgent::IsRewardedAdLoaded() {
  const bool loaded = rewardedAd && rewardedAd->IsLoaded();
  if (!loaded) {
    const double now = Utils::GetCurrentTimestampFull();
    if (now - lastRewardedDemand > kRewardedRetrySeconds) {
      lastRewardedDemand = now;
      CreateAndLoadRewardedAd();
    }
  }
  // Asked again instead of returning `loaded`, because the retry above may have replaced the
  // advertisement.
  return rewardedAd && rewardedAd->IsLoaded();
}

engine::Promise<> AdmobAgent::ShowRewardedAds() {
  rewardedPromise = engine::Promise<>();
  if (!rewardedAd || !rewardedAd->IsLoaded()) {
    // Rejected before the curtain goes up, so there is nothing to lower on this path.
    rewardedPromise.Reject(engine::MakeError("No rewarded advertisement is loaded"));
    return rewardedPromise;
  }
  SceneLoader::SetCurtainActivity(true);
  // Texts are taken at showing time: the language may have changed since start-up.
  engine::AdNetwork::SetHouseCard(LocalizedHouseCard());
  // A new flag for each show. The watcher keeps its own pointer to it, so a timer left over from
  // an earlier show does not read the state of a later one.
  rewardedOpened_ = std::make_shared<bool>(false);
  // Set before Show, so that a failure reported from within Show can clear it and is not
  // overwritten afterwards.
  rewardedShowing_ = true;
  rewardedAd->Show();
  WatchForSilence(rewardedPromise, rewardedOpened_, "rewarded advertisement", rewardedShowing_);
  return rewardedPromise;
}

engine::Promise<> AdmobAgent::ShowOrdinaryAds() {
  ordinaryPromise = engine::Promise<>();
  if (Game::IsDebug()) ordinaryPromise.Resolve();
  if (interstitial && interstitial->IsLoaded()) {
    engine::AdNetwork::SetHouseCard(LocalizedHouseCard());
    ordinaryOpened_ = std::make_shared<bool>(false);
    interstitialShowing_ = true;
    interstitial->Show();
    WatchForSilence(ordinaryPromise, ordinaryOpened_, "interstitial", interstitialShowing_);
  } else {
    // Nothing is ready, so this request shows no advertisement and only starts a load for a later
    // one.
    RequestInterstitial();
  }
  return engine::Promise<>::Resolved();
}

// Ends the current rewarded show and lowers the curtain. It does nothing once the promise is
// settled, so a late failure event cannot change a result already given.
void AdmobAgent::SettleRewarded(bool earned, const std::string& why) {
  if (!rewardedPromise.IsPending()) return;
  SceneLoader::SetCurtainActivity(false);
  if (earned) {
    rewardedPromise.Resolve();
  } else {
    rewardedPromise.Reject(engine::MakeError(why));
  }
}

// Covers the case where an advertisement neither opens nor reports a failure; a rewarded show
// would otherwise stay pending behind its curtain. The promise and the opened flag are passed by
// value, which ties the timer to the show it was started for. If the advertisement has opened by
// the time the timer fires, the timer does nothing and leaves the outcome to the other callbacks.
void AdmobAgent::WatchForSilence(engine::Promise<> promise, std::shared_ptr<const bool> opened, const char* what,
                                 bool& showing) {
  std::string name = what;
  // The flag is a member of this agent, which `After` only calls back while it lives.
  bool* flag = &showing;
  After(kShowTimeoutSeconds, [promise, opened, name, flag](AdmobAgent&) mutable {
    if (!promise.IsPending() || *opened) return;
    // Never opened: nothing covers the screen.
    *flag = false;
    Log::Error("The " + name + " never opened; given up");
    SceneLoader::SetCurtainActivity(false);
    promise.Reject(engine::MakeError("The " + name + " timed out"));
  });
}

}  // namespace drumfield
