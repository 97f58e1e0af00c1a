/*
 * Lays out cards in centred rows with full-width headings between them. Measuring and placing
 * share one walk, Flow, which GetLayoutSizes runs with placing off and ArrangeChildren with it on,
 * so the height reported is the height used at that width.
 */
#include "src/cards/card_flow_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace drumfield {
namespace {

const engine::LayoutElement* HeadingOf(engine::RectTransform& child) {
  const auto* element = child.node()->GetBehaviour<engine::LayoutElement>();
  return element && element->flexibleWidth > 0 ? element : nullptr;
}

}  // namespace

void CardFlowLayout::MarkHeading(engine::Node* child, float height) {
  auto* element = child->GetBehaviour<engine::LayoutElement>();
  if (!element) element = child->AddBehaviour<engine::LayoutElement>();
  element->flexibleWidth = 1;
  element->preferredHeight = height;
}

float CardFlowLayout::Flow(float width, bool place) {
  const float inner = width - padding.left - padding.right;
  const float step = cellSize.x + spacing.x;
  // The last cell needs no gap after it, hence the extra spacing: 772 inside gives (772 + 12) /
  // 196 = 4 columns. The small addend keeps rounding from losing an exact fit, and max keeps one
  // column in a list too narrow for it.
  const int columns = std::max(1, int(std::floor((inner + spacing.x + 1e-3f) / step)));
  const float rowWidth = float(columns) * cellSize.x + float(columns - 1) * spacing.x;
  // Rows of cards stand in the middle of the list.
  const float left = padding.left + std::max(0.0f, inner - rowWidth) * 0.5f;
  float y = padding.top;
  int column = 0;
  bool rowOpen = false;
  for (engine::RectTransform* child : Children()) {
    if (const engine::LayoutElement* heading = HeadingOf(*child)) {
      if (rowOpen) y += cellSize.y + spacing.y;
      rowOpen = false;
      column = 0;
      const float height = std::max(0.0f, heading->preferredHeight);
      if (place) PlaceChild(*child, padding.left, y, inner, height);
      y += height + spacing.y;
      continue;
    }
    // A full row is closed only when another card comes, so a full last row adds no empty one.
    if (column == columns) {
      y += cellSize.y + spacing.y;
      column = 0;
    }
    if (place) PlaceChild(*child, left + float(column) * step, y, cellSize.x, cellSize.y);
    ++column;
    rowOpen = true;
  }
  // The last row has no spacing below it; after a closing heading, the spacing already added is
  // taken back.
  if (rowOpen) y += cellSize.y;
  else if (y > padding.top) y -= spacing.y;
  return y + padding.bottom;
}

engine::LayoutSizes CardFlowLayout::GetLayoutSizes(int axis, float crossSize) {
  if (axis == engine::layout::kHorizontal) {
    const float width = padding.left + padding.right + cellSize.x;
    return {width, width, 0};
  }
  float width = crossSize;
  // A negative crossSize means no width is given, so the node's present one is used.
  if (width < 0) {
    auto* rect = node()->GetBehaviour<engine::RectTransform>();
    width = rect ? rect->rect().width : cellSize.x;
  }
  const float height = Flow(width, false);
  return {height, height, 0};
}

void CardFlowLayout::ArrangeChildren(engine::RectTransform& self) { Flow(self.rect().width, true); }

}  // namespace drumfield
