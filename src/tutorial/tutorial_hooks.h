#pragma once
#include <functional>
#include <optional>

#include "src/economy/resource_id.h"

namespace drumfield {

// What the step conditions read from screens that live outside this folder
// and are wired in by the game's assembly. Each answers "no" while unset, so
// a step that needs it simply does not show.
struct TutorialHooks {
  // The first free reward of the reward track is the one at start 0 and can be taken.
  static inline std::function<bool()> firstRewardFree;
  // The card the open hero popup shows, or none.
  static inline std::function<std::optional<ResourceId>()> popupCard;

  static bool FirstRewardFree() { return firstRewardFree && firstRewardFree(); }
  static std::optional<ResourceId> PopupCard() { return popupCard ? popupCard() : std::nullopt; }
};

}  // namespace drumfield
