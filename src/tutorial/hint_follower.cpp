/*
 * Plays the part of a player who obeys the hints. Follow looks at the screen once a frame through
 * WhatIsAsked, waits until the same request has stood long enough, then lets Perform send pointer
 * input for it. The script command at the end starts Follow as a routine of its own. Waits and
 * drags run on unscaled time, so a change of game speed does not alter them.
 */
#include "src/tutorial/hint_follower.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/app/script.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/framework/modules/log.h"
#include "src/framework/text/formats.h"
#include "src/tutorial/anchor.h"
#include "src/tutorial/battle_nudge_view.h"
#include "src/tutorial/focus_shadow.h"

namespace drumfield {

namespace {

// A player reads a hint for a moment before acting on it, and tries again
// when the hint is still up a while after.
constexpr float kReactionSeconds = 0.7f;
constexpr float kRetrySeconds = 3;
constexpr float kDragSeconds = 0.5f;
constexpr const char* kFollowVerb = "followhints";

// A tap has equal `from` and `to`. `what` is both the logged name and the identity by which Follow
// tells one request from the next.
struct Gesture {
  std::string what;
  engine::Vec2 from, to;
  bool drag = false;
};

std::optional<engine::Vec2> CentreOf(engine::Node* node) {
  auto* rect = node ? node->GetBehaviour<engine::RectTransform>() : nullptr;
  if (!rect || !node->activeInHierarchy()) return std::nullopt;
  return rect->ScreenCenter();
}

// What the screen asks for now, and a name for it that changes when the ask does.
std::optional<Gesture> WhatIsAsked() {
  // A visible shadow with a model settles the answer: even if no usable place is found, the nudge
  // below is not considered.
  if (FocusShadow* shadow = FocusShadow::Instance(); shadow && shadow->IsVisible() && shadow->model()) {
    const FocusShadowModel& model = *shadow->model();
    const std::string what = model.text.empty() ? model.anchor : model.text;
    if (model.justInfo) {
      auto at = CentreOf(shadow->clickAnywhere.Get());
      if (at) return Gesture{what, *at, *at, false};
      return std::nullopt;
    }
    auto spot = CentreOf(shadow->hotSpot ? shadow->hotSpot->node() : nullptr);
    engine::RectTransform* element = model.anchor.empty() ? nullptr : Anchor::Locate(model.anchor);
    // A drag needs both the card and the hot spot. If either is missing it falls through to a tap
    // on the one that is there, the element first.
    if (model.IsDrag() && element && spot) return Gesture{what, element->ScreenCenter(), *spot, true};
    if (element) return Gesture{what, element->ScreenCenter(), element->ScreenCenter(), false};
    if (spot) return Gesture{what, *spot, *spot, false};
    return std::nullopt;
  }
  if (BattleNudgeView* nudge = BattleNudgeView::Instance(); nudge && nudge->IsShown()) {
    if (auto sweep = nudge->SweepOnScreen()) return Gesture{BattleNudgeView::kTextKey, sweep->from, sweep->to, true};
  }
  return std::nullopt;
}

// Takes the gesture by value because the routine is suspended between frames and must own its
// data.
engine::Routine Perform(Gesture gesture) {
  engine::Input::PointerDown(gesture.from);
  if (gesture.drag) {
    float elapsed = 0;
    while (elapsed < kDragSeconds) {
      co_await engine::NextFrame();
      elapsed += engine::Time::unscaledDeltaTime();
      // Capped at 1 so the last move lands exactly on the target. From x 100 to 300, 0.25 seconds
      // gives t 0.5 and x 200, while 0.52 seconds gives 300.
      const float t = elapsed < kDragSeconds ? elapsed / kDragSeconds : 1;
      engine::Input::PointerMove(gesture.from + (gesture.to - gesture.from) * t);
    }
  }
  // Keeps press and release in different frames, for taps as well as drags.
  co_await engine::NextFrame();
  engine::Input::PointerUp(gesture.to);
}

engine::Routine Follow(double seconds) {
  // Zero or less means no time limit, marked by -1.
  const double until = seconds > 0 ? engine::Time::unscaledTime() + seconds : -1;
  std::string current;
  float seenFor = 0;
  bool acted = false;
  while (until < 0 || engine::Time::unscaledTime() < until) {
    co_await engine::NextFrame();
    const auto asked = WhatIsAsked();
    if (!asked) {
      // Forgetting the name makes a hint that returns with the same text count as new, with the
      // short reaction wait instead of the retry wait.
      current.clear();
      continue;
    }
    if (asked->what != current) {
      current = asked->what;
      seenFor = 0;
      acted = false;
    }
    seenFor += engine::Time::unscaledDeltaTime();
    // A new hint is acted on after 0.7 seconds, then again every 3 seconds while it stays up.
    if (seenFor < (acted ? kRetrySeconds : kReactionSeconds)) continue;
    Log::Message("HINT FOLLOWED " + asked->what + " at " + Formats::OneDecimal(engine::Time::time()));
    seenFor = 0;
    acted = true;
    // Awaited, so no new request is read in mid-gesture, and a gesture begun before the deadline
    // is completed.
    co_await Perform(*asked);
  }
}

std::string Validate(const std::vector<std::string>& args) {
  double seconds = 0;
  // An explicit 0 is refused because Follow would take it as no limit; leaving the argument out is
  // how to ask for that.
  if (args.size() == 1 && (!engine::Script::ParseNumber(args[0], seconds) || seconds <= 0))
    return "followhints takes how many seconds to follow, above 0";
  return "";
}

}  // namespace

void RegisterHintFollowerScriptCommand() {
  // Makes a repeated registration harmless.
  if (engine::Script::FindCommand(kFollowVerb)) return;
  engine::Script::RegisterCommand(kFollowVerb, {0, 1, Validate, [](const engine::ScriptEvent& event) {
                                                  double seconds = 0;
                                                  if (!event.args.empty()) engine::Script::ParseNumber(event.args[0], seconds);
                                                  engine::Scheduler::Start(Follow(seconds));
                                                  return std::string();
                                                }});
}

}  // namespace drumfield
