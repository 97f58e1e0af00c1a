#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_event.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// An on/off switch: the button on its node flips it, `checkmark` shows while on.
class ToggleSwitch : public Common {
 public:
  engine::Weak<engine::Node> checkmark;
  engine::UiEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Awake() override;

 private:
  bool isOn_ = false;
};

}  // namespace drumfield
