#pragma once
#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace engine {

class Node;
class RectTransform;

// How big an element wants to be along one axis.
struct LayoutSizes {
  float min = 0;
  float preferred = 0;
  float flexible = 0;
};

// Implemented by behaviours that have a natural size (text, images, layout
// groups). `crossSize` is the size along the other axis when it is known
// (a wrapped text's height depends on its width), else negative.
class LayoutSource {
 public:
  virtual ~LayoutSource() = default;
  virtual LayoutSizes GetLayoutSizes(int axis, float crossSize) = 0;
};

// Implemented by behaviours that place their node's children (layout groups)
// or size their own node (content size fitters). The canvas's layout pass
// calls `FitSelf` before this node's rectangle is computed and
// `ArrangeChildren` after it, before the children's.
class LayoutController {
 public:
  virtual ~LayoutController() = default;
  virtual void FitSelf(RectTransform& /*self*/, Vec2 /*parentSize*/) {}
  virtual void ArrangeChildren(RectTransform& /*self*/) {}
};

// Overrides the sizes a node reports to its layout group; negative values
// leave the natural size. `ignoreLayout` takes the node out of its group.
class LayoutElement : public Behaviour {
 public:
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
  bool ignoreLayout = false;
};

namespace layout {
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

// The combined sizes of a node: the largest of its sources, then its
// LayoutElement's overrides. The preferred size is never below the minimum.
LayoutSizes Query(const Node& node, int axis, float crossSize = -1);
// Whether a layout group places this child.
bool TakesPart(const Node& child);
}  // namespace layout

}  // namespace engine
