/*
 * Draws the gallery's sprites in code. Each sprite function gives Paint a shape, which maps a
 * pixel position to a colour, and wraps the resulting texture in a sprite. The coin, the skin and
 * the gem frames are kept in local statics and shared by later callers, while Walker paints a new
 * texture on each call for the colour it is given.
 */
#include "engine/ui/gallery/gallery_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/render/texture.h"

namespace engine::gallery {
namespace {

// Clamps before scaling, so 1.2 becomes 255 instead of wrapping around in the byte; 0.5 rounds to
// 128.
Texture::Pixel Px(Rgba c) {
  auto b = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255)); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Fills pixels for which `inside` gives a coverage above 0, with an outline
// where the coverage is between `edge` and 1.
template <class Shape>
TexturePtr Paint(int w, int h, const std::string& name, Shape shape) {
  auto t = std::make_shared<Texture>(w, h, name);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Samples pixel centres, so a shape centred on 32 comes out symmetric: pixels 31 and 32 lie
      // at 31.5 and 32.5.
      Rgba c = shape(float(x) + 0.5f, float(y) + 0.5f);
      if (c.a > 0) t->SetPixel(x, y, Px(c));
    }
  }
  return t;
}

}  // namespace

SpritePtr Coin() {
  static SpritePtr s = Sprite::FromTexture(Paint(64, 64, "gallery-coin", [](float x, float y) {
    float d = std::hypot(x - 32, y - 32);
    if (d > 30) return Rgba::Clear();
    if (d > 25) return Rgba{0.62f, 0.42f, 0.05f, 1};
    float shine = (y < 26 && x < 30) ? 0.12f : 0;
    return Rgba{1.0f, 0.80f + shine, 0.20f + shine, 1};
  }), "coin");
  return s;
}

SpritePtr Skin() {
  // A rounded panel with a darker rim; the 16-pixel corners stay sharp when sliced.
  static SpritePtr s = [] {
    auto sprite = Sprite::FromTexture(Paint(48, 48, "gallery-skin", [](float x, float y) {
      // Distance from a central box that reaches 10 each way. Straight sides end 10 + 13.5 = 23.5
      // from the centre, and the rounding starts 14 pixels from the edge, inside the 16-pixel
      // border.
      float dx = std::max(0.0f, std::abs(x - 24) - 10), dy = std::max(0.0f, std::abs(y - 24) - 10);
      float d = std::hypot(dx, dy);
      if (d > 13.5f) return Rgba::Clear();
      if (d > 10.5f) return Rgba{0.10f, 0.16f, 0.35f, 1};
      return Rgba{1, 1, 1, 1};
    }), "skin");
    sprite->border = {16, 16, 16, 16};
    return sprite;
  }();
  return s;
}

// Four frames of a turning gem.
SpritePtr GemFrame(int frame) {
  static std::map<int, SpritePtr> frames;
  auto& s = frames[frame];
  if (!s) {
    float widths[4] = {1.0f, 0.7f, 0.35f, 0.7f};
    // Frame 2 gives 26 * 0.35 = 9.1, the narrowest view; frame 4 is back to the full 26.
    float half = 26 * widths[frame % 4];
    s = Sprite::FromTexture(Paint(64, 64, "gallery-gem-" + std::to_string(frame), [half](float x, float y) {
      float dx = std::abs(x - 32) / std::max(half, 1.0f), dy = std::abs(y - 32) / 28;
      if (dx + dy > 1) return Rgba::Clear();
      if (dx + dy > 0.85f) return Rgba{0.05f, 0.25f, 0.45f, 1};
      return x < 32 ? Rgba{0.35f, 0.85f, 1.0f, 1} : Rgba{0.15f, 0.6f, 0.95f, 1};
    }));
  }
  return s;
}

SpritePtr Walker(Rgba body) {
  return Sprite::FromTexture(Paint(48, 64, "gallery-walker", [body](float x, float y) {
    float head = std::hypot(x - 24, y - 14);
    if (head < 10) return head > 8 ? Rgba{0.1f, 0.1f, 0.15f, 1} : Rgba{1.0f, 0.85f, 0.7f, 1};
    // The half-width tapers from 14 at y = 24 to 10.4 at y = 60, and the outer 3 pixels are the
    // outline.
    if (y > 24 && y < 60 && std::abs(x - 24) < 14 - (y - 24) * 0.1f) {
      return std::abs(x - 24) > 11 - (y - 24) * 0.1f ? Rgba{0.1f, 0.1f, 0.15f, 1} : body;
    }
    return Rgba::Clear();
  }), "walker", 100, {0.5f, 0});
}

}  // namespace engine::gallery
