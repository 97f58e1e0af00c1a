#pragma once
#include <functional>
#include <optional>

#include "engine/core/math.h"
#include "src/economy/resource_id.h"

namespace drumfield {

// What the reward views need to know from floors above them: the card
// collection (levels, upgrade prices, rarity colours) and the lobby's shop.
// The game's assembly installs them in each game; without a hook an id is no
// card and no resource has a shop shortcut.
struct RewardViewHooks {
  // A key of the unit catalogue: a unit or spell card.
  std::function<bool(ResourceId)> isCard;
  // 0 while the card is not owned.
  std::function<int(ResourceId)> cardLevel;
  // Copies of the card that its next level costs.
  std::function<double(ResourceId)> copiesForNextLevel;
  std::function<std::optional<engine::Rgba>(ResourceId)> rarityColor;
  // Whether the shop is unlocked and has a section for the resource.
  std::function<bool(ResourceId)> hasShopShortcut;
  // Opens the shop at the resource's section.
  std::function<void(ResourceId)> openShop;

  static RewardViewHooks& Current();
  static void Install(RewardViewHooks hooks);

  static bool IsCard(ResourceId id);
  static int CardLevel(ResourceId id);
  static double CopiesForNextLevel(ResourceId id);
  static std::optional<engine::Rgba> RarityColor(ResourceId id);
  static bool HasShopShortcut(ResourceId id);
  static void OpenShop(ResourceId id);
};

}  // namespace drumfield
