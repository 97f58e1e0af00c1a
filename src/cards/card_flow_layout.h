#pragma once
#include "engine/core/math.h"
#include "engine/ui/layout_group.h"

namespace drumfield {

// A card list: cells of one size flow left to right in rows, and a child
// marked as a heading (a LayoutElement with a flexible width) takes a row
// of its own at its preferred height, so the groups of a list can share one
// container in list order.
class CardFlowLayout : public engine::LayoutGroup {
 public:
  engine::Vec2 cellSize{184, 260};
  engine::Vec2 spacing{12, 16};

  engine::LayoutSizes GetLayoutSizes(int axis, float crossSize) override;
  void ArrangeChildren(engine::RectTransform& self) override;

  // Makes `child` a heading row of `height`.
  static void MarkHeading(engine::Node* child, float height);

 private:
  // Walks the children as they would be placed at `width`, placing them
  // when `place` is set. Returns the height used.
  float Flow(float width, bool place);
};

}  // namespace drumfield
