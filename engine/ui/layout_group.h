#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the node's active children (those without LayoutElement's
// `ignoreLayout`) inside its rectangle less `padding`. Children are anchored
// to the top-left corner; their pivots are kept. The group's own natural
// size (for a fitter or an outer group) is what its children need.
class LayoutGroup : public Behaviour, public LayoutSource, public LayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

 protected:
  std::vector<RectTransform*> Children() const;
  // Puts a child's rectangle at (x, y) from the top-left of this rectangle
  // (y down) with the given size.
  static void PlaceChild(RectTransform& child, float x, float y, float width, float height);
};

// A row (horizontal) or a column (vertical) with `spacing` between children.
// With `childControlWidth`/`Height` the group sets the children's sizes
// from their minimum, preferred and flexible sizes; with `childForceExpand…`
// spare room goes to every child (or, without size control, spreads them).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;

  LayoutSizes GetLayoutSizes(int axis, float crossSize) override;
  void ArrangeChildren(RectTransform& self) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  // A child's sizes along `axis`; its current size when the group does not control it.
  LayoutSizes ChildSizes(RectTransform& child, int axis, float crossSize) const;
  int mainAxis_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(layout::kHorizontal) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(layout::kVertical) {}
};

// Cells of `cellSize` in rows (filled left to right, then top to bottom),
// `spacing` between them. The number of columns follows the width unless a
// constraint fixes the columns or the rows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  LayoutSizes GetLayoutSizes(int axis, float crossSize) override;
  void ArrangeChildren(RectTransform& self) override;
  // Columns and rows for `count` children in a rectangle `width` wide.
  Int2 GridShape(int count, float width) const;
};

// Sizes its own rectangle to what its content needs (the node's layout
// sources: a text, an image, a layout group), per axis.
class ContentSizeFitter : public Behaviour, public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void FitSelf(RectTransform& self, Vec2 parentSize) override;
};

}  // namespace engine
