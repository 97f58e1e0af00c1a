#pragma once
#include <optional>

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

// Turns the pointer into a point on the battlefield's ground every frame and
// tells whether the pointer is over the battlefield or over the interface.
class WorldCursorHandler : public Common, public SingleInstance<WorldCursorHandler> {
 public:
  engine::Camera* cam = nullptr;
  // The ground the cards are dropped on: through (0,0,0), (0,0,1) and (1,0,1).
  engine::Plane worldPlane = engine::Plane::Ground();

  void Awake() override;
  void Update() override;

  // Re-reads the pointer now (a release may come between two frames).
  void Refresh();
  // Judges the given window point as the pointer's position.
  void RefreshAt(engine::Vec2 screen);

  engine::Vec3 WorldPosition() const { return worldPosition_; }
  bool IsOverWorld() const { return isOverWorld_; }

  // The ground point under screen point p, or (0,0,0) when the camera's ray
  // never meets the ground.
  engine::Vec3 ScreenToWorldPoint(engine::Vec3 p) const;
  // Screen pixels (x, y down) and depth (z) of a scene point.
  engine::Vec3 WorldPointToScreen(engine::Vec3 p) const;
  // Whether the interface's ray cast at the pointer hits anything on the UI layer.
  bool IsPointerOverUIElement() const;
  static bool IsOverUIElement(engine::Vec2 screen);

  // Where a ray meets the plane going forward; none when it runs parallel
  // to it or points away from it.
  static std::optional<engine::Vec3> Meet(const engine::Ray& ray, const engine::Plane& plane);

  // The pointer in window pixels: the finger or mouse a card drag follows,
  // else the first finger on the screen, else the mouse.
  static engine::Vec2 PointerScreenPosition();
  // The pointer a drag follows from now on (the mouse or a finger id); none
  // when the drag is over.
  static void FollowPointer(std::optional<int> pointerId);

 private:
  engine::Camera* Camera() const;

  engine::Vec3 worldPosition_;
  bool isOverWorld_ = true;
};

}  // namespace drumfield
