#pragma once
#include <functional>
#include <vector>

#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"

namespace drumfield {

// The one entry point for handing a reward to the player: chests are opened
// by the chest module, units and spells unlocked by the unit collection, and
// everything else credited to the balances.
//
// The chest and unit modules install their routes when they start (and clear
// them on reset). Without a route an id is never a chest or a unit, which is
// also how enemy-only units and decorations are treated: as plain resources.
class RewardCollector {
 public:
  struct ChestRoute {
    std::function<bool(ResourceId)> isChest;
    // Opens one chest; the reward's count is not used.
    std::function<void(ResourceId)> open;
  };
  struct UnitRoute {
    std::function<bool(ResourceId)> isUnitOrSpell;
    // Owned at level 1, or kept at its level when already owned.
    std::function<void(ResourceId)> unlock;
  };

  static void SetChestRoute(ChestRoute route);
  static void SetUnitRoute(UnitRoute route);
  static void ClearRoutes();

  // Routes one reward, then publishes the global redraw.
  static void TakeReward(const ContentObject<ResourceId>& contentObject);
  // Each reward in order, then one more global redraw.
  static void TakeReward(const std::vector<ContentObject<ResourceId>>& content);
};

}  // namespace drumfield
