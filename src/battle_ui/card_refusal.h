#pragma once
#include <optional>
#include <string>

namespace drumfield {

// Why the hand turned a press or a drop down, told to the player in a toast.
enum class CardRefusal {
  NotEnoughMana,
  Recharging,
  NoTarget,
};

// The text key of the reason's toast.
const char* CardRefusalTextKey(CardRefusal refusal);

}  // namespace drumfield
