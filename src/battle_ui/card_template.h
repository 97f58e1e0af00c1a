#pragma once
#include "engine/core/math.h"
#include "engine/scene/templates.h"

namespace drumfield {

// One card of the battle hand: a SpawnThumb with its portrait, veils, glow
// and price badge, and a DragToWorld with its line, on one node.
namespace CardTemplate {

// Sized for a phone held upright: five cards with their glow fit across the
// 1080-unit canvas.
inline constexpr engine::Vec2 kCardSize{180, 232};
inline constexpr float kLineWidth = 14;

// `useBorder`: whether a drag of this card stops at the front row.
engine::ObjectTemplate Make(bool useBorder);

}  // namespace CardTemplate

}  // namespace drumfield
