#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace drumfield {

// Where the hint box stands on the screen.
enum class FocusHintPosition { Bottom = 0, Top = 1, Middle = 2 };
// The hint's speaker; carried along, nothing draws it yet.
enum class AvatarId { None = 0, Spy = 1 };

// What the focus shadow shows: the place to spotlight (a UI anchor, a world
// object, or a card and its world target for a drag), the hint text and how
// the step ends. A new model is blank: its condition is false, so showing it
// hides the shadow.
struct FocusShadowModel {
  static constexpr float kDefaultSpeed = 20;

  std::string anchor;
  AvatarId avatar = AvatarId::Spy;
  bool needHand = true;
  bool cutScene = false;
  engine::Weak<engine::Node> follow;
  engine::Vec2 scale{0, 0};
  float speed = kDefaultSpeed;
  // An explanation: a tap anywhere dismisses it and records `justInfoFlag`.
  bool justInfo = false;
  std::string justInfoFlag;
  FocusHintPosition hintPosition = FocusHintPosition::Bottom;
  // A second world object: the hot spot then sits halfway between the two.
  engine::Weak<engine::Node> followTarget;
  std::function<bool()> condition;
  std::string text;

  // A model that is shown and points nowhere (tests and tools).
  static FocusShadowModel Shown() {
    FocusShadowModel model;
    model.condition = [] { return true; };
    return model;
  }

  bool Holds() const { return condition && condition(); }
  bool HasFollow() const { return follow.IsAlive(); }
  // A card to drag onto a world object.
  bool IsDrag() const { return !anchor.empty() && HasFollow(); }
};

}  // namespace drumfield
