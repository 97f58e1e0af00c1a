/*
 * Maps points between a node's local space and its parent's, scaling, rotating, then moving.
 */
#include "engine/scene/transform.h"

#include <cmath>

namespace engine {

// With scale 2, rotation 90 and position (10, 0), point (1, 0) becomes (2, 0), (0, 2), then (10,
// 2).
Vec3 Transform::Apply(Vec3 p) const {
  Vec3 s = p.Scaled(localScale);
  float c = std::cos(localRotationZ * kDegToRad), n = std::sin(localRotationZ * kDegToRad);
  return Vec3{s.x * c - s.y * n, s.x * n + s.y * c, s.z} + localPosition;
}

Vec3 Transform::Unapply(Vec3 p) const {
  Vec3 d = p - localPosition;
  float c = std::cos(-localRotationZ * kDegToRad), n = std::sin(-localRotationZ * kDegToRad);
  Vec3 r{d.x * c - d.y * n, d.x * n + d.y * c, d.z};
  // A zero scale divides by 1, avoiding infinities.
  auto safe = [](float v) { return v == 0 ? 1.0f : v; };
  return {r.x / safe(localScale.x), r.y / safe(localScale.y), r.z / safe(localScale.z)};
}

}  // namespace engine
