#pragma once
#include <optional>

#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace drumfield {

// Brings an element of a vertical scroll list into view: its top `below`
// units under the top of the view. A smooth snap glides there over a few
// frames and gives way as soon as the player drags the list.
class ScrollSnap : public engine::Behaviour {
 public:
  // Share of the remaining way covered per second of a smooth snap.
  static constexpr float kGlideRate = 9;
  // Closer than this, the glide stops.
  static constexpr float kGlideDone = 0.5f;

  engine::Weak<engine::ScrollRect> scroll;

  // Where the content must stand for `target` to show at that place, kept
  // within the content's scrolling range.
  float ContentYFor(engine::RectTransform& target, float below);
  void SnapTo(engine::RectTransform* target, float below, bool smooth);
  bool Gliding() const { return goal_.has_value(); }
  // Scrolls the vertical list `element` sits in, if any, the least way that
  // shows all of it (a hint pointing at a card half under the bottom bar);
  // false when it was in view already or is in no list.
  static bool BringIntoView(engine::RectTransform& element);
  void Update() override;

 private:
  engine::RectTransform* Content();
  std::optional<float> goal_;
};

}  // namespace drumfield
