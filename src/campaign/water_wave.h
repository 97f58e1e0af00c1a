#pragma once
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace drumfield {

// Lets the water breathe: the shared water materials brighten and dim a
// little, slowly, so the sea around the map never looks frozen. One
// behaviour drives every tile through their shared materials.
class WaterWave : public engine::Behaviour {
 public:
  static constexpr float kPeriod = 3.2f;
  static constexpr float kDepth = 0.07f;

  std::vector<engine::MaterialPtr> materials;

  void Update() override;

 private:
  float clock_ = 0;
};

}  // namespace drumfield
