/*
 * Maps each refusal to the text key of its toast.
 */
#include "src/battle_ui/card_refusal.h"

namespace drumfield {

const char* CardRefusalTextKey(CardRefusal refusal) {
  switch (refusal) {
    case CardRefusal::NotEnoughMana: return "battle.notEnoughMana";
    case CardRefusal::Recharging: return "battle.recharging";
    case CardRefusal::NoTarget: return "battle.noTarget";
  }
  // Reached only by a value outside the enum.
  return "battle.noTarget";
}

}  // namespace drumfield
