#pragma once
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The offer shown when the leader has fallen: three seconds to revive
// before the battle turns into a defeat. The seconds stand still while an
// advertisement is up.
class RevivePopup : public Common {
 public:
  static constexpr const char* kName = "RevivePopup";
  static constexpr float kCountdownSeconds = 3;
  static constexpr const char* kAdPlacement = "Revive";
  static constexpr const char* kErrorSound = "error";
  // "Revive? {1} s": what the seconds count down to.
  static constexpr const char* kCountdownKey = "battle.reviveCountdown";

  engine::Weak<engine::Node> countText;
  float count = 0;
  bool finished = true;
  // What giving up leads to, after the offer has closed (the scene shows the
  // defeat there).
  std::function<void()> gaveUp;

  // Starts the countdown.
  void Populate() override;
  using Common::Populate;
  void Update() override;
  // The revive button: the revive is paid for with a rewarded advertisement.
  // The countdown waits while it plays; one turned down or unavailable
  // leaves the countdown running on toward the defeat.
  void WatchAdToRevive();
  // Brings the leader back and lets the battle go on.
  void Revive();
  bool AdShowing() const { return adShowing_; }
  // Gives up: the defeat popup takes over.
  void Cancel();

  // The seconds the countdown shows: those left to the nearest whole (halves to even).
  static int SecondsShown(float secondsLeft);
  // The countdown's text: the offer with the seconds shown.
  static std::string CountText(float secondsLeft);

  // The popup under `canvas`, hidden.
  static engine::Node* Build(engine::Node* canvas);

 private:
  void ShowCount();

  bool adShowing_ = false;
};

}  // namespace drumfield
