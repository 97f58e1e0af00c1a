#pragma once
#include <any>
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

// Hands `items` to the player and saves the profile: a chest is opened (once
// per whole count, at most InputLimits::kMaxChestsPerReward) so its contents
// arrive, every other id is added to its balance. Chests opened while no lobby is up wait for the lobby's chest popup.
void Credit(const std::vector<ContentObject<ResourceId>>& items);

// The chests (as their chest popup's models) opened away from the lobby
// since the last call, oldest first; the list is emptied.
std::vector<std::any> TakeChestsToShow();

}  // namespace BattleReward

}  // namespace drumfield
