#pragma once
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace drumfield {

// Scrolls a material's main texture sideways with the game clock (water,
// drifting fog). The material is shared, so every renderer using it moves.
class TextureScroller : public engine::Behaviour {
 public:
  static constexpr float kDefaultScrollSpeed = 0.5f;

  float scrollSpeed = kDefaultScrollSpeed;
  engine::MaterialPtr material;

  void Update() override;
};

}  // namespace drumfield
