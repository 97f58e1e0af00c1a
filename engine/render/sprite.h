#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace engine {

// Nine-slice border widths in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool IsZero() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

// A picture cut from a texture.
//  - `rect`: the part of the texture, in texture pixels (top-left origin).
//  - `pivot`: the point the sprite hangs on, as a fraction of `rect` with
//    (0, 0) the bottom-left corner and (0.5, 0.5) the centre.
//  - `pixelsPerUnit`: texture pixels per world unit (a 100 px sprite at 100
//    pixels per unit is one unit wide in the world).
//  - `border`: nine-slice borders; UI images stretch only the middle.
struct Sprite {
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  TexturePtr texture;
  Rect rect;
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = kDefaultPixelsPerUnit;
  SpriteBorder border;
  std::string name;
  // Whether an atlas has looked at this picture: it is on an atlas page, or
  // it stays on its own texture.
  bool atlasTried = false;

  // A sprite covering the whole texture.
  static std::shared_ptr<Sprite> FromTexture(TexturePtr texture, std::string name = {},
                                             float pixelsPerUnit = kDefaultPixelsPerUnit,
                                             Vec2 pivot = {0.5f, 0.5f});

  // Size in world units.
  Vec2 WorldSize() const;
  // Texture coordinates (0..1) of `rect`: u0/v0 top-left, u1/v1 bottom-right.
  Rect UvRect() const;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
