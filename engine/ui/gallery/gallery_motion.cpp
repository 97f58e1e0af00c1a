/*
 * Computes each animated value afresh from the clock, so no error builds up, and skips targets
 * that no longer exist.
 */
#include "engine/ui/gallery/gallery_motion.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/gallery/gallery_art.h"

namespace engine::gallery {

void GalleryMotion::Update() {
  float t = Time::time();
  int frame = int(t * 8);
  for (size_t i = 0; i < gems.size(); ++i) {
    if (Image* g = gems[i].Get()) g->sprite = GemFrame(frame + int(i));
  }
  // Swings between 0.25 and 0.75.
  if (Image* r = radial.Get()) r->fillAmount = 0.25f + 0.5f * (0.5f + 0.5f * std::sin(t * 2));
  for (size_t i = 0; i < walkers.size(); ++i) {
    if (Node* w = walkers[i].Get()) {
      float phase = t * 6 + float(i) * 1.7f;
      // The absolute value makes two hops per sine period and keeps walkers from sinking below the
      // ground.
      w->transform.localPosition.y = kWalkerGround + std::abs(std::sin(phase)) * 0.25f;
      w->transform.localRotationZ = std::sin(phase) * 6;
    }
  }
}

}  // namespace engine::gallery
