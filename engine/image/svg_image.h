#pragma once
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Draws an SVG document held in memory (generated pictures) at `size` pixels
// ({0, 0}: the document's own size; one side 0 keeps the proportions).
// Null when the text is no drawable SVG.
TexturePtr RasteriseSvg(std::string_view svg, Int2 size, const std::string& name);

}  // namespace engine
