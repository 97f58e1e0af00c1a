#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/world_view.h"
#include "engine/scene/behaviour.h"

namespace engine {

// Where a world picture lies.
enum class SpriteFacing {
  Camera,  // upright, facing the camera (units, decor, map cells)
  Ground,  // flat on the ground plane y = 0 (floor decor, highlights)
};

// Sort key of world drawing: sorting layer, then order in layer, then depth
// (farther first), then the order renderers were enabled.
struct SortKey {
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0;
  uint32_t sequence = 0;
  bool operator<(const SortKey& o) const {
    if (sortingLayer != o.sortingLayer) return sortingLayer < o.sortingLayer;
    if (sortingOrder != o.sortingOrder) return sortingOrder < o.sortingOrder;
    if (depth != o.depth) return depth > o.depth;
    return sequence < o.sequence;
  }
};

// Something the world pass draws: it reports its sort values and emits its
// quads for a camera.
class WorldDrawable : public Behaviour {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;

  ~WorldDrawable() override;
  void OnEnable() override;
  void OnDisable() override;
  uint32_t sequence() const { return sequence_; }
  static const std::vector<WorldDrawable*>& all();

  // The world point the depth is measured from.
  virtual Vec3 SortPoint() const;
  virtual void Emit(DrawList& list, const WorldView& view) const = 0;

 private:
  uint32_t sequence_ = 0;
};

// Draws a sprite at its node: pivot on the node's position, size from the
// sprite's pixels per unit times the node's world scale (negative scale
// mirrors), turned by the node's rotation.
class SpriteRenderer : public WorldDrawable {
 public:
  SpritePtr sprite;
  Rgba color = Rgba::White();
  Rgba tint = Rgba::Clear();  // added; see QuadStyle
  MaterialPtr material;       // optional
  bool flipX = false, flipY = false;
  SpriteFacing facing = SpriteFacing::Camera;

  // The style a quad of this renderer gets (colour, material, tint).
  QuadStyle Style() const;
  void Emit(DrawList& list, const WorldView& view) const override;
};

}  // namespace engine
