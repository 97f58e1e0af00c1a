#include "src/battle_ui/card_refusal_text.h"

namespace drumfield {

const char* CardRefusalTextKey(CardRefusal refusal) {
  switch (refusal) {
    case CardRefusal::NotEnoughMana: return "battle.notEnoughMana";
    case CardRefusal::Recharging: return "battle.recharging";
    case CardRefusal::NoTarget: return "battle.noTarget";
    // The hand never drops a card past the front or beside the field, and
    // the rest have nothing the player could do about them.
    case CardRefusal::PastFront:
    case CardRefusal::OutsideField:
    case CardRefusal::NotInHand:
    case CardRefusal::NotRunning:
    case CardRefusal::Refused: return nullptr;
  }
  return nullptr;
}

}  // namespace drumfield
