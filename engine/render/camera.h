#pragma once
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/node.h"

namespace engine {

// A plane n·p = distance.
struct Plane {
  Vec3 normal{0, 1, 0};
  float distance = 0;
  static Plane Ground() { return {{0, 1, 0}, 0}; }  // y = 0, the battle ground
  static Plane Map() { return {{0, 0, 1}, 0}; }     // z = 0, the campaign map
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  // The point where the ray meets `plane` (forward or backward along the
  // ray, as an orthographic view sees the whole plane); none when parallel.
  std::optional<Vec3> Intersect(const Plane& plane) const;
};

// An orthographic camera on its node. It looks along +z, tilted about the
// x axis by `tilt` degrees (90 looks straight down at the ground y = 0), and
// sees `orthographicSize` world units from the screen centre to its top edge.
// Screen points are window pixels with y down; z of a screen point is the
// depth in front of the camera.
class Camera : public Behaviour {
 public:
  static constexpr float kDefaultSize = 5.0f;

  float orthographicSize = kDefaultSize;
  float tilt = 0;  // degrees
  Rgba backgroundColor{0.08f, 0.09f, 0.12f, 1};
  // Cameras draw in ascending depth; the lowest one's background shows.
  int depth = 0;
  // Bit per node layer (1 << layer); the UI layer is left to canvases.
  uint32_t cullingMask = ~(1u << Layers::UI);

  // The camera drawing first, or null.
  static Camera* main();
  // Enabled cameras in drawing order.
  static const std::vector<Camera*>& all();

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  // Screen size used for conversions: the platform's window size.
  Int2 screenSize() const;
  // Axes of the view in world space.
  Vec3 Right() const { return {1, 0, 0}; }
  Vec3 Up() const;
  Vec3 Forward() const;
  // Screen pixels per world unit.
  float PixelsPerUnit() const;

  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The point at depth `screen.z` in front of the camera under screen point (x, y).
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  // Where the ray through a screen point meets `plane`; none when it is
  // parallel to the plane.
  std::optional<Vec3> ScreenToPlane(Vec2 screen, const Plane& plane) const;

  // The same maths for an explicit screen size (tests, off-screen targets).
  Vec3 WorldToScreenPoint(Vec3 world, Int2 screen) const;
  Vec3 ScreenToWorldPoint(Vec3 screen, Int2 screenSize) const;
  Ray ScreenPointToRay(Vec2 screen, Int2 screenSize) const;
  float PixelsPerUnit(Int2 screenSize) const;
};

}  // namespace engine
