#pragma once
#include "src/framework/modules/message_key.h"

namespace drumfield {

// What the card screens announce through the hub. The lobby, whose screens
// they are part of, names the same tokens.
struct CardMessages {
  // Data: the ResourceId upgraded.
  static inline const MessageKey MSG_UNIT_UPGRADED = MessageKey::Token();
  // Data: the ResourceId put into the deck, one frame after the change.
  static inline const MessageKey MSG_NEW_UNIT_IN_DECK = MessageKey::Token();
};

}  // namespace drumfield
