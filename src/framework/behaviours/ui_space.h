#pragma once
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {
class RectTransform;
class Node;
}  // namespace engine

namespace drumfield {

// Conversions between UI rectangles, for moving one element onto another.
class UiSpace {
 public:
  // The anchored position in `toPivotSpace`'s parent that puts its pivot on
  // the point `fromAnchoredPos` of `fromPivotSpace`.
  static engine::Vec2 ConvertPosToTargetPivotSpace(engine::Vec2 fromAnchoredPos,
                                                   const engine::RectTransform& fromPivotSpace,
                                                   const engine::RectTransform& toPivotSpace);
  // A rectangle at the node's position plus its anchored position, with the
  // UI rectangle's size.
  static engine::Rect UiRectToScreenSpace(const engine::RectTransform& rect);
};

}  // namespace drumfield
