#pragma once
#include "engine/core/error.h"
#include "engine/core/promise.h"
#include "engine/core/routine.h"
#include "src/services/ad_provider.h"

namespace testing_support {

// An advertisement provider that answers as a test tells it to, on the next
// frame like a real network. Register it with Monetization.
class FakeAdProvider : public drumfield::AdProvider {
 public:
  bool rewardedReady = false;
  // Whether the viewer sits the rewarded advertisement out.
  bool watched = true;
  int rewardedShown = 0;
  // Whether an advertisement covers the screen, as the test sets it.
  bool showing = false;

  bool HaveRewarded() override { return rewardedReady; }
  engine::Promise<> ShowRewarded() override {
    ++rewardedShown;
    engine::Promise<> shown;
    const bool earned = watched;
    engine::Scheduler::AfterRealSeconds(0, [shown, earned]() mutable {
      if (earned) {
        shown.Resolve();
      } else {
        shown.Reject(engine::MakeError("closed early"));
      }
    });
    return shown;
  }
  bool HaveInterstitial() override { return false; }
  engine::Promise<> ShowInterstitial() override { return engine::Promise<>::Resolved(); }
  bool IsShowing() override { return showing; }
};

}  // namespace testing_support
