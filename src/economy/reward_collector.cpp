/*
 * Hands each reward to one of three places: the installed chest route, the installed unit route,
 * or the player's balances. Both routes live in the current game's context, and TakeReward looks
 * them up on every call, so a change of route applies from the next reward on.
 */
#include "src/economy/reward_collector.h"

#include "src/economy/pick_resource.h"
#include "src/economy/player_resources.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/rx.h"

namespace drumfield {

namespace {

// Where the current game sends chests and cards.
struct Routes {
  RewardCollector::ChestRoute chests;
  RewardCollector::UnitRoute units;
};

RewardCollector::ChestRoute& Chests() { return GameContext::Current().Get<Routes>().chests; }
RewardCollector::UnitRoute& Units() { return GameContext::Current().Get<Routes>().units; }

}  // namespace

void RewardCollector::SetChestRoute(ChestRoute route) { Chests() = std::move(route); }

void RewardCollector::SetUnitRoute(UnitRoute route) { Units() = std::move(route); }

void RewardCollector::ClearRoutes() {
  Chests() = {};
  Units() = {};
}

void RewardCollector::TakeReward(const ContentObject<ResourceId>& contentObject) {
  const ResourceId id = contentObject.entity;
  // Copies, so a route that reinstalls itself while it runs stays alive.
  const ChestRoute chests = Chests();
  const UnitRoute units = Units();
  // Both functions of a route are tested because calling an empty std::function throws; a
  // half-filled route is passed over. Chests are asked first, so an id claimed by both routes is
  // opened as a chest.
  if (chests.isChest && chests.open && chests.isChest(id)) {
    chests.open(id);
  } else if (units.isUnitOrSpell && units.unlock && units.isUnitOrSpell(id)) {
    units.unlock(id);
  } else {
    PlayerResources::Reward(contentObject);
  }
  Rx::Publish(RewardMessages::MSG_GLOBAL_UPDATE);
}

void RewardCollector::TakeReward(const std::vector<ContentObject<ResourceId>>& content) {
  for (const auto& item : content) TakeReward(item);
  // A list of three rewards gives four updates in all, and an empty list still gives one.
  Rx::Publish(RewardMessages::MSG_GLOBAL_UPDATE);
}

}  // namespace drumfield
