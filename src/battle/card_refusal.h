#pragma once

namespace drumfield {

// Why the battle turned a card down. Every hand asks the same question of
// the battle (the player's, the simulator's bots, a replay), so every one of
// them is turned down for the same reasons.
enum class CardRefusal {
  // No card of that id in this battle's hand.
  NotInHand,
  // The battle is not running: not started, won, lost, or waiting on a fallen leader.
  NotRunning,
  Recharging,
  NotEnoughMana,
  // The cell lies beside or beyond the field.
  OutsideField,
  // A unit is placed no further than the front row.
  PastFront,
  // A spell with nothing under it to take it.
  NoTarget,
  // The card's own act turned the cell down.
  Refused,
};

// The reason in a few plain words, for logs and messages ("not enough mana").
const char* CardRefusalName(CardRefusal refusal);

}  // namespace drumfield
