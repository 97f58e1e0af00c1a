#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The splash screen: the bar follows start-up progress, then the lobby is
// loaded by itself after a short pause, or by the play button in the ready
// block when `autoPlayOnLoad` is off.
class Splash : public Common {
 public:
  static constexpr float kLobbyDelaySeconds = 1.5f;
  // How fast the bar catches up with its target, per second.
  static constexpr float kSliderSpeed = 5;
  static constexpr const char* kLobbyScene = "lobby";
  static constexpr const char* kMusic = "splash";

  bool autoPlayOnLoad = true;
  engine::Weak<engine::Slider> slider;
  engine::Weak<engine::Node> loadingBlock;
  engine::Weak<engine::Node> readyBlock;
  bool played = false;
  // Shows the bar's value as a whole percentage; optional.
  engine::Weak<engine::Text> percentText;

  void Start() override;
  void LateUpdate() override;
  void Play();

  // Where the bar is heading (the latest progress, 1 once started).
  float TargetValue() const { return targetValue; }
  bool IsReady() const { return ready; }

 private:
  void OnGameReady();
  float targetValue = 0;
  bool ready = false;
};

}  // namespace drumfield
