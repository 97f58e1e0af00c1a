#pragma once
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

namespace engine {

// A sprite (or a solid colour when there is none) in a UI rectangle.
//  - Simple: the sprite stretched over the rectangle (or fitted, keeping its
//    proportions, with `preserveAspect`).
//  - Sliced: nine-slice with the sprite's borders; the corners keep their size.
//  - Filled: only `fillAmount` (0..1) of it shows, growing from `fillOrigin`
//    horizontally, vertically or around the centre (Radial360).
class Image : public Graphic, public LayoutSource {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
  // Radial360 0 bottom, 1 right, 2 top, 3 left.
  static constexpr int kOriginLeft = 0, kOriginRight = 1;
  static constexpr int kOriginBottom = 0, kOriginTop = 1;
  static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

  SpritePtr sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;

  // The sprite's size in canvas units (one texture pixel per unit at the
  // default pixels per unit); zero without a sprite.
  Vec2 NativeSize() const;
  void SetNativeSize();

  void Draw(UiDrawContext& context) override;
  LayoutSizes GetLayoutSizes(int axis, float crossSize) override;

  // The filled part as triangles in the unit square (0..1, y up), for tests
  // and the draw code; each triangle is three points.
  static std::vector<Vec2> RadialFillTriangles(float amount, int origin, bool clockwise);

 private:
  void DrawFilled(UiDrawContext& context, const Rect& local, const Rect& uv, const QuadStyle& style);
};

}  // namespace engine
