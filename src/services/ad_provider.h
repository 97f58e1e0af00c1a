#pragma once
#include "engine/core/promise.h"

namespace drumfield {

// A source of advertisements that Monetization can ask.
class AdProvider {
 public:
  virtual ~AdProvider() = default;
  // Whether a rewarded advertisement is ready to be shown now.
  virtual bool HaveRewarded() = 0;
  // Resolves when the viewer earned the reward; rejects otherwise.
  virtual engine::Promise<> ShowRewarded() = 0;
  // Whether this provider serves interstitials at all.
  virtual bool HaveInterstitial() = 0;
  // Settles once the interstitial is over or was skipped.
  virtual engine::Promise<> ShowInterstitial() = 0;
  // Whether one of its advertisements covers the screen now, from the moment
  // it is shown until the viewer has closed it.
  virtual bool IsShowing() = 0;
};

}  // namespace drumfield
