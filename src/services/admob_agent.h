#pragma once
#include <functional>
#include <memory>

#include "engine/core/promise.h"
#include "engine/sdk/ad_formats.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// Talks to the advertising SDK for Admob: keeps one rewarded advertisement
// and one interstitial loaded and turns the SDK's events into promises. Every
// settlement of the rewarded promise lowers the curtain it raised.
class AdmobAgent : public Common {
 public:
  // A failed rewarded load is retried no sooner than this, and only when asked.
  static constexpr double kRewardedRetrySeconds = 15;
  static constexpr float kEarnedResolveDelay = 0.5f;
  static constexpr float kClosedRejectDelay = 1;
  static constexpr float kInterstitialClosedDelay = 0.5f;
  // A shown advertisement that neither opened nor failed by then is given
  // up, so no screen waits on an SDK that went silent. Once it opened, the
  // player is watching: however long the video runs, its close decides.
  static constexpr float kShowTimeoutSeconds = 30;

  std::shared_ptr<engine::RewardedAd> rewardedAd;
  std::shared_ptr<engine::InterstitialAd> interstitial;
  // Unix seconds of the last reload a readiness check asked for.
  double lastRewardedDemand = 0;
  engine::Promise<> rewardedPromise = engine::Promise<>::Resolved();
  engine::Promise<> ordinaryPromise = engine::Promise<>::Resolved();

  // Starts the SDK; resolves once it reported back and the first loads began.
  engine::Promise<> Initialize();
  void CreateAndLoadRewardedAd();
  void RequestInterstitial();
  // Whether a rewarded advertisement is loaded; restarts a failed load when
  // the last one asked for is long enough ago.
  bool IsRewardedAdLoaded();
  // Resolves when the reward was earned; rejects when closed early, failed,
  // nothing was loaded or the SDK went silent.
  engine::Promise<> ShowRewardedAds();
  // Shows the interstitial if one is loaded, else asks for one.
  engine::Promise<> ShowOrdinaryAds();
  // Whether an advertisement shown by this agent is on screen: from the show
  // until the network reports it closed, failed or silent.
  bool IsShowing() const { return rewardedShowing_ || interstitialShowing_; }
  // Kept for the impression report; the network's impression event is not
  // wired to it, as impressions are counted by the network itself.
  void HandleAdDidRecordImpression();

 private:
  // Runs `fn` after `seconds` of real time if this agent still exists.
  void After(float seconds, std::function<void(AdmobAgent&)> fn);
  void SettleRewarded(bool earned, const std::string& why);
  // Rejects `promise` after the time-out unless the SDK said by then that
  // the advertisement opened (`opened`); then nothing is `showing` either.
  void WatchForSilence(engine::Promise<> promise, std::shared_ptr<const bool> opened, const char* what,
                       bool& showing);

  // Whether the advertisement of the current show has opened; one flag per show.
  std::shared_ptr<bool> rewardedOpened_ = std::make_shared<bool>(false);
  std::shared_ptr<bool> ordinaryOpened_ = std::make_shared<bool>(false);
  // Whether an advertisement shown by this agent is on screen, until the SDK
  // reports it closed or failed, or it never opened.
  bool rewardedShowing_ = false;
  bool interstitialShowing_ = false;
};

}  // namespace drumfield
