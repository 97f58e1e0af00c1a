/*
 * Keeps a sum per resource of what is credited but not yet presented. Hold adds to the sums,
 * Release and Show take from them, and an entry goes once it reaches zero.
 */
#include "src/economy/unshown_rewards.h"

#include <algorithm>

#include "src/framework/modules/game_context.h"
#include "src/framework/modules/rx.h"

namespace drumfield {

namespace {

struct HeldRewards {
  HashTable<ResourceId, double> held;
};

}  // namespace

HashTable<ResourceId, double>& UnshownRewards::Held() { return GameContext::Current().Get<HeldRewards>().held; }

void UnshownRewards::Hold(const std::vector<ContentObject<ResourceId>>& items) {
  for (const auto& item : items) {
    if (item.count > 0) Held()[item.entity] += item.count;
  }
}

double UnshownRewards::Amount(ResourceId id) {
  // Find is used so that asking about an id adds no entry.
  const double* held = Held().Find(id);
  return held ? *held : 0;
}

void UnshownRewards::Release(const ContentObject<ResourceId>& item) {
  double* held = Held().Find(item.entity);
  if (!held) return;
  *held = std::max(0.0, *held - item.count);
  // Holding 5 and releasing 8 stops at 0 and drops the entry; `held` must not be used after the
  // removal.
  if (*held <= 0) Held().Remove(item.entity);
}

void UnshownRewards::Show(const ContentObject<ResourceId>& item, engine::Vec3 position, PickResourceType type) {
  // Released before publishing, so a counter that reads Amount on this message no longer subtracts
  // the item.
  Release(item);
  Rx::Publish(RewardMessages::MSG_PICK_RESOURCES, PickResource{item.entity, item.count, position, type});
}

void UnshownRewards::Clear() { Held().Clear(); }

}  // namespace drumfield
