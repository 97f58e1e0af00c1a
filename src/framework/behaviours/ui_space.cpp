#include "src/framework/behaviours/ui_space.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace drumfield {
namespace {

// The pivot's place inside a rectangle measured from its minimum corner.
engine::Vec2 Offset(const engine::RectTransform& r) {
  const engine::Rect& rect = r.rect();
  return {rect.x + rect.width * r.pivot.x, rect.y + rect.height * r.pivot.y};
}

}  // namespace

engine::Vec2 UiSpace::ConvertPosToTargetPivotSpace(engine::Vec2 fromAnchoredPos,
                                                  const engine::RectTransform& fromPivotSpace,
                                                  const engine::RectTransform& toPivotSpace) {
  // Canvas units stand in for screen pixels: the offsets are in UI units, so
  // adding them before scaling keeps the result right on any window size.
  engine::Vec2 canvasPoint = fromPivotSpace.LocalToCanvas().Apply(fromAnchoredPos) + Offset(fromPivotSpace);
  engine::Canvas* canvas = fromPivotSpace.canvas();
  engine::Vec2 screen = canvas ? canvas->CanvasToScreen(canvasPoint) : canvasPoint;
  engine::Vec2 local;
  if (!toPivotSpace.ScreenToLocal(screen, local)) return toPivotSpace.anchoredPosition;
  return toPivotSpace.anchoredPosition + local - Offset(toPivotSpace);
}

engine::Rect UiSpace::UiRectToScreenSpace(const engine::RectTransform& rect) {
  engine::Vec3 position = rect.node() ? rect.node()->WorldPosition() : engine::Vec3{};
  return {position.x + rect.anchoredPosition.x, position.y + rect.anchoredPosition.y, rect.rect().width,
          rect.rect().height};
}

}  // namespace drumfield
