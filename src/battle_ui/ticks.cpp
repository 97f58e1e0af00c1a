/*
 * Clears the node's children, then stamps out the template count times; without a template the
 * node stays empty.
 */
#include "src/battle_ui/ticks.h"

#include "engine/scene/node.h"

namespace drumfield {

void Ticks::Start() { SetTicks(count); }

void Ticks::SetTicks(int c) {
  for (const auto& child : node()->children()) engine::Node::Destroy(child.get());
  if (!tickTemplate) return;
  for (int i = 0; i < c; ++i) engine::Templates::Instantiate(tickTemplate, node());
}

}  // namespace drumfield
