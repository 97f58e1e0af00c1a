#include "src/campaign/battle_reward.h"

#include <cmath>

namespace drumfield::BattleReward {

std::vector<ContentObject<ResourceId>> For(const std::vector<ContentObject<ResourceId>>& full, bool won) {
  if (won) return full;
  std::vector<ContentObject<ResourceId>> share;
  for (const ContentObject<ResourceId>& entry : full) {
    if (std::trunc(entry.count) < kDefeatShareDivisor) continue;
    share.emplace_back(entry.entity, std::trunc(entry.count / kDefeatShareDivisor));
  }
  return share;
}

}  // namespace drumfield::BattleReward
