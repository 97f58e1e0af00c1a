#pragma once
#include "engine/scene/behaviour.h"

namespace drumfield {

// The phone's back button (Escape on a desktop) pauses a running battle; it
// never opens the pause over another popup, such as a result.
class PauseKey : public engine::Behaviour {
 public:
  static constexpr const char* kKey = "escape";

  void Update() override;
};

}  // namespace drumfield
