#pragma once
#include <vector>

#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"

namespace drumfield {

// What a battle's cell pays once the fight is over.
namespace BattleReward {

// A defeat pays a tenth of every item worth at least this many.
inline constexpr int kDefeatShareDivisor = 10;

// The whole reward on a victory; on a defeat a tenth (cut to whole numbers)
// of every entry of at least 10, the rest left out.
std::vector<ContentObject<ResourceId>> For(const std::vector<ContentObject<ResourceId>>& full, bool won);

}  // namespace BattleReward

}  // namespace drumfield
