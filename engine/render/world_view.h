#pragma once
#include <array>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;
class Node;

// A node's placement in the world, composed in one walk up the tree.
struct WorldPose {
  Vec3 position;
  Vec3 scale = Vec3::One();
  float rotationZ = 0;  // degrees
};
WorldPose ComputeWorldPose(const Node& node);

// One camera's projection for one frame, shared by everything it draws.
struct WorldView {
  const Camera* camera = nullptr;
  Int2 screen{};
  Vec3 origin, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  float pixelsPerUnit = 1;

  static WorldView Of(const Camera& camera, Int2 screen);
  Vec2 Project(Vec3 world) const {
    Vec3 d = world - origin;
    return {screen.x * 0.5f + Vec3::Dot(d, right) * pixelsPerUnit, screen.y * 0.5f - Vec3::Dot(d, up) * pixelsPerUnit};
  }
  float Depth(Vec3 world) const { return Vec3::Dot(world - origin, forward); }
};

// Appends a textured quad whose texture is shifted by `offset` (in
// fractions of `uv`) and wraps around inside `uv`: up to four quads.
// Corners are top-left, top-right, bottom-right, bottom-left on screen.
void AddWrappedQuad(DrawList& list, const TexturePtr& texture, const std::array<Vec2, 4>& corners, const Rect& uv,
                    Vec2 offset, const QuadStyle& style);

}  // namespace engine
