/*
 * Fills a toast from its event and schedules the removal of its node; the countdown starts in
 * Populate, so an unpopulated toast stays.
 */
#include "src/ui/toast.h"

#include "engine/scene/node.h"

namespace drumfield {

void Toast::Populate() {
  const ToastEvent* event = model();
  if (!event) return;
  if (auto* label = text.Get()) label->SetText(event->message);
  if (auto* image = icon.Get()) {
    if (event->sprite) image->sprite = event->sprite;
    // An event without a sprite hides the icon's whole node.
    image->node()->SetActive(event->sprite != nullptr);
  }
  engine::Node::DestroyAfter(node(), kLifetimeSeconds);
}

}  // namespace drumfield
