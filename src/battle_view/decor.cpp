/*
 * Applies a decor's picture to its renderers and keeps its node on whole cells.
 */
#include "src/battle_view/decor.h"

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "src/battle/grid_space.h"

namespace drumfield {

void Decor::ApplySprite() {
  std::vector<engine::SpriteRenderer*> renderers;
  node()->CollectBehavioursInChildren(renderers, true);
  // An empty sprite clears the pictures but leaves the node's name alone.
  for (auto* r : renderers) r->sprite = sprite;
  if (sprite && !sprite->name.empty()) node()->SetName(sprite->name);
}

engine::Int2 Decor::Cell() const {
  // Local (2.7, 0, -1.4) gives cell (2, -1), where rounding down would give -2.
  const engine::Vec3 p = node()->transform.localPosition;
  // Truncation toward zero, as the authoring tools snap decor.
  return {static_cast<int>(p.x), static_cast<int>(p.z)};
}

void Decor::SnapToCell() {
  const engine::Int2 c = Cell();
  node()->transform.localPosition = GridSpace::CellToWorld(c);
}

}  // namespace drumfield
