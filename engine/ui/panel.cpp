/*
 * Plays the show and hide animations of a panel and its PanelElement descendants, and tracks the
 * panel's state. PrepareElements captures the resting pose of each part before the first
 * animation. Update then feeds time to Advance, Apply turns it into a progress per part, and
 * ApplyPart writes position, scale and alpha. Once the longest part has finished, delay included,
 * the state becomes Shown or Hidden, and hiding also deactivates the node.
 */
#include "engine/ui/panel.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

float EaseOutCubic(float t) {
  t = Clamp01(t);
  // Fast at first and slow at the end: t = 0.5 already gives 1 - 0.125 = 0.875.
  float u = 1 - t;
  return 1 - u * u * u;
}

void CollectElements(Node& node, std::vector<PanelElement*>& out) {
  for (auto& child : node.children()) {
    if (auto* e = child->GetBehaviour<PanelElement>()) out.push_back(e);
    CollectElements(*child, out);
  }
}

}  // namespace

const std::string& Panel::name() const { return node()->name(); }

CanvasGroup* Panel::GroupOf(Node* n) {
  if (auto* g = n->GetBehaviour<CanvasGroup>()) return g;
  return n->AddBehaviour<CanvasGroup>();
}

// Must run while the nodes stand at rest: the position and scale found here become the end of the
// show animation, so a call in mid-slide would make a displaced pose the resting one.
void Panel::PrepareElements() {
  parts_.clear();
  auto addPart = [&](Node* n, PanelAnimation a, float delay, float show, float hide) {
    Part p{n, a, delay, show, hide, n->transform.localScale, {}};
    if (auto* rt = n->GetBehaviour<RectTransform>()) p.restPosition = rt->anchoredPosition;
    if (a != PanelAnimation::None) GroupOf(n);
    parts_.push_back(p);
  };
  addPart(node(), animation, 0, showDuration, hideDuration);
  std::vector<PanelElement*> elements;
  CollectElements(*node(), elements);
  for (auto* e : elements) addPart(e->node(), e->animation, e->delay, e->duration, e->duration);
  prepared_ = true;
}

float Panel::TotalHidingDuration() const {
  float total = std::max(0.0f, hideDuration);
  if (!prepared_) return total;
  // A part with delay 0.2 and duration 0.4 stretches a panel's hide of 0.3 to 0.6.
  for (auto& p : parts_) total = std::max(total, p.delay + p.hideDuration);
  return total;
}

float Panel::TotalShowingDuration() const {
  float total = std::max(0.0f, showDuration);
  if (!prepared_) return total;
  for (auto& p : parts_) total = std::max(total, p.delay + p.showDuration);
  return total;
}

void Panel::ApplyPart(const Part& part, float progress) {
  Node* n = part.node.Get();
  if (!n) return;
  float k = EaseOutCubic(progress);
  auto* rt = n->GetBehaviour<RectTransform>();
  switch (part.animation) {
    case PanelAnimation::None:
      return;
    case PanelAnimation::FadeScale: {
      float s = Lerp(kHiddenScale, 1, k);
      n->transform.localScale = {part.restScale.x * s, part.restScale.y * s, part.restScale.z};
      break;
    }
    default: {
      if (!rt) break;
      Canvas* canvas = Canvas::Find(n);
      Vec2 span = canvas ? canvas->size() : Vec2{rt->rect().width, rt->rect().height};
      Vec2 away;
      if (part.animation == PanelAnimation::SlideLeft) away = {-span.x, 0};
      if (part.animation == PanelAnimation::SlideRight) away = {span.x, 0};
      if (part.animation == PanelAnimation::SlideUp) away = {0, span.y};
      if (part.animation == PanelAnimation::SlideDown) away = {0, -span.y};
      // At k = 0 the part is a whole canvas width or height away, and at k = 1 it is back at rest.
      rt->anchoredPosition = part.restPosition + away * (1 - k);
      break;
    }
  }
  if (auto* g = n->GetBehaviour<CanvasGroup>()) g->alpha = part.animation == PanelAnimation::FadeScale ? k : 1;
}

void Panel::Apply(float t, bool showing) {
  for (auto& part : parts_) {
    float duration = showing ? part.showDuration : part.hideDuration;
    // A zero duration jumps to the end once the delay is reached, which also avoids dividing by
    // zero.
    float local = duration > 0 ? (t - part.delay) / duration : (t >= part.delay ? 1.0f : 0.0f);
    float progress = Clamp01(local);
    // Hiding runs the eased curve backwards, so it starts slowly and ends fast; delays still count
    // from the start.
    ApplyPart(part, showing ? progress : 1 - progress);
  }
}

void Panel::Show(bool fireEvents) {
  if (!prepared_) PrepareElements();
  fireEvents_ = fireEvents;
  if (!node()->activeSelf()) node()->SetActive(true);
  if (auto* g = node()->GetBehaviour<CanvasGroup>()) g->blocksRaycasts = true;
  state_ = State::Showing;
  elapsed_ = 0;
  // Sets the starting pose at once rather than waiting for the next Update.
  Apply(0, true);
  if (fireEvents_) onShowStarted.Invoke();
  // With nothing to animate, the show finishes inside this call, so onShown can fire before Show
  // returns.
  if (TotalShowingDuration() <= 0) Advance(0);
}

void Panel::Hide(bool fireEvents) {
  if (!prepared_) PrepareElements();
  if (state_ == State::Hidden) return;
  fireEvents_ = fireEvents;
  state_ = State::Hiding;
  elapsed_ = 0;
  // A hiding panel lets the pointer through to what is under it.
  GroupOf(node())->blocksRaycasts = false;
  if (fireEvents_) onHideStarted.Invoke();
  if (TotalHidingDuration() <= 0) Advance(0);
}

void Panel::HideImmediately() {
  if (!prepared_) PrepareElements();
  state_ = State::Hidden;
  elapsed_ = 0;
  // Time 0 of a show is the hidden pose for parts with a duration. No events fire on this path.
  Apply(0, true);
  node()->SetActive(false);
}

// Unscaled time keeps panels moving while game time is slowed or stopped.
void Panel::Update() { Advance(Time::unscaledDeltaTime()); }

void Panel::Advance(float dt) {
  if (state_ != State::Showing && state_ != State::Hiding) return;
  elapsed_ += std::max(0.0f, dt);
  bool showing = state_ == State::Showing;
  Apply(elapsed_, showing);
  float total = showing ? TotalShowingDuration() : TotalHidingDuration();
  if (elapsed_ < total) return;
  if (showing) {
    state_ = State::Shown;
    if (fireEvents_) onShown.Invoke();
  } else {
    state_ = State::Hidden;
    Apply(total, false);
    // An onHidden listener may destroy the panel, so the weak reference is checked before the node
    // is touched again.
    Weak<Panel> self = this;
    if (fireEvents_) onHidden.Invoke();
    if (self) node()->SetActive(false);
  }
}

}  // namespace engine
