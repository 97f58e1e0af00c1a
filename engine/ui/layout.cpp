/*
 * Answers what layout groups ask about a child: whether it takes part, and how big it wants to be.
 * Query merges the sizes of the node's enabled sources, then lets an enabled LayoutElement replace
 * single values.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine::layout {

bool TakesPart(const Node& child) {
  if (!child.activeSelf()) return false;
  auto* element = child.GetBehaviour<LayoutElement>();
  return !(element && element->enabled() && element->ignoreLayout);
}

LayoutSizes Query(const Node& node, int axis, float crossSize) {
  LayoutSizes out;
  for (auto& b : node.behaviours()) {
    if (!b->enabled() || b->IsBeingDestroyed()) continue;
    auto* source = BehaviourCast<LayoutSource>(b.get());
    if (!source) continue;
    LayoutSizes s = source->GetLayoutSizes(axis, crossSize);
    out.min = std::max(out.min, s.min);
    out.preferred = std::max(out.preferred, s.preferred);
    out.flexible = std::max(out.flexible, s.flexible);
  }
  if (auto* e = node.GetBehaviour<LayoutElement>(); e && e->enabled()) {
    float min = axis == 0 ? e->minWidth : e->minHeight;
    float preferred = axis == 0 ? e->preferredWidth : e->preferredHeight;
    float flexible = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
    if (min >= 0) out.min = min;
    if (preferred >= 0) out.preferred = preferred;
    if (flexible >= 0) out.flexible = flexible;
  }
  // Must follow the overrides, since a LayoutElement can raise the minimum alone: minimum 80 with
  // preferred 50 reports a preferred size of 80.
  out.preferred = std::max(out.preferred, out.min);
  return out;
}

}  // namespace engine::layout
