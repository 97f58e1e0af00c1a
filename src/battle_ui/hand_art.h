#pragma once
#include "engine/render/sprite.h"

namespace drumfield {

// The plain pictures of the battle hand that no artist draws: a cell
// highlight lying on the ground and the front line's band.
namespace HandArt {

// A square with a bright rim, one grid cell wide, flat on the ground.
engine::SpritePtr CellHighlight();
// A thin bar the width of the field, for the border along the front row.
engine::SpritePtr BorderLine();
engine::SpritePtr BorderBand();

}  // namespace HandArt

}  // namespace drumfield
