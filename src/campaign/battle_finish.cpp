/*
 * Settles a finished battle. FinishBattle records the result and pays the reward at once, then
 * hands out a shared settlement; DoubleBattleReward and ClaimBattleReward later work on that same
 * record, whose flags decide what may still happen to it.
 */
#include "src/campaign/battle_finish.h"

#include "src/campaign/battle_reward.h"
#include "src/campaign/world_map.h"
#include "src/economy/statistics.h"
#include "src/services/analytics_events.h"

namespace drumfield {

FinishPopupModel FinishBattle(bool won) {
  WorldMapData& campaign = WorldMap::Data();
  if (won) {
    Statistics::Register(StatisticsType::Win, 1);
    campaign.Current()->Conquer(campaign.currentCellPosition);
  } else {
    Statistics::Register(StatisticsType::Lose, 1);
  }
  AnalyticsEvents::StageFinished(int(Statistics::Get(StatisticsType::Win)), won);
  auto settlement = std::make_shared<BattleSettlement>();
  settlement->won = won;
  settlement->reward = BattleReward::For(campaign.currentReward, won);
  BattleReward::Credit(settlement->reward);
  return FinishPopupModel{won, settlement};
}

bool DoubleBattleReward(BattleSettlement& settlement) {
  if (!settlement.CanDouble()) return false;
  // The reward was paid with the conquest; the advertisement pays it again.
  BattleReward::Credit(settlement.reward);
  // Done after the payment: a reward of 50 is credited as 50 once more, and only then does the
  // entry become 100, the sum of both payments.
  for (ContentObject<ResourceId>& entry : settlement.reward) entry.count *= 2;
  settlement.doubled = true;
  return true;
}

bool ClaimBattleReward(BattleSettlement& settlement) {
  if (settlement.claimed) return false;
  settlement.claimed = true;
  return true;
}

}  // namespace drumfield
