#pragma once
#include "engine/core/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

// A rasterised text line where it is drawn from: its place on a page of the
// interface atlas, or the line's own texture when it is too large for one.
struct PlacedLine {
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};
  int width = 0, height = 0;  // the line's size in pixels
};

// The shared pages of the interface: text lines and the small pictures of
// screens (icons, badges, bars, frames), each copied once, when it is first
// drawn, so a screen full of labels, numbers and icons draws from one
// texture; every page also carries a white patch, so plain rectangles join
// the same draw. A full page is left to what is already on it and a new one
// is started, so the pages never grow past what the screens show.
class UiAtlas {
 public:
  static constexpr int kPageSize = 2048;
  // Larger lines and pictures (a paragraph at a large size, a backdrop) keep their texture.
  static constexpr int kMaxWidth = 512;
  static constexpr int kMaxHeight = 512;

  static PlacedLine PlaceLine(const TexturePtr& line);
  // Moves a small picture onto a page (once; later calls cost a flag test).
  // Its rect, pivot and borders stay as they are, so it draws as before.
  static void Adopt(Sprite& sprite);
};

}  // namespace engine
