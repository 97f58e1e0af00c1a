#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rgba ShadeTexel(Rgba t, const QuadStyle& s) {
  float r = t.r, g = t.g, b = t.b;
  if (s.grayscale) r = g = b = Luminance(t.r, t.g, t.b);
  auto channel = [](float c, float mul, float add, float addAlpha) { return std::min(1.0f, c * mul + add * addAlpha); };
  return {channel(r, s.color.r, s.tint.r, s.tint.a), channel(g, s.color.g, s.tint.g, s.tint.a),
          channel(b, s.color.b, s.tint.b, s.tint.a), t.a * s.color.a};
}

void DrawList::Clear(Int2 screenSize) {
  screenSize_ = screenSize;
  quads_.clear();
  clips_.clear();
}

void DrawList::Add(DrawQuad quad) {
  if (!clips_.empty()) {
    Rect clip = clips_.back();
    if (clip.IsEmpty()) return;  // nothing of it can show
    quad.clip = quad.clipped ? Rect::Intersect(quad.clip, clip) : clip;
    quad.clipped = true;
  }
  if (quad.clipped && quad.clip.IsEmpty()) return;
  quads_.push_back(std::move(quad));
}

void DrawList::AddRect(const Rect& screen, Rgba color) {
  QuadStyle style;
  style.color = color;
  AddImage(nullptr, screen, {0, 0, 1, 1}, style);
}

void DrawList::AddImage(const TexturePtr& texture, const Rect& s, const Rect& uv, const QuadStyle& style) {
  if (s.width == 0 || s.height == 0) return;
  DrawQuad q;
  q.texture = texture;
  q.corners = {Vec2{s.x, s.y}, Vec2{s.xMax(), s.y}, Vec2{s.xMax(), s.yMax()}, Vec2{s.x, s.yMax()}};
  q.uvs = {Vec2{uv.x, uv.y}, Vec2{uv.xMax(), uv.y}, Vec2{uv.xMax(), uv.yMax()}, Vec2{uv.x, uv.yMax()}};
  q.style = style;
  Add(std::move(q));
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& screen, const QuadStyle& style) {
  AddImage(sprite.texture, screen, sprite.UvRect(), style);
}

void DrawList::AddNineSlice(const Sprite& sprite, const Rect& screen, const QuadStyle& style, float borderScale,
                            bool fillCenter) {
  const SpriteBorder& b = sprite.border;
  if (b.IsZero() || !sprite.texture || sprite.texture->IsEmpty()) {
    AddSprite(sprite, screen, style);
    return;
  }
  // Every piece is rasterised on its own, and a rasteriser rounds a
  // fractional edge its own way (the software one drops or doubles a pixel
  // column between two pieces), so at a scale like 0.8 the ground showed
  // through as a thin line. All four lines of each axis go to whole pixels,
  // and two neighbours share the very same line.
  auto snap = [](float v) { return std::floor(v + 0.5f); };
  const float x0 = snap(screen.x), x3 = snap(screen.xMax());
  const float y0 = snap(screen.y), y3 = snap(screen.yMax());
  const float width = x3 - x0, height = y3 - y0;
  if (width <= 0 || height <= 0) return;
  const float tw = float(sprite.texture->width()), th = float(sprite.texture->height());
  const Rect& r = sprite.rect;
  // Screen widths of the borders, shrunk when the rectangle is too small.
  float left = b.left * borderScale, right = b.right * borderScale;
  float top = b.top * borderScale, bottom = b.bottom * borderScale;
  if (left + right > width && left + right > 0) {
    float k = width / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > height && top + bottom > 0) {
    float k = height / (top + bottom);
    top *= k;
    bottom *= k;
  }
  // Rounding keeps the order: x0 + left <= x3 - right before and after.
  const float xs[4] = {x0, snap(x0 + left), snap(x3 - right), x3};
  const float ys[4] = {y0, snap(y0 + top), snap(y3 - bottom), y3};
  const float us[4] = {r.x / tw, (r.x + b.left) / tw, (r.xMax() - b.right) / tw, r.xMax() / tw};
  const float vs[4] = {r.y / th, (r.y + b.top) / th, (r.yMax() - b.bottom) / th, r.yMax() / th};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (!fillCenter && row == 1 && col == 1) continue;
      Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (cell.width <= 0 || cell.height <= 0) continue;
      Rect uv{us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]};
      AddImage(sprite.texture, cell, uv, style);
    }
  }
}

void DrawList::PushClip(const Rect& screen) {
  clips_.push_back(clips_.empty() ? screen : Rect::Intersect(clips_.back(), screen));
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

}  // namespace engine
