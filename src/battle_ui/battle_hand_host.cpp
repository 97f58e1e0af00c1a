#include "src/battle_ui/battle_hand_host.h"

#include "src/battle_view/world.h"
#include "src/framework/modules/game_context.h"

namespace drumfield {
namespace {

// The battle controller seen through the hand's interface.
class WorldHandHost : public BattleHandHost {
 public:
  BattleCore& Core() override { return World::Instance()->Core(); }
  engine::Node* SubTarget() const override { return World::Instance()->subTarget; }
};

// A host registered in the current game, standing in for the controller.
struct RegisteredHost {
  BattleHandHost* host = nullptr;
};

}  // namespace

void BattleHandHost::Register(BattleHandHost* host) { GameContext::Current().Get<RegisteredHost>().host = host; }

BattleHandHost* BattleHandHost::Current() {
  if (BattleHandHost* registered = GameContext::Current().Get<RegisteredHost>().host) return registered;
  // Holds nothing: it asks the current game's World each time.
  static WorldHandHost world;
  return World::Instance() ? &world : nullptr;
}

BattleCore* BattleHandHost::CurrentCore() {
  BattleHandHost* host = Current();
  return host ? &host->Core() : nullptr;
}

}  // namespace drumfield
