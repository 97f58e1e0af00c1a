#pragma once
#include "engine/core/math.h"

namespace engine {

// Position, rotation about the view axis and scale of a node relative to its
// parent. World values are composed by Node.
struct Transform {
  Vec3 localPosition;
  float localRotationZ = 0;  // degrees, counter-clockwise
  Vec3 localScale = Vec3::One();

  // Maps a point of this transform's local space into its parent's space.
  Vec3 Apply(Vec3 p) const;
  // The inverse of Apply.
  Vec3 Unapply(Vec3 p) const;
};

}  // namespace engine
