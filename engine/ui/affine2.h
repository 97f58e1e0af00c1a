#pragma once
#include <algorithm>

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

// Rectangle helpers for layout maths.
constexpr Rect RectFromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
constexpr Vec2 RectMin(const Rect& r) { return {r.x, r.y}; }
constexpr Vec2 RectMax(const Rect& r) { return {r.x + r.width, r.y + r.height}; }
constexpr Vec2 RectSize(const Rect& r) { return {r.width, r.height}; }
// Inclusive of the far edges, so an element's own corner counts as inside.
constexpr bool RectContainsClosed(const Rect& r, Vec2 p) {
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.width && p.y <= r.y + r.height;
}

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  // Translation, then rotation (degrees, counter-clockwise) and scale about the origin.
  static Affine2 TRS(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this ∘ o: applies `o` first.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  // False when the map collapses space (a zero scale); nothing can hit such
  // an element, so callers skip it.
  bool Invert(Affine2& out) const {
    float det = Determinant();
    if (std::abs(det) < 1e-12f) return false;
    float id = 1.0f / det;
    out = {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    return true;
  }
  bool IsAxisAligned() const { return std::abs(b) < 1e-6f && std::abs(c) < 1e-6f; }
  // Bounds of a rectangle after mapping.
  Rect MapBounds(const Rect& r) const {
    Vec2 p[4] = {Apply(RectMin(r)), Apply({r.xMax(), r.y}), Apply(RectMax(r)), Apply({r.x, r.yMax()})};
    Vec2 lo = p[0], hi = p[0];
    for (auto& q : p) {
      lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
      hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return RectFromMinMax(lo, hi);
  }
};

}  // namespace engine
