/*
 * Turns the pointer's screen position into a point on the ground plane and a flag for whether it
 * is clear of the interface. Update refreshes both each frame, and RefreshAt does the same for a
 * given position. The pointer itself is the mouse, a touch, or the one a card drag has asked to
 * follow, kept in the current game context.
 */
#include "src/battle_ui/world_cursor_handler.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/event_system.h"
#include "engine/ui/pointer_events.h"
#include "src/framework/modules/game_context.h"

namespace drumfield {
namespace {

// Rays closer to the ground's direction than this count as parallel to it.
constexpr float kParallelEpsilon = 1e-6f;

}  // namespace

void WorldCursorHandler::Awake() {
  RegisterInstance();
  cam = engine::Camera::main();
  worldPlane = engine::Plane::Ground();
}

void WorldCursorHandler::Update() { Refresh(); }

void WorldCursorHandler::Refresh() { RefreshAt(PointerScreenPosition()); }

void WorldCursorHandler::RefreshAt(engine::Vec2 screen) {
  // Tells only that no interface element was hit; the ray may still miss the ground.
  isOverWorld_ = !IsOverUIElement(screen);
  worldPosition_ = ScreenToWorldPoint({screen.x, screen.y, 0});
}

engine::Camera* WorldCursorHandler::Camera() const {
  // The battle camera may come up after this handler.
  return cam ? cam : engine::Camera::main();
}

std::optional<engine::Vec3> WorldCursorHandler::Meet(const engine::Ray& ray, const engine::Plane& plane) {
  float along = engine::Vec3::Dot(plane.normal, ray.direction);
  if (std::fabs(along) < kParallelEpsilon) return std::nullopt;
  // Solves dot(normal, origin + direction * t) = distance. Over level ground at 0, an origin 10 up
  // and a direction falling 0.5 per unit give -10 / -0.5 = 20.
  float t = (plane.distance - engine::Vec3::Dot(plane.normal, ray.origin)) / along;
  // A negative t means the plane lies behind the ray's origin.
  if (t < 0) return std::nullopt;
  return ray.origin + ray.direction * t;
}

engine::Vec3 WorldCursorHandler::ScreenToWorldPoint(engine::Vec3 p) const {
  engine::Camera* camera = Camera();
  if (!camera) return {0, 0, 0};
  auto hit = Meet(camera->ScreenPointToRay({p.x, p.y}), worldPlane);
  // A miss gives the world origin, which callers can't tell from a real hit there.
  return hit ? *hit : engine::Vec3{0, 0, 0};
}

engine::Vec3 WorldCursorHandler::WorldPointToScreen(engine::Vec3 p) const {
  engine::Camera* camera = Camera();
  return camera ? camera->WorldToScreenPoint(p) : p;
}

bool WorldCursorHandler::IsPointerOverUIElement() const { return IsOverUIElement(PointerScreenPosition()); }

bool WorldCursorHandler::IsOverUIElement(engine::Vec2 screen) {
  // Without an event system nothing of the interface can be hit.
  if (!engine::EventSystem::current()) return false;
  for (const auto& hit : engine::EventSystem::RaycastAll(screen)) {
    const engine::Node* node = hit.node.Get();
    if (node && node->layer == engine::Layers::UI) return true;
  }
  return false;
}

namespace {

// The pointer the current game's card drag follows.
struct FollowedPointer {
  std::optional<int> id;
};

}  // namespace

// Passing none ends the following and returns to the default choice of pointer.
void WorldCursorHandler::FollowPointer(std::optional<int> pointerId) {
  GameContext::Current().Get<FollowedPointer>().id = pointerId;
}

engine::Vec2 WorldCursorHandler::PointerScreenPosition() {
  const std::optional<int>& followedPointer = GameContext::Current().Get<FollowedPointer>().id;
  const auto& touches = engine::Input::touches();
  if (followedPointer && *followedPointer != engine::PointerEventData::kMousePointerId) {
    for (const auto& t : touches) {
      if (t.fingerId == *followedPointer) return t.position;
    }
  }
  if (followedPointer && *followedPointer == engine::PointerEventData::kMousePointerId) {
    return engine::Input::mousePosition();
  }
  // Reached with no pointer followed, or when the followed finger is no longer among the touches.
  if (!touches.empty()) return touches.front().position;
  return engine::Input::mousePosition();
}

}  // namespace drumfield
