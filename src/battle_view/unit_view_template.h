#pragma once
#include "engine/core/math.h"
#include "engine/scene/templates.h"

namespace drumfield {

class UnitSystem;

// The layout of a unit view: how its pieces are drawn and ordered.
struct UnitViewLayout {
  // Sorting orders of world drawing: ground marks under every unit, units
  // (and whatever should sort among them by depth, such as decor) above
  // them, health bars over everything on the field.
  static constexpr int kGroundMarkOrder = 1;
  static constexpr int kShadowOrder = 2;
  static constexpr int kUnitOrder = 10;
  static constexpr int kHealthBarOrder = 20;

  // The team ring under the feet: 128 px at 100 px per unit, shown about one cell wide.
  static constexpr float kMarkerScale = 0.75f;
  // The shadow is the unit's own picture squashed down onto the ground,
  // leaning away from the light in the top left.
  static constexpr float kShadowFlatten = -0.3f;
  static constexpr float kShadowLean = 25;
  static inline const engine::Rgba kShadowColor{0, 0, 0, 0.3f};
  // The health bar: size in scene units, and how far above the feet it hangs
  // on screen (a unit frame is 1.6 units tall with the feet near its bottom).
  static constexpr float kBarWidth = 0.8f;
  static constexpr float kBarHeight = 0.125f;
  static constexpr float kBarLift = 1.15f;
  // A hit makes the picture hop.
  static constexpr float kDiggedHop = 0.12f;
  static constexpr float kDiggedSeconds = 0.25f;
};

// The unit view: a `Unit` with its Animator on the top node, and the
// children "Marker" (team ring), "Shadow", "Sprite" (the unit picture, the
// node that is mirrored for left-facing units) and "HealthMeter" with
// "Background" and "Bar" (whose horizontal scale is the fill). The
// renderers of the picture and the shadow treat their colour as an added
// tint (transparent black: no change).
engine::ObjectTemplate MakeUnitViewTemplate();

// Puts the battle's view pool on `battleNode`, drawing with the unit view
// template. Add it before `World`: the controller finds its pool on the same
// node when it wakes, and `World::SpawnUnitView` hands out this pool's views.
UnitSystem* AddUnitSystem(engine::Node* battleNode);

}  // namespace drumfield
