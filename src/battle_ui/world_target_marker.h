#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/templates.h"
#include "src/economy/resource_id.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"

namespace engine {
class Node;
}

namespace drumfield {

// The drop marker of a card drag: stands at the pointer's ground point, lays
// out one highlight per cell the card would cover and collects the units it
// would affect there.
class WorldTargetMarker : public Common, public SingleInstance<WorldTargetMarker> {
 public:
  engine::ObjectTemplate cellHighlightTemplate;
  // Every highlight made so far; the list only grows, surplus ones are hidden.
  std::vector<engine::Node*> cells;

  void Awake() override;

  // `SetVisiblity`, spelled as the battle's controls have always called it: shows or hides the marker.
  void SetVisiblity(bool visible);
  // Moves and redraws the marker for card `oid` at ground point `pos`; with
  // `useBorder` the marker itself never passes the front row.
  void SetVisiblity(bool visible, engine::Vec3 pos, bool useBorder, ResourceId oid);

  // A highlight sits one unit below and one beyond its cell's point; the
  // template draws its picture back on the cell.
  static constexpr engine::Vec3 kHighlightShift{0, -1, 1};
};

}  // namespace drumfield
