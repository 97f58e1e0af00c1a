/*
 * Drives a full-screen advertisement through its states, from idle over loading and loaded to
 * showing and done. Loading decides at once whether it will fill and schedules both the answer and
 * a time-out; whichever finds the same attempt still loading settles it. Showing goes either
 * straight to the end or through the overlay, whose callbacks lead back here to pay the reward and
 * close.
 */
#include "engine/sdk/ad_formats.h"

#include "engine/core/routine.h"
#include "engine/sdk/ad_network.h"
#include "engine/sdk/ad_overlay.h"

namespace engine {

void FullScreenAd::Later(float delay, std::function<void(FullScreenAd&)> fn) {
  // A weak reference, so a pending answer does not keep an abandoned advertisement alive.
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  Scheduler::AfterRealSeconds(delay, [weak, fn = std::move(fn)] {
    if (auto self = weak.lock()) fn(*self);
  });
}

void FullScreenAd::Load() {
  if (state_ == State::Loading || state_ == State::Loaded || state_ == State::Showing) return;
  state_ = State::Loading;
  const int attempt = ++attempt_;
  if (!AdNetwork::IsInitialized()) {
    // Reported through the scheduler, so the caller hears of the failure the same way as of any
    // other load. The state stays Loading until then.
    Later(0, [](FullScreenAd& ad) { ad.FailLoad(AdNetwork::kNotInitializedMessage); });
    return;
  }
  // In NoFill mode the roll is skipped and the dice do not advance.
  const bool fills = AdNetwork::Mode() != AdFillMode::NoFill && AdNetwork::RollFill();
  Later(AdNetwork::LoadSeconds(), [fills, attempt](FullScreenAd& ad) {
    if (ad.attempt_ != attempt || ad.state_ != State::Loading) return;
    if (!fills) {
      ad.FailLoad(AdNetwork::kNoFillMessage);
      return;
    }
    ad.state_ = State::Loaded;
    if (ad.onLoaded) ad.onLoaded();
  });
  Later(AdNetwork::kTimeoutSeconds, [attempt](FullScreenAd& ad) {
    if (ad.attempt_ == attempt && ad.state_ == State::Loading) ad.FailLoad(AdNetwork::kTimedOutMessage);
  });
}

void FullScreenAd::FailLoad(const std::string& message) {
  // Set before the handler runs, so the handler may call Load again straight away.
  state_ = State::Idle;
  if (onFailedToLoad) onFailedToLoad(message);
}

void FullScreenAd::FailShow(const std::string& message) {
  if (onFailedToShow) onFailedToShow(message);
}

void FullScreenAd::Show() {
  if (state_ != State::Loaded) {
    // The state is left alone, so a refused show does not disturb a load in progress.
    Later(0, [](FullScreenAd& ad) { ad.FailShow(AdNetwork::kNotLoadedMessage); });
    return;
  }
  // An advertisement is shown once; the next one must be loaded anew.
  state_ = State::Showing;
  ++attempt_;
  if (AdNetwork::IsSilent()) return;
  // What is on screen keeps its advertisement alive: the game may already
  // have asked for the next one and let go of this, yet the viewer's reward
  // and close must still be told.
  std::shared_ptr<FullScreenAd> self = shared_from_this();
  const auto soon = [self](std::function<void(FullScreenAd&)> fn) {
    Scheduler::AfterRealSeconds(0, [self, fn = std::move(fn)] { fn(*self); });
  };
  if (AdNetwork::Mode() == AdFillMode::Fail) {
    soon([](FullScreenAd& ad) {
      ad.state_ = State::Done;
      ad.FailShow(AdNetwork::kShowFailedMessage);
    });
    return;
  }
  soon([](FullScreenAd& ad) {
    if (ad.onOpening) ad.onOpening();
    if (ad.onImpression) ad.onImpression();
  });
  if (AdNetwork::Mode() == AdFillMode::Instant) {
    // A rewarded advertisement pays and closes in one step here; an interstitial just closes.
    soon([](FullScreenAd& ad) { ad.Finish(ad.rewarded()); });
    return;
  }
  // The overlay reports the reward by itself when the video ends, so closing passes false and does
  // not pay twice.
  AdOverlay::Open(
      rewarded(), AdNetwork::HouseCard(), [self] { self->EarnReward(); }, [self] { self->Finish(false); });
}

void FullScreenAd::Finish(bool earned) {
  if (earned) EarnReward();
  // Done is set before the close handler, which may therefore load this advertisement again.
  state_ = State::Done;
  if (onClosed) onClosed();
}

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unitId) {
  // The inherited constructor is protected, out of reach of make_shared. Shared ownership is
  // required, since loading and showing take pointers to themselves.
  return std::shared_ptr<RewardedAd>(new RewardedAd(std::move(unitId)));
}

void RewardedAd::EarnReward() {
  if (onUserEarnedReward) onUserEarnedReward();
}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unitId) {
  return std::shared_ptr<InterstitialAd>(new InterstitialAd(std::move(unitId)));
}

}  // namespace engine
