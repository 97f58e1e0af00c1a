#pragma once
#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

// How a quad's pixels are coloured. For a texel t (straight alpha):
//   c      = grayscale ? luminance(t.rgb) : t.rgb
//   rgb    = min(1, c * color.rgb + tint.rgb * tint.a)
//   alpha  = t.a * color.a
// so `color` multiplies and `tint` adds, weighted by its own alpha:
// transparent black (0, 0, 0, 0) changes nothing, opaque white turns the
// covered pixels white (a unit's hit flash). Solid quads use t = white.
struct QuadStyle {
  Rgba color = Rgba::White();
  Rgba tint = Rgba::Clear();
  bool grayscale = false;
};

// Luminance weights of the grayscale effect.
inline float Luminance(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }
// The formula above for one texel; backends and tests share it.
Rgba ShadeTexel(Rgba texel, const QuadStyle& style);

// One screen-space quad. Corners in window pixels (y down) in the order
// top-left, top-right, bottom-right, bottom-left of the picture; any
// convex shape works, so rotated and mirrored sprites are plain quads.
struct DrawQuad {
  TexturePtr texture;  // null: a solid colour
  std::array<Vec2, 4> corners{};
  std::array<Vec2, 4> uvs{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
  QuadStyle style;
  bool clipped = false;
  Rect clip;  // window pixels; only when `clipped`
};

// The frame's quads, drawn in order (later quads on top).
//
// How a pass adds quads: RenderPasses (render_passes.h) calls every
// registered pass once per frame, in order, with this list already cleared
// and sized to the window. A pass appends quads with the helpers below (or
// Add for a hand-made quad), in back-to-front order. PushClip/PopClip nest:
// every quad added in between is clipped to the intersection of the open
// clip rectangles (ScrollRect, masks). A pass must close the clips it opens.
// Textures are shared pointers, so a quad keeps its texture alive until the
// backend has drawn the frame; a backend caches the GPU copy by
// Texture::id() and re-uploads when Texture::version() changes.
class DrawList {
 public:
  void Clear(Int2 screenSize);
  Int2 screenSize() const { return screenSize_; }
  // The background behind everything (the camera's background colour).
  Rgba clearColor{0.08f, 0.09f, 0.12f, 1};

  // Appends `quad`, clipped by the open clip rectangles.
  void Add(DrawQuad quad);
  void AddRect(const Rect& screen, Rgba color);
  // `uv` in texture fractions, (x, y) its top-left.
  void AddImage(const TexturePtr& texture, const Rect& screen, const Rect& uv, const QuadStyle& style = {});
  // The sprite's rect stretched over `screen`.
  void AddSprite(const Sprite& sprite, const Rect& screen, const QuadStyle& style = {});
  // Nine-slice: corners keep their size (borders in texture pixels times
  // `borderScale`), edges stretch one way, the middle both. Borders larger
  // than `screen` shrink proportionally. `fillCenter` false leaves a frame.
  // The outer rect and the border lines are rounded to whole pixels, so
  // the pieces tile the rounded rect exactly at any scale.
  void AddNineSlice(const Sprite& sprite, const Rect& screen, const QuadStyle& style = {}, float borderScale = 1,
                    bool fillCenter = true);

  void PushClip(const Rect& screen);
  void PopClip();
  bool HasClip() const { return !clips_.empty(); }
  Rect CurrentClip() const { return clips_.empty() ? Rect{} : clips_.back(); }

  const std::vector<DrawQuad>& quads() const { return quads_; }
  size_t size() const { return quads_.size(); }

 private:
  Int2 screenSize_{};
  std::vector<DrawQuad> quads_;
  std::vector<Rect> clips_;
};

}  // namespace engine
