#pragma once
#include <string>

#include "engine/scene/node.h"
#include "src/framework/common_with_model.h"

namespace drumfield {

// The battle's stand-in result, revive and pause popups: a title, a button
// back to the lobby and, on the revive popup, the revive itself. They make
// every battle end visibly until the real result screens exist.
class BattleResultPopup : public Common {
 public:
  static constexpr const char* kPausePopup = "PausePopup";
  static constexpr const char* kLobbyScene = "Lobby";

  // Leaves the battle for the lobby.
  void BackToLobby();
  // Brings the leader back and lets the battle go on.
  void Revive();

  // The four popups under `canvas`, hidden.
  static void BuildAll(engine::Node* canvas);
};

}  // namespace drumfield
