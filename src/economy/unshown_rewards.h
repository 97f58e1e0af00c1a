#pragma once
#include <vector>

#include "engine/core/math.h"
#include "src/economy/content_object.h"
#include "src/economy/pick_resource.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

// Amounts already credited to the balances but not yet shown to the player
// (the items of a chest whose popup is still being opened). Counters show
// the balance minus what is held here, so each item still arrives on screen
// when it is shown. Kept for the session only: after a restart everything
// is simply in the balances.
class UnshownRewards {
 public:
  static void Hold(const std::vector<ContentObject<ResourceId>>& items);
  // The part of the balance of `id` the player has not seen arrive yet.
  static double Amount(ResourceId id);
  // Presents one held item: it stops being held and flies to the counters
  // from `position`. Nothing is credited; that happened when it was held.
  static void Show(const ContentObject<ResourceId>& item, engine::Vec3 position, PickResourceType type);
  // Stops holding `item` without a flight (a popup closed early).
  static void Release(const ContentObject<ResourceId>& item);
  static void Clear();

 private:
  static HashTable<ResourceId, double>& Held();
};

}  // namespace drumfield
