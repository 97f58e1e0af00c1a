#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/render/font.h"
#include "engine/render/ui_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace engine {

// One line of text standing in the world, facing the camera, drawn by the
// world pass among the sprites (floating numbers, labels over objects).
// The line is rasterised with the default font when its text changes; the
// colour is applied per quad, so fading costs no new texture.
class TextRenderer : public WorldDrawable {
 public:
  static constexpr int kDefaultPixelSize = 48;
  static constexpr float kDefaultLineHeight = 0.6f;
  // How far the shadow sits below and right of the text, in line heights.
  static constexpr float kShadowOffset = 0.06f;

  std::string text;
  Rgba color = Rgba::White();
  // Drawn under the text when its alpha is above 0; it fades with `color`.
  Rgba shadowColor = Rgba::Clear();
  // World units from the top of a line to its bottom, before the node's scale.
  float lineHeight = kDefaultLineHeight;
  // Raster size of the font; larger is sharper and costs more memory.
  int pixelSize = kDefaultPixelSize;
  Font::Style style = Font::Style::Regular;
  // The point of the line that sits on the node: (0.5, 0.5) its centre,
  // (0, 0) its bottom-left corner.
  Vec2 pivot{0.5f, 0.5f};

  // Width and height of the line in world units with the node's scale;
  // zero when there is nothing to draw or no font.
  Vec2 WorldSize() const;
  void Emit(DrawList& list, const WorldView& view) const override;

 private:
  const PlacedLine& Raster() const;

  mutable std::string rasterText_;
  mutable int rasterPixelSize_ = 0;
  mutable Font::Style rasterStyle_ = Font::Style::Regular;
  mutable PlacedLine raster_;
};

}  // namespace engine
