#include "src/ui/widgets/popup_buttons.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield::PopupButtons {
namespace {

constexpr int kAdMarkPixels = 96;
constexpr float kAdMarkSide = 64;
constexpr float kAdMarkInset = 26;
// The caption keeps clear of the mark; its other edges as every button's.
constexpr float kCaptionLeft = kAdMarkInset + kAdMarkSide + 8;
constexpr float kCaptionRight = 16, kCaptionBottom = 18, kCaptionTop = 6;

}  // namespace

engine::Button* Add(engine::Node* content, const char* name, const char* key, UiSkin::ButtonColor color, int row) {
  // Place sets the bottom-centre pivot the rows are measured from.
  return Widgets::MakeBottomButton(content, name, key, color, {0, RowsHeight(row)}, kButtonSize);
}

void AddAdMark(engine::Button* button) {
  if (!button) return;
  engine::Node* mark = Widgets::MakeNode("AdMark", button->node());
  auto* picture = mark->AddBehaviour<engine::Image>();
  picture->sprite = UiSkin::Picture("UI/play", kAdMarkPixels);
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  engine::RectTransform::Of(mark)->Place({0, 0.5f}, {kAdMarkInset, 0}, {kAdMarkSide, kAdMarkSide});
  if (engine::Node* caption = button->node()->FindChild("Caption"))
    engine::RectTransform::Of(caption)->Stretch(kCaptionLeft, kCaptionBottom, kCaptionRight, kCaptionTop);
}

}  // namespace drumfield::PopupButtons
