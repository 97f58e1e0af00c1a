/*
 * Copies the model into the two images, clamping the fill to 0..1 and skipping an image that is
 * gone.
 */
#include "src/battle_ui/object_slider_entry.h"

#include <algorithm>

namespace drumfield {

void ObjectSliderEntry::Populate() {
  const ObjectSliderEntryModel* m = model();
  if (!m) return;
  if (auto* image = fill.Get()) {
    image->fillAmount = std::clamp(m->innerValue, 0.0f, 1.0f);
    image->color = m->color;
  }
  if (auto* image = back.Get()) image->color = m->backColor;
}

}  // namespace drumfield
