#pragma once
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/ui_event.h"

namespace engine {

class CanvasGroup;
class RectTransform;

// How a panel or one of its elements comes and goes.
enum class PanelAnimation { None, FadeScale, SlideLeft, SlideRight, SlideUp, SlideDown };

// A part of a panel that animates on its own, after `delay` seconds, when
// the panel shows or hides (a title dropping in, buttons popping one by one).
class PanelElement : public Behaviour {
 public:
  PanelAnimation animation = PanelAnimation::FadeScale;
  float delay = 0;
  float duration = 0.2f;
};

// A menu, side menu or popup of the menu kit. Show activates the node and
// plays the show animation; Hide plays the hide animation and deactivates
// the node at its end; HideImmediately does so at once. Animations run on
// real time, so they play while the game is paused.
//
// The menu manager reads the per-menu settings: `switchAfter` (the fraction
// of this menu's total hiding duration after which the next menu shows; 0
// shows it at once), `nextMenu`, and `ignoreEventsOnInitialization` (the
// first Show at start-up fires no events).
class Panel : public Behaviour {
 public:
  enum class Kind { Menu, SideMenu, Popup };
  enum class State { Hidden, Showing, Shown, Hiding };
  static constexpr float kDefaultShowDuration = 0.25f;
  static constexpr float kDefaultHideDuration = 0.2f;
  // A fading panel grows from this scale as it shows and shrinks to it as it hides.
  static constexpr float kHiddenScale = 0.85f;

  Kind kind = Kind::Menu;
  PanelAnimation animation = PanelAnimation::FadeScale;
  float showDuration = kDefaultShowDuration;
  float hideDuration = kDefaultHideDuration;
  float switchAfter = 0;
  Weak<Panel> nextMenu;
  bool ignoreEventsOnInitialization = false;

  UiEvent<> onShowStarted, onShown, onHideStarted, onHidden;

  const std::string& name() const;
  State state() const { return state_; }
  bool IsVisible() const { return state_ == State::Showing || state_ == State::Shown; }

  // Records the resting look of the panel and its elements (called once at
  // start for menus; Show calls it when nobody did).
  void PrepareElements();
  void Show(bool fireEvents = true);
  void Hide(bool fireEvents = true);
  void HideImmediately();
  // Seconds from Hide until the panel and all its elements are gone.
  float TotalHidingDuration() const;
  float TotalShowingDuration() const;

  void Update() override;
  // Moves the animation on by `dt` real seconds (Update does it each frame).
  void Advance(float dt);

 private:
  struct Part {
    Weak<Node> node;
    PanelAnimation animation;
    float delay, showDuration, hideDuration;
    Vec3 restScale;
    Vec2 restPosition;
  };
  void Apply(float t, bool showing);
  void ApplyPart(const Part& part, float progress);
  CanvasGroup* GroupOf(Node* node);

  std::vector<Part> parts_;
  bool prepared_ = false;
  State state_ = State::Shown;
  float elapsed_ = 0;
  bool fireEvents_ = true;
};

}  // namespace engine
