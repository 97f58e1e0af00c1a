#pragma once
#include <functional>
#include <optional>

#include "src/economy/resource_id.h"

namespace drumfield {

// What the step conditions read from screens that live outside this folder
// and are wired in by the game's assembly, in each game. Each answers "no"
// while unset, so a step that needs it simply does not show.
struct TutorialHooks {
  // The first free reward of the reward track is the one at start 0 and can be taken.
  std::function<bool()> firstRewardFree;
  // The card the open hero popup shows, or none.
  std::function<std::optional<ResourceId>()> popupCard;

  // The current game's hooks.
  static TutorialHooks& Current();
  static void Install(TutorialHooks hooks) { Current() = std::move(hooks); }
  static bool FirstRewardFree() { return Current().firstRewardFree && Current().firstRewardFree(); }
  static std::optional<ResourceId> PopupCard() { return Current().popupCard ? Current().popupCard() : std::nullopt; }
};

}  // namespace drumfield
