#pragma once
#include "engine/scene/node.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The battle's pause: resume, or retreat to the lobby without any result.
class PausePopup : public Common {
 public:
  static constexpr const char* kName = "PausePopup";
  static constexpr const char* kRetreatScene = "lobby";

  // Closes the pause; the battle goes on.
  void Resume();
  // Leaves for the lobby; the battle counts neither as won nor as lost.
  void Retreat();

  // The popup under `canvas`, hidden.
  static engine::Node* Build(engine::Node* canvas);
};

}  // namespace drumfield
