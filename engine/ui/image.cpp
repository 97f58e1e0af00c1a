/*
 * Turns a sprite, or a plain colour when there is none, into quads for the draw list. Draw settles
 * the style, the local rectangle and the texture rectangle, then picks a plain quad, a nine-slice
 * or DrawFilled, which cuts the rectangle or builds a triangle fan. The native size also serves
 * the layout code as the image's preferred size.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/ui_atlas.h"
#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Canvas units per texture pixel for a sprite.
float UnitsPerPixel(const Sprite& s) {
  // Twice the default pixels per unit gives 0.5, so the picture takes half as many canvas units.
  // Zero or negative values fall back to the default and give 1.
  return Sprite::kDefaultPixelsPerUnit / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : Sprite::kDefaultPixelsPerUnit);
}

// A point of the square's edge in the direction `angle` (radians), in -1..1.
Vec2 EdgePoint(float angle) {
  float c = std::cos(angle), s = std::sin(angle);
  // Dividing by the larger component pushes the circle point out to the square: at 45° both are
  // about 0.707, giving (1, 1). The larger one never falls below that, so the divisor is never
  // zero.
  float k = 1.0f / std::max(std::abs(c), std::abs(s));
  return {c * k, s * k};
}

}  // namespace

Vec2 Image::NativeSize() const {
  if (!sprite) return {};
  float k = UnitsPerPixel(*sprite);
  return {sprite->rect.width * k, sprite->rect.height * k};
}

void Image::SetNativeSize() {
  if (auto* rt = rectTransform(); rt && sprite) {
    rt->SetSizeWithCurrentAnchors(0, NativeSize().x);
    rt->SetSizeWithCurrentAnchors(1, NativeSize().y);
  }
}

LayoutSizes Image::GetLayoutSizes(int axis, float) {
  Vec2 n = NativeSize();
  // With a minimum of 0, a controlling group may squeeze the image to nothing unless a
  // LayoutElement sets a floor.
  return {0, axis == 0 ? n.x : n.y, 0};
}

std::vector<Vec2> Image::RadialFillTriangles(float amount, int origin, bool clockwise) {
  std::vector<Vec2> out;
  amount = Clamp01(amount);
  if (amount <= 0) return out;
  static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
  // The double modulo keeps negative origins in range: -1 becomes 3, the left edge.
  const float start = kStart[((origin % 4) + 4) % 4];
  const float sweep = amount * 2 * kPi * (clockwise ? -1.0f : 1.0f);
  // Boundary points: the start, every square corner passed, the end.
  std::vector<float> angles{start};
  // Square corners sit at 45° + n·90°; add those the sweep passes, in order.
  const float quarter = kPi / 2, first = kPi / 4;
  const float dir = clockwise ? -1.0f : 1.0f;
  // Finds the first corner strictly beyond the start. From the bottom (-90°) the quotient is -1.5,
  // so counter-clockwise gives n = -1 (-45°) and clockwise gives n = -2 (-135°).
  float n = clockwise ? std::ceil((start - first) / quarter) - 1 : std::floor((start - first) / quarter) + 1;
  // The tolerance leaves out a corner on which the sweep ends, as the end point is added below and
  // would make an empty triangle.
  for (float corner = first + n * quarter; (corner - start) * dir < std::abs(sweep) - 1e-5f; corner += dir * quarter) {
    angles.push_back(corner);
  }
  angles.push_back(start + sweep);
  auto toUnit = [](Vec2 p) { return Vec2{(p.x + 1) * 0.5f, (p.y + 1) * 0.5f}; };
  const Vec2 centre{0.5f, 0.5f};
  for (size_t i = 0; i + 1 < angles.size(); ++i) {
    out.push_back(centre);
    out.push_back(toUnit(EdgePoint(angles[i])));
    out.push_back(toUnit(EdgePoint(angles[i + 1])));
  }
  return out;
}

void Image::DrawFilled(UiDrawContext& c, const Rect& local, const Rect& uv, const QuadStyle& style) {
  float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  const TexturePtr texture = sprite ? sprite->texture : nullptr;
  if (fillMethod == FillMethod::Horizontal) {
    Rect part = local, partUv = uv;
    part.width *= amount;
    partUv.width *= amount;
    // The rectangle and its uv are cut alike, so the picture is uncovered rather than squeezed:
    // 0.25 from the right keeps the last quarter of both.
    if (fillOrigin == kOriginRight) {
      part.x = local.xMax() - part.width;
      partUv.x = uv.xMax() - partUv.width;
    }
    AddLocalQuad(c, texture, part, partUv, style);
    return;
  }
  if (fillMethod == FillMethod::Vertical) {
    Rect part = local, partUv = uv;
    part.height *= amount;
    partUv.height *= amount;
    // Texture rows run downwards: the bottom of the picture is the uv's far edge.
    if (fillOrigin == kOriginTop) {
      part.y = local.yMax() - part.height;
    } else {
      partUv.y = uv.yMax() - partUv.height;
    }
    AddLocalQuad(c, texture, part, partUv, style);
    return;
  }
  auto tris = RadialFillTriangles(amount, fillOrigin, fillClockwise);
  const Affine2& m = c.localToScreen;
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    DrawQuad q;
    q.texture = texture;
    Vec2 p[3] = {tris[i], tris[i + 1], tris[i + 2]};
    for (int k = 0; k < 4; ++k) {
      // A quad has four corners, so the triangle's last point is used twice.
      Vec2 u = p[std::min(k, 2)];
      q.corners[k] = m.Apply({local.x + u.x * local.width, local.y + u.y * local.height});
      q.uvs[k] = {uv.x + u.x * uv.width, uv.y + (1 - u.y) * uv.height};
    }
    q.style = style;
    c.list.Add(std::move(q));
  }
}

void Image::Draw(UiDrawContext& c) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  QuadStyle style = StyleWith(c.alpha);
  if (style.color.a <= 0) return;
  if (sprite) UiAtlas::Adopt(*sprite);
  Rect local = rt->rect();
  Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
  const TexturePtr texture = sprite ? sprite->texture : nullptr;
  if (preserveAspect && sprite && sprite->rect.width > 0 && sprite->rect.height > 0 && type != Type::Sliced) {
    float aspect = sprite->rect.width / sprite->rect.height;
    float w = local.width, h = local.height;
    // The side with room to spare shrinks: a square sprite in 200 by 100 becomes 100 by 100, moved
    // 50 to the right to stay centred.
    if (w / std::max(h, 1e-6f) > aspect) w = h * aspect; else h = w / aspect;
    local = {local.x + (local.width - w) * 0.5f, local.y + (local.height - h) * 0.5f, w, h};
  }
  switch (type) {
    case Type::Simple:
      AddLocalQuad(c, texture, local, uv, style);
      break;
    case Type::Sliced:
      // The nine-slice takes an upright screen rectangle, so a rotated image falls back to one
      // stretched quad.
      if (sprite && c.localToScreen.IsAxisAligned()) {
        // Whole pixels, so the nine cells meet without seams.
        Rect screen = c.localToScreen.MapBounds(local);
        float x0 = std::round(screen.x), y0 = std::round(screen.y);
        screen = {x0, y0, std::round(screen.xMax()) - x0, std::round(screen.yMax()) - y0};
        float scale = std::abs(c.localToScreen.a) * UnitsPerPixel(*sprite);
        c.list.AddNineSlice(*sprite, screen, style, scale, fillCenter);
      } else {
        AddLocalQuad(c, texture, local, uv, style);
      }
      break;
    case Type::Filled:
      DrawFilled(c, local, uv, style);
      break;
  }
}

}  // namespace engine
