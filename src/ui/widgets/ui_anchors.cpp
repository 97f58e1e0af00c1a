/*
 * Forwards name registration and lookup to the callbacks held by the current game context, so each
 * game has its own pair.
 */
#include "src/ui/widgets/ui_anchors.h"

#include "src/framework/modules/game_context.h"

namespace drumfield {

UiAnchors& UiAnchors::Current() { return GameContext::Current().Get<UiAnchors>(); }

void UiAnchors::Install(UiAnchors anchors) { Current() = std::move(anchors); }

void UiAnchors::Claim(engine::Node* node, const std::string& name, bool forceRewrite) {
  // Calling an empty std::function would throw.
  if (node && Current().claim) Current().claim(node, name, forceRewrite);
}

engine::RectTransform* UiAnchors::Locate(const std::string& name) {
  return Current().locate ? Current().locate(name) : nullptr;
}

}  // namespace drumfield
