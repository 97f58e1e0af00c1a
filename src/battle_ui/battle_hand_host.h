#pragma once
#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace drumfield {

class BattleCore;

// What the hand needs from the running battle: its core, the one door the
// cards ask (may this card be played, play it) and the state they show
// (mana, cooldowns, the front row), and the tutorial's focus point. The
// battle controller's is used while it lives; tests register their own.
class BattleHandHost {
 public:
  virtual ~BattleHandHost() = default;

  virtual BattleCore& Core() = 0;
  // The scene node the tutorial's hints are focused on, or null.
  virtual engine::Node* SubTarget() const = 0;

  // The host of the current battle, or null outside a battle.
  static BattleHandHost* Current();
  // The current battle's core, or null outside a battle.
  static BattleCore* CurrentCore();
  // Registers `host` as the current game's battle (null to clear).
  static void Register(BattleHandHost* host);
};

}  // namespace drumfield
