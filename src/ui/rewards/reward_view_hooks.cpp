/*
 * Answers the reward views' questions through the hooks held by the current GameContext. An empty
 * hook gives a neutral answer (no card, level 0, price 0, no colour, no shortcut) and an empty
 * openShop does nothing, so callers need no checks of their own.
 */
#include "src/ui/rewards/reward_view_hooks.h"

#include "src/framework/modules/game_context.h"

namespace drumfield {

RewardViewHooks& RewardViewHooks::Current() { return GameContext::Current().Get<RewardViewHooks>(); }

// Replaces the whole set: a hook left empty in the new one is cleared, not kept from the old.
void RewardViewHooks::Install(RewardViewHooks hooks) { Current() = std::move(hooks); }

bool RewardViewHooks::IsCard(ResourceId id) { return Current().isCard && Current().isCard(id); }

int RewardViewHooks::CardLevel(ResourceId id) { return Current().cardLevel ? Current().cardLevel(id) : 0; }

double RewardViewHooks::CopiesForNextLevel(ResourceId id) {
  return Current().copiesForNextLevel ? Current().copiesForNextLevel(id) : 0;
}

std::optional<engine::Rgba> RewardViewHooks::RarityColor(ResourceId id) {
  return Current().rarityColor ? Current().rarityColor(id) : std::nullopt;
}

bool RewardViewHooks::HasShopShortcut(ResourceId id) {
  return Current().hasShopShortcut && Current().hasShopShortcut(id);
}

void RewardViewHooks::OpenShop(ResourceId id) {
  // A copy: opening the shop may install new hooks.
  auto open = Current().openShop;
  if (open) open(id);
}

}  // namespace drumfield
