#include "src/battle_view/floor_decor.h"

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace drumfield {

void FloorDecor::ApplySprite() {
  // Floor tiles are drawn at about their own size, where smoothing shows
  // nothing and they cover most of the screen.
  if (sprite && sprite->texture) sprite->texture->SetSmoothScaling(false);
  std::vector<engine::SpriteRenderer*> renderers;
  node()->CollectBehavioursInChildren(renderers, true);
  for (auto* r : renderers) r->sprite = sprite;
}

}  // namespace drumfield
