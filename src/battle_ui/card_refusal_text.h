#pragma once
#include "src/battle/card_refusal.h"

namespace drumfield {

// The text key of the toast that tells the player why a card was turned
// down; null for a reason no toast tells.
const char* CardRefusalTextKey(CardRefusal refusal);

}  // namespace drumfield
