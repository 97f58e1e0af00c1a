/*
 * Keeps the list of enabled world drawables and turns a sprite, its node's pose and its material
 * into a quad. OnEnable adds a drawable under a new sequence number; OnDisable and the destructor
 * remove it. SpriteRenderer::Emit lays out corners around the pivot, scales, turns and projects
 * them, and passes them on with Style().
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// The running game's enabled world drawables, and the count that orders
// drawables which tie on everything else.
struct DrawableList {
  std::vector<WorldDrawable*> drawables;
  uint32_t nextSequence = 0;
};

DrawableList& TheDrawables() { return Runtime::Current().Get<DrawableList>(); }
std::vector<WorldDrawable*>& Drawables() { return TheDrawables().drawables; }

}  // namespace

void WorldDrawable::OnEnable() {
  // Enabling again takes a new number, which moves the drawable behind its ties in the sort order.
  sequence_ = ++TheDrawables().nextSequence;
  Drawables().push_back(this);
}

// The list holds raw pointers, so one left behind would dangle. Erasing an absent pointer does
// nothing.
WorldDrawable::~WorldDrawable() { std::erase(Drawables(), this); }

void WorldDrawable::OnDisable() { std::erase(Drawables(), this); }

const std::vector<WorldDrawable*>& WorldDrawable::all() { return Drawables(); }

Vec3 WorldDrawable::SortPoint() const { return node() ? ComputeWorldPose(*node()).position : Vec3{}; }

QuadStyle SpriteRenderer::Style() const {
  QuadStyle style;
  style.tint = tint;
  if (material && material->colorIsAddedTint) {
    // The material's colour becomes the multiplier and the renderer's colour joins the tint: white
    // at alpha 0.5 over a clear tint adds 0.5 per channel. The alphas are already multiplied in,
    // hence the final 1.
    style.color = material->color;
    // The colour adds on top of the added tint, each weighted by its alpha.
    style.tint = {std::min(1.0f, tint.r * tint.a + color.r * color.a),
                  std::min(1.0f, tint.g * tint.a + color.g * color.a),
                  std::min(1.0f, tint.b * tint.a + color.b * color.a), 1};
  } else {
    style.color = material ? color * material->color : color;
  }
  style.grayscale = material && material->grayscale;
  return style;
}

void SpriteRenderer::Emit(DrawList& list, const WorldView& view) const {
  if (!sprite || !sprite->texture || !node()) return;
  const WorldPose pose = ComputeWorldPose(*node());
  const Vec2 size = sprite->WorldSize();
  // Offsets from the pivot: a sprite 2 units wide with pivot.x = 0.25 spans -0.5 to 1.5.
  const float x0 = -sprite->pivot.x * size.x, x1 = (1 - sprite->pivot.x) * size.x;
  const float y0 = -sprite->pivot.y * size.y, y1 = (1 - sprite->pivot.y) * size.y;
  // Flipping negates the scale, so it mirrors around the pivot, not the picture's centre.
  const float sx = pose.scale.x * (flipX ? -1.0f : 1.0f), sy = pose.scale.y * (flipY ? -1.0f : 1.0f);
  const Vec2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  float c = 1, s = 0;
  if (pose.rotationZ != 0) {
    c = std::cos(pose.rotationZ * kDegToRad);
    s = std::sin(pose.rotationZ * kDegToRad);
  }
  std::array<Vec2, 4> corners;
  if (facing == SpriteFacing::Camera) {
    const Vec2 center = view.Project(pose.position);
    for (int i = 0; i < 4; ++i) {
      float ox = local[i].x * sx, oy = local[i].y * sy;
      float rx = ox * c - oy * s, ry = ox * s + oy * c;
      // Screen y grows downward while the offsets grow upward, hence the minus.
      corners[i] = {center.x + rx * view.pixelsPerUnit, center.y - ry * view.pixelsPerUnit};
    }
  } else {
    for (int i = 0; i < 4; ++i) {
      float ox = local[i].x * sx, oy = local[i].y * sy;
      float rx = ox * c - oy * s, ry = ox * s + oy * c;
      // The sprite's vertical axis lies along world z, and each corner is projected on its own.
      corners[i] = view.Project(pose.position + Vec3{rx, 0, ry});
    }
  }
  Vec2 offset = material ? material->mainTextureOffset : Vec2{};
  AddWrappedQuad(list, sprite->texture, corners, sprite->UvRect(), offset, Style());
}

}  // namespace engine
