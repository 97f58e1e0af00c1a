#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"

namespace engine {
class Camera;
class CameraFollow;
}

namespace drumfield {

// Keeps the map's view as wide as on a 9:16 phone whatever the screen's
// shape: a taller phone sees more rows of the world, never fewer columns,
// so the cells keep their size under a finger. The followed point keeps its
// distance from the bottom of the view, so the extra rows open up ahead,
// toward the unexplored world.
class MapLens : public engine::Behaviour {
 public:
  // The 9:16 view: half its width in world units, and where the followed
  // point sits on it (a fraction of the height from the top).
  float halfWidth = 11.0f * 9 / 16;
  float focusFromTop = 0.5f;
  engine::Weak<engine::Camera> camera;
  engine::Weak<engine::CameraFollow> follow;

  void Update() override { Fit(); }
  // The camera's half height for a screen of that size.
  static float HalfHeightFor(float halfWidth, engine::Int2 screen);
  // Where the followed point sits on a view of `halfHeight`.
  float FocusFor(float halfHeight) const;

 private:
  void Fit();
};

}  // namespace drumfield
