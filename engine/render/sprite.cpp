/*
 * Builds sprites over whole textures and derives world size and texture coordinates from the pixel
 * rectangle.
 */
#include "engine/render/sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::FromTexture(TexturePtr texture, std::string name, float pixelsPerUnit, Vec2 pivot) {
  auto sprite = std::make_shared<Sprite>();
  // Must come before the move below, which empties `texture`.
  if (texture) sprite->rect = {0, 0, float(texture->width()), float(texture->height())};
  sprite->texture = std::move(texture);
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  sprite->name = std::move(name);
  return sprite;
}

Vec2 Sprite::WorldSize() const {
  float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : kDefaultPixelsPerUnit;
  return {rect.width / ppu, rect.height / ppu};
}

Rect Sprite::UvRect() const {
  if (!texture || texture->IsEmpty()) return {0, 0, 1, 1};
  float w = float(texture->width()), h = float(texture->height());
  // A rect 32 pixels wide at x = 64 of a 256-pixel texture gives u = 0.25 and width 0.125.
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

}  // namespace engine
