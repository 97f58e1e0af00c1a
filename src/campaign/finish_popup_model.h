#pragma once
#include <memory>
#include <vector>

#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"

namespace drumfield {

// What the end of one battle committed. Every copy of the result popup's
// model points at the same one, so a popup shown again shows what was paid
// and can never pay it twice. Written only by the functions of
// src/campaign/battle_finish.h.
struct BattleSettlement {
  bool won = false;
  // What was paid, as the popup lists it: doubled once the advertisement was watched.
  std::vector<ContentObject<ResourceId>> reward;
  bool doubled = false;
  // The player took the reward and left; nothing is paid after that.
  bool claimed = false;

  // Only a victory doubles, once, and only before the claim.
  bool CanDouble() const { return won && !doubled && !claimed; }
};

// What the result popup shows: a victory or a defeat, and what the battle's
// end paid (made by FinishBattle).
struct FinishPopupModel {
  bool won = false;
  std::shared_ptr<BattleSettlement> settlement;
};

}  // namespace drumfield
