#pragma once
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// A value between `minValue` and `maxValue` set by pressing or dragging
// along the slider. The fill rectangle grows from the start of the
// direction to the value and the handle sits on it (both through anchors,
// inside their parents). `onValueChanged` hears every change of value.
class Slider : public Selectable, public InitializePotentialDragHandler, public DragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Weak<RectTransform> fillRect;
  Weak<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnEnable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

  void UpdateVisuals();

 private:
  float Clamp(float v) const;
  void SetFromPointer(Vec2 screen);
  bool Horizontal() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
  bool Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

  float value_ = 0;
};

}  // namespace engine
