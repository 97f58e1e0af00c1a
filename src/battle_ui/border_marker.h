#pragma once
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

// The line along the player's front row: fades in while a unit card is
// dragged and always glides after the front as it moves.
class BorderMarker : public Common, public SingleInstance<BorderMarker> {
 public:
  // Position and colours close this share of the remaining gap per second
  // (times the frame time, at most all of it).
  static constexpr float kEaseRate = 10;

  engine::Rgba active{0.5f, 0.89f, 1, 1};
  engine::MaterialPtr lineMaterial;
  engine::SpriteRenderer* fill = nullptr;
  engine::Rgba inactive;
  bool showed = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetVisibility(bool visible) { showed = visible; }
};

}  // namespace drumfield
