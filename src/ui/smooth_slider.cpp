/*
 * Eases a slider toward `value` by covering a share of the remaining distance each LateUpdate, so
 * it starts fast and slows as it gets near.
 */
#include "src/ui/smooth_slider.h"

#include "engine/scene/node.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace drumfield {

void SmoothSlider::Awake() { slider_ = GetBehaviour<engine::Slider>(); }

void SmoothSlider::LateUpdate() {
  if (!slider_) slider_ = GetBehaviour<engine::Slider>();
  auto* slider = slider_.Get();
  if (!slider) return;
  float old = slider->value();
  // At speed 5 a frame of 0.02 s covers a tenth of the way; the clamp makes a very long frame land
  // on the target instead of overshooting it.
  float step = engine::Clamp01(engine::Time::deltaTime() * speed);
  slider->SetValue(old + (value - old) * step);
}

}  // namespace drumfield
