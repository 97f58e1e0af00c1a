/*
 * Turns the enabled cameras and world drawables into draw commands for one frame. Build sorts the
 * cameras, makes a WorldView for each, gathers the drawables that camera sees into a shared
 * scratch list, sorts them and lets each one emit its quads. ComputeWorldPose gives a view its
 * origin, and AddWrappedQuad splits a scrolled texture into plain quads.
 */
#include "engine/render/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/render_passes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct SortedDrawable {
  SortKey key;
  const WorldDrawable* drawable;
};

// Kept between frames, so a frame sorts without allocating.
struct WorldPassScratch {
  std::vector<SortedDrawable> items;
};

}  // namespace

WorldPose ComputeWorldPose(const Node& node) {
  WorldPose pose;
  Vec3 p{};
  // Starts at the node's own origin and applies each transform from the node upwards. A node at
  // (2, 0) under a parent at (10, 0) with scale 3 ends at 2 * 3 + 10 = 16.
  for (const Node* n = &node; n; n = n->parent()) {
    const Transform& t = n->transform;
    if (t.localRotationZ == 0) {
      p = p.Scaled(t.localScale) + t.localPosition;
    } else {
      p = t.Apply(p);
    }
    pose.rotationZ += t.localRotationZ;
    pose.scale = pose.scale.Scaled(t.localScale);
  }
  pose.position = p;
  return pose;
}

WorldView WorldView::Of(const Camera& camera, Int2 screen) {
  WorldView v;
  v.camera = &camera;
  v.screen = screen;
  v.origin = camera.node() ? ComputeWorldPose(*camera.node()).position : Vec3{};
  v.right = camera.Right();
  v.up = camera.Up();
  v.forward = camera.Forward();
  v.pixelsPerUnit = camera.PixelsPerUnit(screen);
  return v;
}

void AddWrappedQuad(DrawList& list, const TexturePtr& texture, const std::array<Vec2, 4>& c, const Rect& uv,
                    Vec2 offset, const QuadStyle& style) {
  // Only the fraction of the shift matters: 1.25 becomes 0.25 and -0.25 becomes 0.75, so both
  // values stay at or above 0.
  float su = offset.x - std::floor(offset.x);
  float sv = -offset.y - std::floor(-offset.y);  // positive y moves the picture up
  // Each axis: one piece, or two pieces split where the texture wraps.
  struct Piece {
    float from, to, uvFrom, uvTo;
  };
  // With shift 0.25, start 0 and size 1, the first 0.75 of the axis shows 0.25 to 1 and the last
  // 0.25 shows 0 to 0.25. Without a shift out[1] stays unset, so callers must go by the returned
  // count.
  auto pieces = [](float shift, float start, float size, Piece out[2]) {
    if (shift <= 0) {
      out[0] = {0, 1, start, start + size};
      return 1;
    }
    float split = 1 - shift;
    out[0] = {0, split, start + shift * size, start + size};
    out[1] = {split, 1, start, start + shift * size};
    return 2;
  };
  Piece us[2], vs[2];
  int nu = pieces(su, uv.x, uv.width, us), nv = pieces(sv, uv.y, uv.height, vs);
  auto at = [&](float s, float t) {
    Vec2 top = c[0] + (c[1] - c[0]) * s, bottom = c[3] + (c[2] - c[3]) * s;
    return top + (bottom - top) * t;
  };
  for (int i = 0; i < nu; ++i) {
    for (int j = 0; j < nv; ++j) {
      const Piece& a = us[i];
      const Piece& b = vs[j];
      DrawQuad q;
      q.texture = texture;
      q.corners = {at(a.from, b.from), at(a.to, b.from), at(a.to, b.to), at(a.from, b.to)};
      q.uvs = {Vec2{a.uvFrom, b.uvFrom}, Vec2{a.uvTo, b.uvFrom}, Vec2{a.uvTo, b.uvTo}, Vec2{a.uvFrom, b.uvTo}};
      q.style = style;
      list.Add(std::move(q));
    }
  }
}

void WorldRenderer::EnsureRegistered() {
  // Registering again under the same name replaces the pass.
  RenderPasses::Register(kPassName, RenderPasses::kWorld, &WorldRenderer::Build);
}

void WorldRenderer::Build(DrawList& list) {
  std::vector<Camera*> cameras = Camera::all();
  // Stable, so cameras of equal depth keep their order from Camera::all().
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  if (cameras.empty()) return;
  list.clearColor = cameras.front()->backgroundColor;

  std::vector<SortedDrawable>& items = Runtime::Current().Get<WorldPassScratch>().items;
  for (Camera* camera : cameras) {
    WorldView view = WorldView::Of(*camera, list.screenSize());
    items.clear();
    for (const WorldDrawable* d : WorldDrawable::all()) {
      const Node* node = d->node();
      // Masking with 31 keeps the shift within the 32 bits; layer 33 tests the same bit as layer
      // 1.
      if (!node || !(camera->cullingMask & (1u << (node->layer & 31)))) continue;
      items.push_back({{d->sortingLayer, d->sortingOrder, view.Depth(d->SortPoint()), d->sequence()}, d});
    }
    std::sort(items.begin(), items.end(), [](const SortedDrawable& a, const SortedDrawable& b) { return a.key < b.key; });
    for (const SortedDrawable& item : items) item.drawable->Emit(list, view);
  }
  // Drops the drawable pointers but keeps the capacity for the next frame.
  items.clear();
}

}  // namespace engine
