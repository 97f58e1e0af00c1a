#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/framework/behaviours/common_with_model.h"

namespace drumfield {

class WorldCell;

// The badge over a cell that can be attacked. It pulses gently so the
// player's eye finds the next battle on a crowded map.
class WorldCellCanvas : public CommonWithModel<engine::Weak<WorldCell>> {
 public:
  static constexpr const char* kTemplate = "World\\WorldCellCanvas";
  // A little in front of the cell, so it draws over its own tile.
  static constexpr engine::Vec3 kLocalPosition{0, 0, -0.2f};
  static constexpr float kPulseAmplitude = 0.08f;
  static constexpr float kPulsePeriod = 1.1f;

  engine::Weak<WorldCell> cell;
  // The node that pulses (the badge picture).
  engine::Weak<engine::Node> badge;

  void Populate() override;
  using Common::Populate;
  void Update() override;

 private:
  float clock_ = 0;
};

// Marks a node as part of the level map's own content.
class LevelCell : public engine::Behaviour {};

}  // namespace drumfield
