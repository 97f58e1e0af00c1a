/*
 * Resolves anchors, pivot and offsets into a rectangle and a matrix to canvas space, then answers
 * window-space queries from those stored results. The setters change inputs only, so rect_ and
 * localToCanvas_ stay as they were until the next Compute. Compute takes the parent's finished
 * rectangle and matrix, so a parent must be laid out before its children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace engine {

RectTransform* RectTransform::Of(Node* node) {
  if (!node) return nullptr;
  if (auto* rt = node->GetBehaviour<RectTransform>()) return rt;
  return node->AddBehaviour<RectTransform>();
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // Pivot-independent: the offsets are applied to the corners.
  sizeDelta = {-(left + right), -(bottom + top)};
  // With left 10, right 30, pivot 0.5 and a parent 200 wide, the size is 160 and the offset -10;
  // the pivot lands at 90 and the edges at 10 and 170.
  anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  // Uses the parent size stored by Compute, so a later parent resize needs another call.
  float parent = axis == 0 ? parentRect_.width : parentRect_.height;
  float span = axis == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
  (axis == 0 ? sizeDelta.x : sizeDelta.y) = size - span * parent;
}

void RectTransform::Compute(const Rect& parentRect, const Affine2& parentToCanvas, Canvas* canvas) {
  parentRect_ = parentRect;
  canvas_ = canvas;
  laidOutAnchoredPosition_ = anchoredPosition;
  Vec2 lo{parentRect.x + parentRect.width * anchorMin.x, parentRect.y + parentRect.height * anchorMin.y};
  Vec2 hi{parentRect.x + parentRect.width * anchorMax.x, parentRect.y + parentRect.height * anchorMax.y};
  Vec2 size = (hi - lo) + sizeDelta;
  Vec2 pivotInParent{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                     lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
  // Keeping the pivot at the origin makes the rotation and scale below turn about it.
  rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  Node* n = node();
  Vec2 scale{1, 1};
  float rotation = 0;
  if (n) {
    n->transform.localPosition.x = pivotInParent.x;
    n->transform.localPosition.y = pivotInParent.y;
    scale = {n->transform.localScale.x, n->transform.localScale.y};
    rotation = n->transform.localRotationZ;
  }
  localToCanvas_ = parentToCanvas * Affine2::TRS(pivotInParent, rotation, scale);
}

void RectTransform::SetAsCanvasRoot(Vec2 canvasSize, Canvas* canvas) {
  canvas_ = canvas;
  anchorMin = anchorMax = pivot = {0, 0};
  anchoredPosition = {0, 0};
  sizeDelta = canvasSize;
  parentRect_ = rect_ = {0, 0, canvasSize.x, canvasSize.y};
  localToCanvas_ = Affine2();
}

Rect RectTransform::ScreenRect() const {
  Canvas* c = canvas();
  return c ? c->CanvasToScreen(CanvasRect()) : Rect();
}

Vec2 RectTransform::ScreenCenter() const {
  Canvas* c = canvas();
  return c ? c->CanvasToScreen(CanvasCenter()) : Vec2();
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  Canvas* c = canvas();
  Affine2 inverse;
  // On failure `local` is left unwritten, so callers must check the result first.
  if (!c || !localToCanvas_.Invert(inverse)) return false;
  local = inverse.Apply(c->ScreenToCanvas(screen));
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocal(screen, local) && RectContainsClosed(rect_, local);
}

}  // namespace engine
