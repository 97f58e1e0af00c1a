#pragma once
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace drumfield {

// On the battle camera rig: sizes the lens so that exactly `fullWidthUnits`
// scene units fit across the screen, whatever the screen's shape.
class FWCam : public engine::Behaviour {
 public:
  // The 9 cells of the field and half a cell of grass either side.
  static constexpr float kDefaultFullWidthUnits = 5;

  float fullWidthUnits = kDefaultFullWidthUnits;

  void Start() override;

  // Half the view height that fits `fullWidthUnits` across a screen of `screen` pixels.
  static float OrthographicSizeFor(engine::Int2 screen, float fullWidthUnits);
};

}  // namespace drumfield
