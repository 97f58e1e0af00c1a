/*
 * Keeps the running game's enabled cameras in a list ordered by depth and converts points between
 * world space and window pixels. Enabling a camera inserts it and re-sorts the list; disabling or
 * destroying it takes it out. Both conversions use the node's position, the three view axes and
 * one pixels-per-unit scale, so each undoes the other. Rays are built from the screen-to-world
 * conversion at depth 0.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/app/application.h"
#include "engine/core/runtime.h"
#include "engine/render/world_renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The running game's enabled cameras.
struct CameraList {
  std::vector<Camera*> cameras;
};

std::vector<Camera*>& Cameras() { return Runtime::Current().Get<CameraList>().cameras; }

}  // namespace

std::optional<Vec3> Ray::Intersect(const Plane& plane) const {
  float denom = Vec3::Dot(plane.normal, direction);
  constexpr float kParallel = 1e-6f;
  if (std::fabs(denom) < kParallel) return std::nullopt;
  // Solves n·(origin + t·direction) = distance for t. From y = 10 looking straight down at the
  // ground, t = (0 - 10) / -1 = 10.
  float t = (plane.distance - Vec3::Dot(plane.normal, origin)) / denom;
  return origin + direction * t;
}

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Cameras()) {
    // Compares the depths as they are now; on a tie the camera earlier in the list wins.
    if (!best || c->depth < best->depth) best = c;
  }
  return best;
}
const std::vector<Camera*>& Camera::all() { return Cameras(); }

void Camera::OnEnable() {
  auto& cameras = Cameras();
  cameras.push_back(this);
  // The stable sort keeps cameras of equal depth in the order they were enabled.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  WorldRenderer::EnsureRegistered();
}

Camera::~Camera() { std::erase(Cameras(), this); }

void Camera::OnDisable() { std::erase(Cameras(), this); }

Int2 Camera::screenSize() const { return Application::platform().WindowSize(); }

Vec3 Camera::Up() const {
  float t = tilt * kDegToRad;
  return {0, std::cos(t), std::sin(t)};
}

Vec3 Camera::Forward() const {
  float t = tilt * kDegToRad;
  return {0, -std::sin(t), std::cos(t)};
}

float Camera::PixelsPerUnit() const { return PixelsPerUnit(screenSize()); }
Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToScreenPoint(world, screenSize()); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ScreenToWorldPoint(screen, screenSize()); }
Ray Camera::ScreenPointToRay(Vec2 screen) const { return ScreenPointToRay(screen, screenSize()); }

std::optional<Vec3> Camera::ScreenToPlane(Vec2 screen, const Plane& plane) const {
  return ScreenPointToRay(screen).Intersect(plane);
}

float Camera::PixelsPerUnit(Int2 screen) const {
  float size = orthographicSize > 0 ? orthographicSize : kDefaultSize;
  // A window 720 pixels high with size 5 gives 720 / 10 = 72 pixels per unit. The floor of 1 keeps
  // the result above zero, since ScreenToWorldPoint divides by it.
  return float(std::max(screen.y, 1)) / (2 * size);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Int2 screen) const {
  Vec3 d = world - (node() ? node()->WorldPosition() : Vec3{});
  float ppu = PixelsPerUnit(screen);
  return {screen.x * 0.5f + Vec3::Dot(d, Right()) * ppu, screen.y * 0.5f - Vec3::Dot(d, Up()) * ppu,
          Vec3::Dot(d, Forward())};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s, Int2 screen) const {
  float ppu = PixelsPerUnit(screen);
  float x = (s.x - screen.x * 0.5f) / ppu, y = (screen.y * 0.5f - s.y) / ppu;
  Vec3 origin = node() ? node()->WorldPosition() : Vec3{};
  return origin + Right() * x + Up() * y + Forward() * s.z;
}

Ray Camera::ScreenPointToRay(Vec2 s, Int2 screen) const {
  return {ScreenToWorldPoint({s.x, s.y, 0}, screen), Forward()};
}

}  // namespace engine
