/*
 * Scrolls a vertical list by moving its content's anchored y, where a larger y lifts the content.
 * SnapTo gets the position from ContentYFor and either applies it at once or stores it in `goal_`,
 * which Update then eases toward. BringIntoView is separate: it finds the list by itself and moves
 * it at once. Both ways bring layouts up to date before measuring and keep the result within the
 * scrolling range.
 */
#include "src/ui/widgets/scroll_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace drumfield {

engine::RectTransform* ScrollSnap::Content() {
  engine::ScrollRect* s = scroll.Get();
  return s ? s->content.Get() : nullptr;
}

float ScrollSnap::ContentYFor(engine::RectTransform& target, float below) {
  engine::RectTransform* content = Content();
  auto* view = engine::RectTransform::Of(scroll->node());
  if (!content) return 0;
  engine::Canvas::UpdateAllLayouts();
  const float viewTop = view->CanvasRect().yMax();
  const float targetTop = target.CanvasRect().yMax();
  // With the view's top at 1000, the target's top at 700 and `below` 20, the content rises by 280
  // and the target's top ends at 980.
  const float wanted = content->anchoredPosition.y + (viewTop - targetTop - below);
  // Content shorter than the view gives a range of 0, which pins it at the top.
  const float range = std::max(0.0f, content->rect().height - view->rect().height);
  return std::clamp(wanted, 0.0f, range);
}

void ScrollSnap::SnapTo(engine::RectTransform* target, float below, bool smooth) {
  engine::RectTransform* content = Content();
  if (!target || !content) return;
  const float y = ContentYFor(*target, below);
  scroll->StopMovement();
  if (smooth) {
    goal_ = y;
  } else {
    // Drops an earlier glide, which would otherwise pull the content away again.
    goal_.reset();
    content->anchoredPosition.y = y;
  }
}

bool ScrollSnap::BringIntoView(engine::RectTransform& element) {
  engine::ScrollRect* list = nullptr;
  // The search starts at the parent and stops at the nearest list, so a scroll list on the element
  // itself does not count.
  for (engine::Node* at = element.node()->parent(); at && !list; at = at->parent()) {
    list = at->GetBehaviour<engine::ScrollRect>();
  }
  engine::RectTransform* content = list ? list->content.Get() : nullptr;
  if (!content) return false;
  engine::RectTransform* view = list->viewport.Get() ? list->viewport.Get() : engine::RectTransform::Of(list->node());
  engine::Canvas::UpdateAllLayouts();
  const engine::Rect shown = view->CanvasRect();
  const engine::Rect wanted = element.CanvasRect();
  float move = 0;
  // An element 40 above the view's top gives a move of -40, lowering the content. One that sticks
  // out at both ends has its top aligned.
  if (wanted.yMax() > shown.yMax()) {
    move = shown.yMax() - wanted.yMax();
  } else if (wanted.y < shown.y) {
    move = shown.y - wanted.y;
  }
  if (move == 0) return false;
  const float range = std::max(0.0f, content->rect().height - view->rect().height);
  const float y = std::clamp(content->anchoredPosition.y + move, 0.0f, range);
  // The list is already at its limit in that direction, so nothing would move.
  if (y == content->anchoredPosition.y) return false;
  list->StopMovement();
  content->anchoredPosition.y = y;
  engine::Canvas::UpdateAllLayouts();
  return true;
}

void ScrollSnap::Update() {
  if (!goal_) return;
  engine::RectTransform* content = Content();
  if (!content || scroll->dragging()) {
    goal_.reset();
    return;
  }
  // Unscaled time keeps the glide going when game time is slowed or stopped. A frame of 0.02 s
  // covers 0.18 of the remaining way, and the cap at 1 prevents overshooting.
  const float step = std::clamp(engine::Time::unscaledDeltaTime() * kGlideRate, 0.0f, 1.0f);
  float& y = content->anchoredPosition.y;
  y += (*goal_ - y) * step;
  // Covering only a share each frame would leave an ever smaller rest, so the last half unit is
  // taken in one go.
  if (std::fabs(*goal_ - y) < kGlideDone) {
    y = *goal_;
    goal_.reset();
  }
  scroll->StopMovement();
}

}  // namespace drumfield
