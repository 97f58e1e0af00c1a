/*
 * Moves the content by changing its anchoredPosition, from drag events and from a step in each
 * LateUpdate. Bounds are measured in the viewport's space from the last layout, corrected for
 * movement since then. During a drag the position follows the pointer while Step samples the
 * velocity; after the release Step uses that velocity to coast, spring back or stop at an edge.
 * Position writes go through SetContentPosition, which holds locked axes still and raises
 * onValueChanged.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Speeds below this (canvas units per second) count as stopped.
constexpr float kRestSpeed = 1;
// How strongly a drag past the edge is resisted.
constexpr float kRubberStrength = 0.55f;

// Turns an overshoot into a smaller one of the same sign that approaches viewSize but stays below
// it. An overshoot of 100 in a view of 200 gives about 43.
float RubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretch) * kRubberStrength / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Eases toward the target like a critically damped spring, with `velocity` carried from call to
// call. The minimum smoothTime prevents a division by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step reached or passed the target from either side; it then lands exactly there
  // with zero velocity.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport.Get()) return v;
  return node()->GetBehaviour<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* v = Viewport();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.Get();
  RectTransform* v = Viewport();
  if (!c || !v) return {};
  Affine2 toView;
  if (!v->LocalToCanvas().Invert(toView)) return {};
  Rect bounds = (toView * c->LocalToCanvas()).MapBounds(c->rect());
  // The matrices date from the last layout, so movement since then is added here. Without it, a
  // second drag event before the next layout would measure the old place.
  Vec2 moved = c->anchoredPosition - c->laidOutAnchoredPosition();
  bounds.x += moved.x;
  bounds.y += moved.y;
  // Content smaller than the view counts as filling it, placed by its pivot.
  Rect view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = axis == 0 ? view.width - bounds.width : view.height - bounds.height;
    if (excess <= 0) continue;
    float pivot = axis == 0 ? c->pivot.x : c->pivot.y;
    if (axis == 0) {
      // With a view 300 wide, content 100 wide and pivot 1, the excess of 200 all goes to the
      // left, so the right edge stays put.
      bounds.x -= excess * pivot;
      bounds.width = view.width;
    } else {
      bounds.y -= excess * pivot;
      bounds.height = view.height;
    }
  }
  return bounds;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Rect view = ViewBounds(), bounds = ContentBounds();
  bool enabledAxis[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabledAxis[axis]) continue;
    float lo = (axis == 0 ? bounds.x : bounds.y) + Get(delta, axis);
    float hi = (axis == 0 ? bounds.xMax() : bounds.yMax()) + Get(delta, axis);
    float viewLo = axis == 0 ? view.x : view.y, viewHi = axis == 0 ? view.xMax() : view.yMax();
    // A negative minOffset is a gap at the low edge, a positive maxOffset one at the high edge.
    // For a view of 0..100 and content at 20..320 the result is -20. ContentBounds is at least as
    // large as the view, so both gaps cannot open together.
    float minOffset = viewLo - lo, maxOffset = viewHi - hi;
    if (minOffset < -0.001f) {
      At(offset, axis) = minOffset;
    } else if (maxOffset > 0.001f) {
      At(offset, axis) = maxOffset;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  // An unchanged position raises no event, so content at rest stays silent.
  if (position == c->anchoredPosition) return;
  c->anchoredPosition = position;
  onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
  Rect view = ViewBounds(), bounds = ContentBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float contentLo = axis == 0 ? bounds.x : bounds.y, viewLo = axis == 0 ? view.x : view.y;
    float room = (axis == 0 ? bounds.width - view.width : bounds.height - view.height);
    // For a view of 0..100 and content at -50..250 the room is 200 and the result 0.25. With no
    // room to scroll the division is skipped and the answer is 0 or 1.
    At(out, axis) = room <= 0.001f ? (viewLo > contentLo + 0.001f ? 1.0f : 0.0f) : (viewLo - contentLo) / room;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetHorizontalNormalizedPosition(p.x);
  SetVerticalNormalizedPosition(p.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  Rect view = ViewBounds(), bounds = ContentBounds();
  float target = view.x - Clamp01(value) * (bounds.width - view.width);
  Vec2 p = c->anchoredPosition;
  // anchoredPosition is measured from the anchors, not from the view's edge, so the needed shift
  // is added rather than the target assigned.
  p.x += target - bounds.x;
  bool wasHorizontal = horizontal;
  // SetContentPosition would discard the change on a locked axis, so the axis is unlocked for this
  // call and then restored.
  horizontal = true;
  SetContentPosition(p);
  horizontal = wasHorizontal;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  RectTransform* c = content.Get();
  if (!c) return;
  Rect view = ViewBounds(), bounds = ContentBounds();
  float target = view.y - Clamp01(value) * (bounds.height - view.height);
  Vec2 p = c->anchoredPosition;
  p.y += target - bounds.y;
  bool wasVertical = vertical;
  vertical = true;
  SetContentPosition(p);
  vertical = wasVertical;
}

Vec2 ScrollRect::PointerInCanvas(const PointerEventData& e) const {
  Canvas* c = Canvas::Find(node());
  // Without a canvas, window y is negated so that up is positive, as in canvas space.
  return c ? c->ScreenToCanvas(e.position) : Vec2{e.position.x, -e.position.y};
}

// Pressing on content that is still coasting stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content.Get()) return;
  dragging_ = true;
  pointerStart_ = PointerInCanvas(e);
  contentStart_ = content.Get()->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content.Get();
  if (!dragging_ || !c) return;
  // Worked out from the start of the drag, not the last event, so edge corrections do not build up
  // and the content tracks the pointer again on the way back.
  Vec2 position = contentStart_ + (PointerInCanvas(e) - pointerStart_);
  Vec2 offset = CalculateOffset(position - c->anchoredPosition);
  position += offset;
  if (movementType == MovementType::Elastic) {
    Rect view = ViewBounds();
    // The offset has just put the content back at the edge and points inward; subtracting the
    // damped amount lets it stick out again by less than the pointer moved.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, view.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, view.height);
  }
  SetContentPosition(position);
}

// The velocity is kept, as Step coasts on it after the release.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() { Step(Time::unscaledDeltaTime()); }

void ScrollRect::Step(float dt) {
  RectTransform* c = content.Get();
  // Also protects the division by dt below.
  if (!c || dt <= 0) return;
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      // On an elastic axis outside its bounds the spring replaces inertia, while the other axis
      // can go on coasting.
      if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
        float speed = At(velocity_, axis);
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
        if (std::abs(speed) < kRestSpeed) speed = 0;
        At(velocity_, axis) = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of the frame rate: at 0.135, a speed
        // of 1000 falls to about 367 after half a second and 135 after a full one, however many
        // steps that takes.
        At(velocity_, axis) *= std::pow(decelerationRate, dt);
        if (std::abs(At(velocity_, axis)) < kRestSpeed) At(velocity_, axis) = 0;
        At(position, axis) += At(velocity_, axis) * dt;
      } else {
        At(velocity_, axis) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Tests the position after this step's movement, which may have crossed an edge, and cancels
      // the speed on that axis so it does not keep pushing outward.
      Vec2 back = CalculateOffset(position - c->anchoredPosition);
      position += back;
      if (back.x != 0) velocity_.x = 0;
      if (back.y != 0) velocity_.y = 0;
    }
    SetContentPosition(position);
  }
  if (dragging_ && inertia && hasPrevious_) {
    Vec2 fresh = (c->anchoredPosition - previousPosition_) / dt;
    // Blends in about a sixth of the new speed at 60 frames per second, which evens out jerky
    // pointer movement. The cap keeps frames longer than 0.1 s from overshooting the measured
    // speed.
    float k = std::min(1.0f, dt * 10);
    velocity_ = velocity_ + (fresh - velocity_) * k;
  }
  // Recorded on steps without a drag too, so that the first sample of a drag spans one step and
  // not the whole time since the previous drag.
  previousPosition_ = c->anchoredPosition;
  hasPrevious_ = true;
}

}  // namespace engine
