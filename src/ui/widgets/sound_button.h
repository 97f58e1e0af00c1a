#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// On every clickable button: plays the click (or the error sound and a toast
// while disabled) and gives the button a short press animation. The button's
// own action runs either way.
class SoundButton : public Common {
 public:
  static constexpr float kPressSeconds = 0.1f;

  std::string sound = "click";
  std::string errorSound = "error";
  bool shake = true;
  // The node to animate; the button's own node when empty.
  engine::Weak<engine::Node> shakeNode;
  float shakeMultiplier = 0.85f;
  std::string disabledTextKey;

  void Awake() override;
  void SetEnabled(bool enabled) { buttonEnabled = enabled; }
  bool ButtonEnabled() const { return buttonEnabled; }
  void Click();

 private:
  engine::Node* Animated() const;
  bool buttonEnabled = true;
  engine::Vec3 initialScale = engine::Vec3::One();
};

}  // namespace drumfield
