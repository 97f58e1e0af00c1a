#pragma once
#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "src/framework/behaviours/common.h"

namespace drumfield {

// The spells section: owned spells, then the rest; both headings always show.
class SpellsMenu : public Common {
 public:
  engine::Weak<engine::Node> list;

  void Awake() override;
  void Populate() override;
  using Common::Populate;

  static SpellsMenu* Build(engine::Node* body);
};

}  // namespace drumfield
