#pragma once
#include "engine/scene/templates.h"
#include "engine/ui/layout_group.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The unit row of the battle hand: one card per unit of the player's deck,
// the leader excepted (it already stands on the field).
class SpawnList : public Common {
 public:
  engine::ObjectTemplate cardTemplate;
  engine::HorizontalLayoutGroup* layout = nullptr;

  void Start() override;
};

}  // namespace drumfield
