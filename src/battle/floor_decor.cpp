/*
 * Gives every sprite renderer collected under the decor's node the same sprite, so the whole piece
 * changes look together.
 */
#include "src/battle/floor_decor.h"

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace drumfield {

void FloorDecor::ApplySprite() {
  std::vector<engine::SpriteRenderer*> renderers;
  node()->CollectBehavioursInChildren(renderers, true);
  for (auto* r : renderers) r->sprite = sprite;
}

}  // namespace drumfield
