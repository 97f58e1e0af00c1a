/*
 * Arranges a node's children in a row, a column or a grid, and fits a node to its own content. An
 * arranging pass gathers the children that take part, works out their sizes from the group's own
 * rectangle, and writes them to the children's RectTransforms through PlaceChild. That rectangle
 * must therefore be settled first. Size queries go the other way: a group adds up what its
 * children need, so an outer group or a ContentSizeFitter can ask it in turn.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// The size a child will have along `axis` if nobody changes it: its size
// delta when its anchors meet on that axis, else the last laid-out size.
float CurrentSize(const RectTransform& rt, int axis) {
  // With anchors apart, sizeDelta is only the difference from the anchor span, so the computed
  // rectangle is read instead.
  if (Axis(rt.anchorMin, axis) == Axis(rt.anchorMax, axis)) return Axis(rt.sizeDelta, axis);
  return axis == 0 ? rt.rect().width : rt.rect().height;
}

float AlignmentFraction(TextAnchor a, int axis) {
  return axis == 0 ? HorizontalFraction(a) : VerticalFractionFromTop(a);
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> out;
  for (auto& child : node()->children()) {
    if (!layout::TakesPart(*child)) continue;
    if (auto* rt = child->GetBehaviour<RectTransform>()) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::PlaceChild(RectTransform& child, float x, float y, float width, float height) {
  child.anchorMin = child.anchorMax = {0, 1};
  child.sizeDelta = {width, height};
  // The anchored position is that of the pivot, with y up, hence the minus sign. A 100 by 40 child
  // with a centred pivot placed at (10, 20) gets (60, -40).
  child.anchoredPosition = {x + child.pivot.x * width, -(y + (1 - child.pivot.y) * height)};
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float crossSize) const {
  if (Controls(axis)) return layout::Query(*child.node(), axis, crossSize);
  float size = CurrentSize(child, axis);
  LayoutSizes s = layout::Query(*child.node(), axis, crossSize);
  // Minimum and preferred are both the current size, so a child the group does not control is
  // counted as it stands.
  return {size, size, s.flexible};
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetLayoutSizes(int axis, float crossSize) {
  auto children = Children();
  const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
  const float crossPad = axis == 0 ? padding.top + padding.bottom : padding.left + padding.right;
  LayoutSizes out;
  for (auto* child : children) {
    float childCross = -1;
    if (axis == 1) {
      // Heights depend on widths (wrapped text): ask with the width the child gets.
      childCross = Controls(0) && crossSize >= 0 && mainAxis_ == 1 ? crossSize - crossPad
                                                                   : ChildSizes(*child, 0, -1).preferred;
    }
    LayoutSizes s = ChildSizes(*child, axis, childCross);
    // Sizes add up along the main axis, while across it the largest child decides. Children of 50
    // and 70 with spacing 10 and padding 5 on each side need 140 along the axis, but 80 across it.
    if (axis == mainAxis_) {
      out.min += s.min;
      out.preferred += s.preferred;
      out.flexible += s.flexible;
    } else {
      out.min = std::max(out.min, s.min);
      out.preferred = std::max(out.preferred, s.preferred);
      out.flexible = std::max(out.flexible, s.flexible);
    }
  }
  if (axis == mainAxis_ && children.size() > 1) {
    float gaps = spacing * float(children.size() - 1);
    out.min += gaps;
    out.preferred += gaps;
  }
  out.min += pad;
  out.preferred += pad;
  return out;
}

void HorizontalOrVerticalLayoutGroup::ArrangeChildren(RectTransform& self) {
  auto children = Children();
  if (children.empty()) return;
  const int main = mainAxis_, cross = 1 - mainAxis_;
  const Rect r = self.rect();
  const float innerW = std::max(0.0f, r.width - padding.left - padding.right);
  const float innerH = std::max(0.0f, r.height - padding.top - padding.bottom);
  const float innerMain = main == 0 ? innerW : innerH;
  const float innerCross = main == 0 ? innerH : innerW;
  const size_t n = children.size();

  // Sizes along the main axis (widths first, so heights can follow them).
  std::vector<LayoutSizes> sizes(n);
  float totalMin = 0, totalPref = 0, totalFlex = 0;
  for (size_t i = 0; i < n; ++i) {
    float childCross = main == 1 ? (Controls(0) ? innerW : CurrentSize(*children[i], 0)) : -1;
    sizes[i] = ChildSizes(*children[i], main, childCross);
    // A share of at least 1 lets spare room reach children that ask for none.
    if (Controls(main) && Expands(main)) sizes[i].flexible = std::max(sizes[i].flexible, 1.0f);
    totalMin += sizes[i].min;
    totalPref += sizes[i].preferred;
    totalFlex += sizes[i].flexible;
  }
  const float available = innerMain - spacing * float(n - 1);
  std::vector<float> mainSize(n), slot(n);
  for (size_t i = 0; i < n; ++i) {
    float s;
    // Example with two controlled children, each minimum 50, preferred 100 and flexible 1: 80
    // available leaves both at 50 and overflows, 150 gives t = 0.5 and 75 each, and 260 splits the
    // spare 60 into 130 each.
    if (!Controls(main)) {
      s = sizes[i].preferred;
    } else if (available <= totalMin) {
      s = sizes[i].min;
    } else if (available < totalPref) {
      float t = (available - totalMin) / std::max(totalPref - totalMin, 1e-6f);
      s = Lerp(sizes[i].min, sizes[i].preferred, t);
    } else {
      s = sizes[i].preferred;
      if (totalFlex > 0) s += (available - totalPref) * sizes[i].flexible / totalFlex;
    }
    mainSize[i] = s;
    slot[i] = s;
  }
  // Without size control the spare room widens the slots, not the children: two children of 50 in
  // 200 without spacing get slots of 100.
  if (!Controls(main) && Expands(main)) {
    float used = 0;
    for (float s : mainSize) used += s;
    if (available > used) {
      for (auto& s : slot) s += (available - used) / float(n);
    }
  }
  float used = spacing * float(n - 1);
  for (float s : slot) used += s;
  float pos = (innerMain - used) * AlignmentFraction(childAlignment, main);
  // Content that overflows starts at the padding; otherwise centre or end alignment would push its
  // beginning out of the rectangle.
  if (innerMain < used) pos = 0;
  pos += main == 0 ? padding.left : padding.top;

  for (size_t i = 0; i < n; ++i) {
    RectTransform& child = *children[i];
    float crossSize;
    if (Controls(cross)) {
      // In a row the widths are final by now, so wrapped text reports its height for the width it
      // really gets.
      LayoutSizes s = layout::Query(*child.node(), cross, cross == 1 ? mainSize[i] : -1);
      // An expanding child fills the inner size, another stops at its preferred size, and neither
      // goes below its minimum. With 100 inside, a preferred size of 60 gives 100 or 60.
      crossSize = (Expands(cross) || s.flexible > 0) ? std::max(innerCross, s.min)
                                                     : std::clamp(innerCross, s.min, std::max(s.min, s.preferred));
    } else {
      crossSize = CurrentSize(child, cross);
    }
    float crossPos = (innerCross - crossSize) * AlignmentFraction(childAlignment, cross);
    crossPos += cross == 0 ? padding.left : padding.top;
    // Inside its slot a child sits by the alignment too.
    float inSlot = (slot[i] - mainSize[i]) * AlignmentFraction(childAlignment, main);
    if (main == 0) {
      PlaceChild(child, pos + inSlot, crossPos, mainSize[i], crossSize);
    } else {
      PlaceChild(child, crossPos, pos + inSlot, crossSize, mainSize[i]);
    }
    pos += slot[i] + spacing;
  }
}

Int2 GridLayoutGroup::GridShape(int count, float width) const {
  if (count <= 0) return {0, 0};
  int columns;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = std::max(1, constraintCount);
      break;
    case Constraint::FixedRowCount: {
      int rows = std::max(1, constraintCount);
      // Rounds up, so 7 children in 3 rows need 3 columns.
      columns = (count + rows - 1) / rows;
      break;
    }
    default: {
      float inner = width - padding.left - padding.right;
      float step = cellSize.x + spacing.x;
      // Columns have one gap fewer than cells, so adding a gap to the width lets a plain division
      // count them: 320 inside with cells of 100 and gaps of 10 gives 330 / 110 = 3. The small
      // extra term keeps rounding from losing a column that just fits.
      columns = step > 0 ? int(std::floor((inner + spacing.x + 1e-3f) / step)) : count;
      columns = std::clamp(columns, 1, count);
    }
  }
  columns = std::min(columns, count);
  // Rows follow from the columns, so a fixed row count is an upper limit: 5 children with 4 rows
  // give 2 columns and 3 rows.
  return {columns, (count + columns - 1) / columns};
}

LayoutSizes GridLayoutGroup::GetLayoutSizes(int axis, float crossSize) {
  int n = int(Children().size());
  auto extent = [](int cells, float cell, float gap) { return cells > 0 ? float(cells) * cell + float(cells - 1) * gap : 0; };
  if (axis == 0) {
    float pad = padding.left + padding.right;
    int preferredColumns, minColumns;
    if (constraint == Constraint::Flexible) {
      // No width is known here, so a flexible grid prefers a nearly square shape: 7 children ask
      // for 3 columns.
      preferredColumns = int(std::ceil(std::sqrt(float(n))));
      minColumns = std::min(n, 1);
    } else {
      preferredColumns = minColumns = GridShape(n, 0).x;
    }
    return {pad + extent(minColumns, cellSize.x, spacing.x), pad + extent(preferredColumns, cellSize.x, spacing.x), 0};
  }
  float width = crossSize >= 0 ? crossSize : (node()->GetBehaviour<RectTransform>() ? node()->GetBehaviour<RectTransform>()->rect().width : 0);
  float h = padding.top + padding.bottom + extent(GridShape(n, width).y, cellSize.y, spacing.y);
  return {h, h, 0};
}

void GridLayoutGroup::ArrangeChildren(RectTransform& self) {
  auto children = Children();
  const Rect r = self.rect();
  Int2 shape = GridShape(int(children.size()), r.width);
  if (shape.x <= 0) return;
  float blockW = float(shape.x) * cellSize.x + float(shape.x - 1) * spacing.x;
  float blockH = float(shape.y) * cellSize.y + float(shape.y - 1) * spacing.y;
  float innerW = r.width - padding.left - padding.right, innerH = r.height - padding.top - padding.bottom;
  // The block is aligned as a whole, so a short last row still starts at its left edge. A block
  // too large for the rectangle stays at the padding.
  float x0 = padding.left + std::max(0.0f, innerW - blockW) * HorizontalFraction(childAlignment);
  float y0 = padding.top + std::max(0.0f, innerH - blockH) * VerticalFractionFromTop(childAlignment);
  for (size_t i = 0; i < children.size(); ++i) {
    int col = int(i) % shape.x, row = int(i) / shape.x;
    PlaceChild(*children[i], x0 + float(col) * (cellSize.x + spacing.x), y0 + float(row) * (cellSize.y + spacing.y),
               cellSize.x, cellSize.y);
  }
}

void ContentSizeFitter::FitSelf(RectTransform& self, Vec2 parentSize) {
  auto pick = [](const LayoutSizes& s, FitMode mode) { return mode == FitMode::MinSize ? s.min : s.preferred; };
  float width = (self.anchorMax.x - self.anchorMin.x) * parentSize.x + self.sizeDelta.x;
  if (horizontalFit != FitMode::Unconstrained) {
    width = pick(layout::Query(*node(), 0), horizontalFit);
    // The part the anchors already span is taken off: wanting 300 with anchors 0 to 1 in a parent
    // 400 wide stores -100.
    self.sizeDelta.x = width - (self.anchorMax.x - self.anchorMin.x) * parentSize.x;
  }
  if (verticalFit != FitMode::Unconstrained) {
    // The height is asked last because it can depend on the width, whether just fitted or left as
    // the anchors give it.
    float height = pick(layout::Query(*node(), 1, width), verticalFit);
    self.sizeDelta.y = height - (self.anchorMax.y - self.anchorMin.y) * parentSize.y;
  }
}

}  // namespace engine
