/*
 * Sets the camera's half height from a fixed half width each frame, then moves the follow point to
 * match.
 */
#include "src/campaign/map_lens.h"

#include "engine/render/camera.h"
#include "engine/render/camera_follow.h"

namespace drumfield {

float MapLens::HalfHeightFor(float halfWidth, engine::Int2 screen) {
  if (screen.x <= 0 || screen.y <= 0) return halfWidth;
  return halfWidth * float(screen.y) / float(screen.x);
}

namespace {
constexpr float kPortraitShape = 16.0f / 9.0f;
}

float MapLens::FocusFor(float halfHeight) const {
  const float baseHalfHeight = halfWidth * kPortraitShape;
  if (halfHeight <= 0) return focusFromTop;
  // For example, a base half height of 11 and focusFromTop 0.5 on a half height of 13.75 give 1 -
  // 0.5 * 11 / 13.75 = 0.6.
  return 1 - (1 - focusFromTop) * baseHalfHeight / halfHeight;
}

void MapLens::Fit() {
  engine::Camera* lens = camera.Get();
  if (!lens) return;
  lens->orthographicSize = HalfHeightFor(halfWidth, lens->screenSize());
  if (engine::CameraFollow* rig = follow.Get()) rig->screenY = FocusFor(lens->orthographicSize);
}

}  // namespace drumfield
