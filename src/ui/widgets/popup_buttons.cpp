#include "src/ui/widgets/popup_buttons.h"

#include "engine/ui/rect_transform.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield::PopupButtons {

engine::Button* Add(engine::Node* content, const char* name, const char* key, UiSkin::ButtonColor color, int row) {
  auto* button = Widgets::MakeButton(content, name, key, color);
  auto* rect = engine::RectTransform::Of(button->node());
  rect->Place({0.5f, 0}, {0, RowsHeight(row)}, kButtonSize);
  rect->pivot = {0.5f, 0};
  return button;
}

}  // namespace drumfield::PopupButtons
