/*
 * Derives the offset from total running time instead of adding per frame, so frame rate does not
 * change the speed.
 */
#include "src/battle_view/texture_scroller.h"

#include "engine/core/time.h"

namespace drumfield {

void TextureScroller::Update() {
  if (!material) return;
  material->mainTextureOffset = {engine::Time::realtimeSinceStartup() * scrollSpeed, 0};
}

}  // namespace drumfield
