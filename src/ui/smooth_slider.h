#pragma once
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/slider.h"

namespace drumfield {

// Moves the slider on its own node toward a target value a little every frame.
class SmoothSlider : public engine::Behaviour {
 public:
  static constexpr float kDefaultSpeed = 5.0f;

  float speed = kDefaultSpeed;
  // The target; setting it does not move the slider at once.
  float value = 0;

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Weak<engine::Slider> slider_;
};

}  // namespace drumfield
