/*
 * Each frame Update eases the marker's node toward the front row and its colours toward the shown
 * or hidden look; SetVisibility only flips the flag that Update reads.
 */
#include "src/battle_ui/border_marker.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "src/battle/grid_space.h"
#include "src/battle/location_data.h"
#include "src/battle/battle_core.h"
#include "src/battle_ui/battle_hand_host.h"

namespace drumfield {

void BorderMarker::Awake() {
  RegisterInstance();
  showed = false;
}

void BorderMarker::Start() {
  // The scene sets `active` after the behaviour is added.
  inactive = active;
  // Same hue at zero alpha, so a fade changes only the opacity.
  inactive.a = 0;
}

void BorderMarker::Update() {
  // A 0.02 s frame closes 0.2 of the gap; the clamp stops frames over 0.1 s from overshooting.
  const float k = engine::Clamp01(engine::Time::deltaTime() * kEaseRate);
  if (BattleCore* core = BattleHandHost::CurrentCore()) {
    const engine::Vec3 front = GridSpace::CellToWorld({0, core->Location().battleFront});
    node()->SetWorldPosition(engine::Vec3::Lerp(node()->WorldPosition(), front, k));
  }
  const engine::Rgba target = showed ? active : inactive;
  engine::Rgba line = target;
  if (lineMaterial) {
    lineMaterial->color = engine::Rgba::Lerp(lineMaterial->color, target, k);
    line = lineMaterial->color;
  }
  // Starts from the line's colour, not the fill's own; without a line material that is already the
  // target, so the fill switches at once.
  if (fill) fill->color = engine::Rgba::Lerp(line, target, k);
}

}  // namespace drumfield
