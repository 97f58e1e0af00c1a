#pragma once
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The tutorial's dark overlay that spotlights one element. While it is up the
// battle's units stand still and a card dropped anywhere goes to the hint's cell.
class FocusShadow : public Common {
 public:
  static inline FocusShadow* instance = nullptr;

  bool isEnabled = false;

  void Awake() override { instance = this; }
  ~FocusShadow() override {
    if (instance == this) instance = nullptr;
  }

  // Whether a focus shadow exists and is shown.
  static bool IsShown() { return instance && instance->isEnabled; }
};

}  // namespace drumfield
