#include "src/battle_ui/battle_hand_host.h"

#include "src/battle_view/world.h"

namespace drumfield {
namespace {

// The battle controller seen through the hand's interface.
class WorldHandHost : public BattleHandHost {
 public:
  BattleCore& Core() override { return World::Instance()->Core(); }
  engine::Node* SubTarget() const override { return World::Instance()->subTarget; }
};

}  // namespace

BattleHandHost* BattleHandHost::Current() {
  if (registered_) return registered_;
  static WorldHandHost world;
  return World::Instance() ? &world : nullptr;
}

BattleCore* BattleHandHost::CurrentCore() {
  BattleHandHost* host = Current();
  return host ? &host->Core() : nullptr;
}

}  // namespace drumfield
