#pragma once
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/affine2.h"

namespace engine {

class RectTransform;

// A screen-space UI root. Its rectangle is the window scaled to the
// reference resolution: the scale factor blends the width and height ratios
// (in log space) by `matchWidthOrHeight`, 0 matching the width, 1 the
// height. Canvases draw in `sortingOrder`, then in tree order.
class Canvas : public Behaviour {
 public:
  static constexpr Vec2 kReferenceResolution{1080, 1920};

  Vec2 referenceResolution = kReferenceResolution;
  float matchWidthOrHeight = 0.5f;
  int sortingOrder = 0;

  void Awake() override;
  void OnEnable() override;

  // Results of the last layout pass. A window with no area gives a scale of
  // 1 and an empty canvas: nothing is drawn or hit.
  float scaleFactor() const { return scaleFactor_; }
  Vec2 size() const { return size_; }
  Vec2 windowSize() const { return window_; }
  RectTransform* rectTransform() const;

  // Window pixels (y down) to canvas units (y up) and back.
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  Rect CanvasToScreen(const Rect& canvas) const;

  // Recomputes the scale and every rectangle below this canvas.
  void UpdateLayout();

  // Root canvases of the loaded scenes that are active, bottom first.
  static std::vector<Canvas*> ActiveCanvases();
  static void UpdateAllLayouts();
  // The canvas a node belongs to (its nearest ancestor canvas), or null.
  static Canvas* Find(const Node* node);

  // The scale for a window size; exposed for tests.
  static float ScaleFor(Vec2 window, Vec2 reference, float match);

 private:
  float scaleFactor_ = 1;
  Vec2 size_;
  Vec2 window_;
};

}  // namespace engine
