#pragma once
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/affine2.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// Scrolls `content` inside `viewport` (this node's rectangle when not set;
// give the viewport a RectMask to clip) by dragging, with inertia after the
// release. Elastic movement lets the content overshoot and springs back;
// Clamped stops at the edges. Normalized positions run 0..1 per axis: 0 is
// the left or bottom end of the content, 1 the right or top.
class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  static constexpr float kDefaultElasticity = 0.1f;
  static constexpr float kDefaultDecelerationRate = 0.135f;

  Weak<RectTransform> content;
  Weak<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = kDefaultElasticity;
  bool inertia = true;
  // Fraction of the speed kept after one second.
  float decelerationRate = kDefaultDecelerationRate;
  UiEvent<Vec2> onValueChanged;

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float value);
  void SetVerticalNormalizedPosition(float value);

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;

  // One step of the movement after a drag (LateUpdate runs it with the real frame time).
  void Step(float dt);

 private:
  RectTransform* Viewport() const;
  // Bounds in the viewport's space, as the content stands now.
  Rect ViewBounds() const;
  Rect ContentBounds() const;
  // How far the content must move to be back inside, after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  Vec2 PointerInCanvas(const PointerEventData& e) const;

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 previousPosition_;
  bool hasPrevious_ = false;
};

}  // namespace engine
