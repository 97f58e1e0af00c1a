#pragma once
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace drumfield {

// An obstacle placed on the field: a tree, a rock, a wagon, a house. In a
// battle it only supplies its footprint (width x height cells from its cell)
// to the battle controller; the picture lives in its child sprite renderers.
class Decor : public engine::Behaviour {
 public:
  engine::SpritePtr sprite;
  int width = 1;
  int height = 1;

  // Gives `sprite` to every sprite renderer below this node and names the
  // node after the sprite (what the authoring tools do when settings change).
  void ApplySprite();
  // The cell this decor stands on within its piece: its local position
  // truncated toward zero.
  engine::Int2 Cell() const;
  // Keeps the node on whole cells: (x truncated, 0, z truncated).
  void SnapToCell();
};

}  // namespace drumfield
