#pragma once
#include "engine/core/math.h"
#include "src/battle/unit_enums.h"
#include "src/battle/world_event.h"

namespace drumfield {

// One projectile in flight: its look, the hit it carries, and the two ends
// of its flight in the scene.
struct BulletModel {
  BulletType bulletType = BulletType::None;
  WorldEvent attackEvent;
  engine::Vec3 source;
  // Follows the target's view while the target lives.
  engine::Vec3 target;
};

}  // namespace drumfield
