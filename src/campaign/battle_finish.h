#pragma once
#include "src/campaign/finish_popup_model.h"

namespace drumfield {

// Commits the end of the current battle: registers the win or the loss,
// conquers the cell on a victory, reports the stage to analytics, pays the
// reward (all of it on a victory, a tenth of the larger items on a defeat)
// and saves the profile, so leaving the game on the result screen loses
// nothing. Returns what the result popup shows; the battle scene calls it
// once per battle.
FinishPopupModel FinishBattle(bool won);

// Pays the reward once more and saves, after the doubling advertisement was
// watched: only for a victory, once, and never after the claim. True when it paid.
bool DoubleBattleReward(BattleSettlement& settlement);

// The player takes the reward and leaves: a late advertisement pays nothing
// more. True the first time.
bool ClaimBattleReward(BattleSettlement& settlement);

}  // namespace drumfield
