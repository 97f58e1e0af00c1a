/*
 * Keeps one number inside a range and maps it both ways, from pointer position to value and from
 * value to the anchors of the fill and handle. Presses and drags end in SetValue(), which clamps,
 * stores, redraws and then notifies. LateUpdate() places the parts again, so limits or a direction
 * changed directly still show.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Slider::Clamp(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // Non-finite input becomes the lower bound; a NaN would also defeat the equality test in
  // SetValue().
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  v = Clamp(v);
  if (v == value_) return;
  // Stored before the event, so a listener reads the new value and one that sets it again stops at
  // the test above.
  value_ = v;
  UpdateVisuals();
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // The signed range makes swapped limits work: from 10 to 0, a value of 7.5 gives -2.5 / -10 =
  // 0.25.
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

void Slider::OnEnable() {
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::LateUpdate() {
  Selectable::LateUpdate();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  int axis = Horizontal() ? 0 : 1;
  auto setAxis = [axis](Vec2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    // With n = 0.3, RightToLeft fills x from 0.7 to 1, LeftToRight from 0 to 0.3.
    if (Reversed()) setAxis(lo, 1 - n); else setAxis(hi, n);
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 lo{0, 0}, hi{1, 1};
    float at = Reversed() ? 1 - n : n;
    setAxis(lo, at);
    setAxis(hi, at);
    handle->SetAnchors(lo, hi);
  }
}

void Slider::SetFromPointer(Vec2 screen) {
  // The area the value spans: the handle's or fill's parent, else the slider.
  RectTransform* area = nullptr;
  for (RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
    if (!area && part && part->node()->parent()) area = part->node()->parent()->GetBehaviour<RectTransform>();
  }
  if (!area) area = node()->GetBehaviour<RectTransform>();
  Vec2 local;
  if (!area || !area->ScreenToLocal(screen, local)) return;
  const Rect& r = area->rect();
  // With r.x = -100 and width 200, local x 50 gives 0.75, or 0.25 once reversed.
  float n = Horizontal() ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                         : (r.height > 0 ? (local.y - r.y) / r.height : 0);
  SetNormalizedValue(Reversed() ? 1 - Clamp01(n) : Clamp01(n));
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

}  // namespace engine
