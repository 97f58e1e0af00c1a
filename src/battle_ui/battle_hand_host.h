#pragma once
#include "engine/core/math.h"

namespace engine {
class Node;
}

namespace drumfield {

class LocationData;

// What the hand needs from the running battle: its mana, its state (the
// front row and the location the cards act on) and the tutorial's focus
// point. The battle controller registers itself (or an adapter) while it
// lives; without a registered host the hand falls back to `World::Instance()`.
class BattleHandHost {
 public:
  virtual ~BattleHandHost() = default;

  virtual float GetMana() const = 0;
  // No check: the cards test the price first.
  virtual void SpendMana(float amount) = 0;
  virtual LocationData& Location() = 0;
  // The scene node the tutorial's hints are focused on, or null.
  virtual engine::Node* SubTarget() const = 0;

  // The host of the current battle, or null outside a battle.
  static BattleHandHost* Current();
  // Registers `host` as the current battle (null to clear).
  static void Register(BattleHandHost* host) { registered_ = host; }

 private:
  static inline BattleHandHost* registered_ = nullptr;
};

}  // namespace drumfield
