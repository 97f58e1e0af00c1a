#pragma once
#include "engine/core/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/affine2.h"

namespace engine {

class Canvas;
class Node;

// The rectangle of a UI node relative to its parent's rectangle. Canvas space
// has its origin at the canvas's lower-left corner, y up, in reference units.
//
// The anchors are fractions of the parent's rectangle; the pivot is a
// fraction of this rectangle; `anchoredPosition` places the pivot relative
// to the anchor reference point (the anchors interpolated by the pivot), and
// `sizeDelta` is the size beyond the anchors' span. The node's local scale
// and rotation apply about the pivot. The canvas computes the results
// (`rect`, `LocalToCanvas`) in its layout pass and writes the pivot position
// into the node's local position.
class RectTransform : public Behaviour {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // The RectTransform of `node`, added when missing.
  static RectTransform* Of(Node* node);

  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
  // Fills the parent, inset by the given margins (left, bottom, right, top).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Fixed size at an anchor point of the parent, the pivot on the same point.
  void Place(Vec2 anchor, Vec2 position, Vec2 size);
  // Sets sizeDelta so the rectangle has this size along `axis` (0 x, 1 y)
  // given the parent's size last laid out.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // Results of the last layout pass.
  // This rectangle in its own space (the pivot at the origin).
  const Rect& rect() const { return rect_; }
  const Affine2& LocalToCanvas() const { return localToCanvas_; }
  // Bounds in canvas space and in window pixels (y down).
  Rect CanvasRect() const { return localToCanvas_.MapBounds(rect_); }
  Rect ScreenRect() const;
  Vec2 CanvasCenter() const { return localToCanvas_.Apply(rect_.center()); }
  Vec2 ScreenCenter() const;
  // Whether a window point falls inside this rectangle as transformed.
  bool ContainsScreenPoint(Vec2 screen) const;
  // A window point in this rectangle's own space; false when the element is
  // collapsed to nothing (zero scale).
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  Canvas* canvas() const { return canvas_.Get(); }
  // The anchored position the last layout pass used; moving it since then
  // moves the rectangle by the same amount in the parent's space.
  Vec2 laidOutAnchoredPosition() const { return laidOutAnchoredPosition_; }

  // Layout pass: computes this rectangle inside the parent's.
  void Compute(const Rect& parentRect, const Affine2& parentToCanvas, Canvas* canvas);
  // The canvas's own rectangle is the whole canvas.
  void SetAsCanvasRoot(Vec2 canvasSize, Canvas* canvas);

 private:
  Rect rect_{-50, -50, 100, 100};
  Affine2 localToCanvas_;
  Rect parentRect_;
  Vec2 laidOutAnchoredPosition_;
  Weak<Canvas> canvas_;
};

}  // namespace engine
