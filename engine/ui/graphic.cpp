/*
 * Helpers shared by canvas graphics: the tint becomes a quad style, and a local rectangle becomes
 * a textured quad in window pixels on the draw list. Default hit testing uses the graphic's local
 * rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return node() ? node()->GetBehaviour<RectTransform>() : nullptr; }

bool Graphic::HitTest(Vec2 local) const {
  RectTransform* rt = rectTransform();
  return rt && RectContainsClosed(rt->rect(), local);
}

QuadStyle Graphic::StyleWith(float alpha) const {
  QuadStyle style;
  style.color = color * stateTint;
  style.color.a *= alpha;
  style.grayscale = grayscale;
  return style;
}

void Graphic::AddLocalQuad(UiDrawContext& c, const TexturePtr& texture, const Rect& local, const Rect& uv,
                           const QuadStyle& style) {
  if (local.width == 0 || local.height == 0 || style.color.a <= 0) return;
  DrawQuad q;
  q.texture = texture;
  const Affine2& m = c.localToScreen;
  // Local space is y up: the picture's top edge is yMax.
  q.corners = {m.Apply({local.x, local.yMax()}), m.Apply({local.xMax(), local.yMax()}),
               m.Apply({local.xMax(), local.y}), m.Apply({local.x, local.y})};
  // The order matches the corners above: top-left, top-right, bottom-right, bottom-left. The
  // texture's top, uv.y, therefore pairs with the local yMax.
  q.uvs = {Vec2{uv.x, uv.y}, Vec2{uv.xMax(), uv.y}, Vec2{uv.xMax(), uv.yMax()}, Vec2{uv.x, uv.yMax()}};
  q.style = style;
  c.list.Add(std::move(q));
}

}  // namespace engine
