/*
 * Paints plain white sprites in code, with their shapes carried by alpha alone. Each public
 * function builds its picture on the first call and keeps it in a function-local static, so later
 * calls return the same sprite without painting again.
 */
#include "src/battle_ui/hand_art.h"

#include <algorithm>
#include <memory>

#include "engine/render/texture.h"

namespace drumfield::HandArt {
namespace {

constexpr int kCellPixels = 96;
constexpr int kCellRim = 8;
// The field is nine cells wide; the border runs a little past both edges.
constexpr int kBorderPixelsWide = 960;
constexpr int kLinePixelsHigh = 6;
constexpr int kBandPixelsHigh = 40;

engine::SpritePtr Build(int width, int height, const char* name, auto&& pixel) {
  auto texture = std::make_shared<engine::Texture>(width, height, name);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, pixel(x, y));
  }
  return engine::Sprite::FromTexture(texture, name);
}

}  // namespace

engine::SpritePtr CellHighlight() {
  static const engine::SpritePtr sprite = Build(kCellPixels, kCellPixels, "CellHighlight", [](int x, int y) {
    // Distance in pixels to the nearest side, 0 on the outermost ones. At mid-height, x = 7 gives
    // 7 and is rim, while x = 8 gives 8 and is the fainter inside.
    const int edge = std::min({x, y, kCellPixels - 1 - x, kCellPixels - 1 - y});
    return edge < kCellRim ? engine::Texture::Pixel{255, 255, 255, 230} : engine::Texture::Pixel{255, 255, 255, 90};
  });
  return sprite;
}

engine::SpritePtr BorderLine() {
  static const engine::SpritePtr sprite =
      Build(kBorderPixelsWide, kLinePixelsHigh, "BorderLine", [](int, int) { return engine::Texture::Pixel{255, 255, 255, 255}; });
  return sprite;
}

engine::SpritePtr BorderBand() {
  static const engine::SpritePtr sprite = Build(kBorderPixelsWide, kBandPixelsHigh, "BorderBand", [](int, int y) {
    // Strongest at the line, fading back toward the player.
    const auto a = uint8_t(120 * (kBandPixelsHigh - y) / kBandPixelsHigh);
    // Row 0 gets alpha 120, row 20 gets 60 and the last row, 39, still gets 3.
    return engine::Texture::Pixel{255, 255, 255, a};
  });
  return sprite;
}

}  // namespace drumfield::HandArt
