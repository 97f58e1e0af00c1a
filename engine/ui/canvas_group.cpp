/*
 * Each query walks from the node through its parents to the root and asks the groups it meets, so
 * nothing is cached and a disabled group counts as absent.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/node.h"

namespace engine {

float CanvasGroup::AlphaAt(const Node* node) {
  float alpha = 1;
  for (const Node* n = node; n; n = n->parent()) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    if (auto* g = n->GetBehaviour<CanvasGroup>(); g && g->enabled()) alpha *= g->alpha;
  }
  return alpha;
}

bool CanvasGroup::InteractableAt(const Node* node) {
  for (const Node* n = node; n; n = n->parent()) {
    if (auto* g = n->GetBehaviour<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
  }
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Node* node) {
  for (const Node* n = node; n; n = n->parent()) {
    if (auto* g = n->GetBehaviour<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return false;
  }
  return true;
}

}  // namespace engine
