#pragma once
#include "engine/core/math.h"
#include "engine/render/sprite.h"

// Pictures drawn in code, so the gallery needs no asset files.
namespace engine::gallery {

SpritePtr Coin();
// A rounded panel with a darker rim, sliced at 16 pixels.
SpritePtr Skin();
// Four frames of a turning gem; `frame` wraps.
SpritePtr GemFrame(int frame);
// A little figure in the `body` colour, standing on its feet.
SpritePtr Walker(Rgba body);

}  // namespace engine::gallery
