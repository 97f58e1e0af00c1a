/*
 * Keeps a switch's stored state and its check mark in step, and tells listeners about real changes
 * only.
 */
#include "src/ui/widgets/toggle_switch.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace drumfield {

void ToggleSwitch::Awake() {
  if (auto* button = GetBehaviour<engine::Button>()) button->onClick.AddListener([this] { SetIsOn(!isOn_); });
  SetIsOnWithoutNotify(isOn_);
}

void ToggleSwitch::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  if (auto* mark = checkmark.Get()) mark->SetActive(on);
}

void ToggleSwitch::SetIsOn(bool on) {
  // Compared before the next call overwrites isOn_.
  bool changed = on != isOn_;
  SetIsOnWithoutNotify(on);
  if (changed) onValueChanged.Invoke(on);
}

}  // namespace drumfield
