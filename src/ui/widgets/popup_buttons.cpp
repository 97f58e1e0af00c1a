#include "src/ui/widgets/popup_buttons.h"

#include "engine/ui/rect_transform.h"
#include "src/ui/widgets/widgets.h"

namespace drumfield::PopupButtons {

engine::Button* Add(engine::Node* content, const char* name, const char* key, UiSkin::ButtonColor color, int row) {
  // Place sets the bottom-centre pivot the rows are measured from.
  return Widgets::MakeBottomButton(content, name, key, color, {0, RowsHeight(row)}, kButtonSize);
}

}  // namespace drumfield::PopupButtons
