#pragma once
#include "src/framework/behaviours/common.h"

namespace drumfield {

// Opens the settings popup from the button on its own node.
class SettingsButton : public Common {
 public:
  static constexpr const char* kPopupName = "SettingsPopup";

  void Awake() override;
};

}  // namespace drumfield
