#pragma once
#include "engine/scene/templates.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The spell row of the battle hand: one card per spell of the player's deck.
class SpellList : public Common {
 public:
  engine::ObjectTemplate cardTemplate;

  void Start() override;
};

}  // namespace drumfield
