#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace engine {

// How a group of renderers is drawn. Materials are shared: changing one
// changes every renderer that uses it (the map's grey and colour looks, a
// scrolling water texture).
struct Material {
  std::string name;
  Rgba color = Rgba::White();
  // Shift of the main texture in texture widths/heights; the picture wraps
  // around, so an offset growing with time scrolls it.
  Vec2 mainTextureOffset;
  bool grayscale = false;
  // When set, the renderer's colour is an added tint instead of a
  // multiplier: transparent black shows the sprite unchanged, opaque white
  // flashes it white (unit views write their tint into the colour).
  bool colorIsAddedTint = false;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
