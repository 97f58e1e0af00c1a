#pragma once
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "src/ui/widgets/ui_skin.h"

namespace engine {
class Node;
}  // namespace engine

namespace drumfield {

// The layout the battle's popups share: a window of one size with wide
// buttons stacked in rows up from the bottom of its content.
namespace PopupButtons {

inline constexpr engine::Vec2 kWindowSize{820, 640};
inline constexpr engine::Vec2 kButtonSize{420, 112};
inline constexpr float kButtonGap = 28;

// The height `rows` rows of buttons take at the bottom of the content.
constexpr float RowsHeight(int rows) { return float(rows) * (kButtonSize.y + kButtonGap); }

// A wide button centred in row `row` (0 at the bottom edge) of `content`.
engine::Button* Add(engine::Node* content, const char* name, const char* key, UiSkin::ButtonColor color, int row);

// Marks `button` as one that plays an advertisement: the play mark at its
// left end, the caption moved clear of it.
void AddAdMark(engine::Button* button);

}  // namespace PopupButtons

}  // namespace drumfield
