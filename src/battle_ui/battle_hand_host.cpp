#include "src/battle_ui/battle_hand_host.h"

#include "src/battle/world.h"

namespace drumfield {
namespace {

// The battle controller seen through the hand's interface.
class WorldHandHost : public BattleHandHost {
 public:
  float GetMana() const override { return World::Instance()->GetMana(); }
  void SpendMana(float amount) override { World::Instance()->SpendMana(amount); }
  LocationData& Location() override { return World::Instance()->Location(); }
  engine::Node* SubTarget() const override { return World::Instance()->subTarget; }
};

}  // namespace

BattleHandHost* BattleHandHost::Current() {
  if (registered_) return registered_;
  static WorldHandHost world;
  return World::Instance() ? &world : nullptr;
}

}  // namespace drumfield
