/*
 * Moves the camera's node each LateUpdate so that the target lands on the chosen screen point,
 * easing towards it or jumping.
 */
#include "engine/render/camera_follow.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {

Camera* CameraFollow::camera() const { return GetBehaviour<Camera>(); }

void CameraFollow::SetOrthographicSize(float size) {
  if (Camera* c = camera(); c && size > 0) c->orthographicSize = size;
}

float CameraFollow::orthographicSize() const {
  Camera* c = camera();
  return c ? c->orthographicSize : Camera::kDefaultSize;
}

Vec3 CameraFollow::DesiredPosition() const {
  Node* t = target.Get();
  Camera* c = camera();
  // Without a target or camera the node's own position is returned, so the rig stays put.
  if (!t || !c) return node() ? node()->WorldPosition() : Vec3{};
  Int2 screen = c->screenSize();
  float ppu = c->PixelsPerUnit(screen);
  // World offset of the framing point from the screen centre.
  float ox = (screenX - 0.5f) * float(screen.x) / ppu;
  // At 64 pixels per unit and 1280 pixels across, screenX 0.75 gives ox = 5: the camera sits 5
  // units left of the target.
  float oy = (0.5f - screenY) * float(screen.y) / ppu;
  return t->WorldPosition() - c->Right() * ox - c->Up() * oy - c->Forward() * distance;
}

void CameraFollow::SnapToTarget() {
  if (target && node()) node()->SetWorldPosition(DesiredPosition());
}

void CameraFollow::LateUpdate() {
  if (!target || !node()) return;
  Vec3 desired = DesiredPosition();
  if (damping <= 0) {
    node()->SetWorldPosition(desired);
    return;
  }
  // The exponential makes easing independent of frame rate: after `damping` seconds about 63% of
  // the gap is closed, however many frames that took.
  float k = 1 - std::exp(-Time::deltaTime() / damping);
  node()->SetWorldPosition(Vec3::Lerp(node()->WorldPosition(), desired, k));
}

}  // namespace engine
