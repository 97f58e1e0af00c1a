/*
 * Works out what a finished battle pays and hands it over. For cuts the reward after a defeat;
 * Credit opens the chests among the items, adds the rest to the balances in one call and saves.
 * While no lobby is up, chest messages are gathered in a list in the game's context, which
 * TakeChestsToShow empties.
 */
#include "src/campaign/battle_reward.h"

#include <cmath>

#include "src/campaign/lobby.h"
#include "src/economy/chests.h"
#include "src/economy/player_resources.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/modules/game_context.h"
#include "src/framework/modules/rx.h"

namespace drumfield::BattleReward {
namespace {

// Chests won while the current game was away from the lobby.
struct ChestsWaiting {
  std::vector<std::any> chests;
};

std::vector<std::any>& ChestsAwayFromLobby() { return GameContext::Current().Get<ChestsWaiting>().chests; }

}  // namespace

std::vector<ContentObject<ResourceId>> For(const std::vector<ContentObject<ResourceId>>& full, bool won) {
  if (won) return full;
  std::vector<ContentObject<ResourceId>> share;
  for (const ContentObject<ResourceId>& entry : full) {
    // Smaller entries would be cut to zero, so they are left out: 9 gives no entry, 10 gives 1 and
    // 27 gives 2.
    if (std::trunc(entry.count) < kDefeatShareDivisor) continue;
    share.emplace_back(entry.entity, std::trunc(entry.count / kDefeatShareDivisor));
  }
  return share;
}

void Credit(const std::vector<ContentObject<ResourceId>>& items) {
  // The lobby shows an opened chest itself; elsewhere (the battle scene) the
  // chest is kept until the lobby is back.
  RxListenerPtr keeper;
  // The listener has to be in before the first chest opens, and it goes right after the loop so
  // that later chests are not gathered here.
  if (!Lobby::Instance()) {
    keeper = Rx::Subscribe(Chests::MSG_OPEN_CHEST, [](const std::any& chest) { ChestsAwayFromLobby().push_back(chest); });
  }
  HashTable<ResourceId, double> balances;
  for (const ContentObject<ResourceId>& entry : items) {
    if (!Chests::IsChest(entry.entity)) {
      // Repeated ids add up.
      balances[entry.entity] += entry.count;
      continue;
    }
    Chests::OpenMany(entry.entity, InputLimits::WholeCount(entry.count, InputLimits::kMaxChestsPerReward));
  }
  if (keeper) Rx::Unsubscribe(keeper);
  if (balances.Count() > 0) PlayerResources::AddResources(balances);
  if (LocalProfile::LoadedOnce()) LocalProfile::SaveProfile();
}

std::vector<std::any> TakeChestsToShow() {
  std::vector<std::any> chests;
  chests.swap(ChestsAwayFromLobby());
  return chests;
}

}  // namespace drumfield::BattleReward
