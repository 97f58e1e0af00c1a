/*
 * Builds the two repeating sections: a grid of tinted tiles and a masked list that scrolls
 * vertically. The list's outer node is the window and holds the mask and the ScrollRect, while the
 * content node inside it takes its height from its items. The scroll position is set last, after a
 * forced layout, because it depends on that height.
 */
#include "engine/ui/gallery/gallery_sections.h"

#include <cmath>
#include <string>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gallery/gallery_art.h"
#include "engine/ui/gallery/gallery_blocks.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine::gallery {

void BuildGridSection(Node* column) {
  Node* grid = UiNode("Grid", column);
  Height(grid, 200);
  auto* g = grid->AddBehaviour<GridLayoutGroup>();
  g->cellSize = {110, 90};
  g->spacing = {16, 16};
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  // Sixteen tiles in eight columns make two rows: 2 * 90 + 16 = 196, which fits the height of 200.
  g->constraintCount = 8;
  g->childAlignment = TextAnchor::MiddleCenter;
  for (int i = 0; i < 16; ++i) {
    Node* tile = UiNode("Tile " + std::to_string(i), grid);
    auto* img = tile->AddBehaviour<Image>();
    img->sprite = Skin();
    img->type = Image::Type::Sliced;
    float hue = float(i) / 16;
    // Three sines about a third of a turn apart run through the hues; tile 0 comes out near (0.5,
    // 0.93, 0.06).
    img->color = {0.5f + 0.5f * std::sin(hue * 6.28f), 0.5f + 0.5f * std::sin(hue * 6.28f + 2.1f),
                  0.5f + 0.5f * std::sin(hue * 6.28f + 4.2f), 1};
    // Greys the tiles labelled 5, 10 and 15.
    img->grayscale = i % 5 == 4;
    Label(tile, "Tile Label", std::to_string(i + 1), 34, TextAnchor::MiddleCenter);
  }
}

void BuildScrollSection(Node* column, Canvas& canvas) {
  Node* scroll = UiNode("Scroll List", column);
  Height(scroll, 300);
  auto* frame = scroll->AddBehaviour<Image>();
  frame->color = {0, 0, 0, 0.35f};
  scroll->AddBehaviour<RectMask>();
  Node* content = UiNode("Content", scroll);
  auto* contentRt = RectTransform::Of(content);
  // Anchors and pivot share the y = 1 edge, so the content stays fixed there and grows away from
  // it.
  contentRt->SetAnchors({0, 1}, {1, 1});
  contentRt->pivot = {0.5f, 1};
  contentRt->sizeDelta = {0, 0};
  auto* list = content->AddBehaviour<VerticalLayoutGroup>();
  list->padding = {16, 16, 16, 16};
  list->spacing = 10;
  list->childControlWidth = true;
  list->childControlHeight = true;
  list->childForceExpandHeight = false;
  content->AddBehaviour<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 12; ++i) {
    Node* item = UiNode("Item " + std::to_string(i + 1), content);
    Height(item, 64);
    auto* img = item->AddBehaviour<Image>();
    img->color = i % 2 ? Rgba{1, 1, 1, 0.10f} : Rgba{1, 1, 1, 0.18f};
    Label(item, "Item Label", "  <sprite name=coin> Item " + std::to_string(i + 1) + " — строка списка", 36,
          TextAnchor::MiddleLeft);
  }
  auto* scrollRect = scroll->AddBehaviour<ScrollRect>();
  scrollRect->content = contentRt;
  scrollRect->horizontal = false;
  // Twelve items of 64, eleven gaps of 10 and 32 of padding make 910 against a window of 300.
  // Before this pass the content has no such height to scroll through.
  canvas.UpdateLayout();
  scrollRect->SetVerticalNormalizedPosition(0.5f);
}

}  // namespace engine::gallery
