#pragma once
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace drumfield {

// A floor picture of a field piece (grass, paths); never an obstacle.
class FloorDecor : public engine::Behaviour {
 public:
  engine::SpritePtr sprite;

  // Gives `sprite` to every sprite renderer below this node.
  void ApplySprite();
};

}  // namespace drumfield
