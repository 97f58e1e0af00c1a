#pragma once
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/sdk/ad_network.h"

namespace engine {

class Image;
class Text;

// The test network's full-screen advertisement: a house card over every
// other canvas. A rewarded one counts down and pays only at the end of the
// countdown; its close button works from the start, so closing early simply
// forfeits the reward. An interstitial can be closed at once. Counts real
// time, so a paused game still lets the viewer through.
class AdOverlay : public Behaviour {
 public:
  // Above every canvas the game makes.
  static constexpr int kSortingOrder = 30000;
  static constexpr const char* kNodeName = "Ad Overlay";
  static constexpr const char* kCloseButtonName = "Ad Close Button";

  static AdOverlay* Open(bool rewarded, const AdHouseCard& card, std::function<void()> onEarned,
                         std::function<void()> onClosed);
  // The overlay on screen, or null.
  static AdOverlay* Current();

  bool rewarded() const { return rewarded_; }
  bool earned() const { return earned_; }
  // Whole seconds left of the countdown, rounded up; 0 once earned.
  int SecondsLeft() const;
  // The close button: closes now, with or without the reward.
  void Close();

  void Update() override;
  void OnDestroy() override;

 private:
  void Build(const AdHouseCard& card);
  void Redraw();
  // Tells the caller the advertisement is over, once.
  void Finish();

  bool rewarded_ = false;
  bool earned_ = false;
  bool closed_ = false;
  float shown_ = 0;
  AdHouseCard card_;
  std::function<void()> onEarned_;
  std::function<void()> onClosed_;
  Weak<Text> countdown_;
  Weak<Image> progress_;
  Weak<Image> closeIcon_;
};

}  // namespace engine
