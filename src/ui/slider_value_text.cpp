/*
 * Keeps a label in step with the slider on the same node. Awake finds the slider and listens to
 * it, each change or enable rewrites the label through Actualize, and OnDestroy takes the listener
 * off again.
 */
#include "src/ui/slider_value_text.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace drumfield {

// 0.125 becomes 12.5 and shows as "12%", 0.375 becomes 37.5 and shows as "38%". Negative values
// show as "0%"; there is no upper cap, so 1.5 gives "150%".
std::string SliderValueText::Percent(float value) {
  // nearbyint rounds halves to even under the default rounding mode.
  double percent = std::max(0.0, std::nearbyint(double(value) * 100.0));
  return std::to_string(int64_t(percent)) + "%";
}

void SliderValueText::Awake() {
  // Actualize may have called this already; a second listener would overwrite `listenerId_` and
  // leave the first one impossible to remove.
  if (slider_) return;
  slider_ = GetBehaviour<engine::Slider>();
  if (auto* slider = slider_.Get()) {
    listenerId_ = slider->onValueChanged.AddListener([this](float) { Actualize(); });
  }
}

void SliderValueText::OnEnable() { Actualize(); }

void SliderValueText::OnDestroy() {
  if (auto* slider = slider_.Get()) slider->onValueChanged.RemoveListener(listenerId_);
}

void SliderValueText::Actualize() {
  if (!slider_) Awake();
  auto* slider = slider_.Get();
  auto* label = text.Get();
  if (!slider || !label) return;
  label->SetText(prefix + Percent(slider->value()));
}

}  // namespace drumfield
