/*
 * Lays a card's footprint over the grid and hands the units it would affect to the drag popover.
 * The short SetVisiblity calls the long one at the marker's present place, with no border and no
 * card. When the marker is hidden or no battle core exists, the popover gets an empty model
 * instead.
 */
#include "src/battle_ui/world_target_marker.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "src/battle/battle_core.h"
#include "src/battle/grid_space.h"
#include "src/battle/location_data.h"
#include "src/battle/unit_data.h"
#include "src/battle/units_config.h"
#include "src/battle_ui/battle_hand_host.h"
#include "src/battle_ui/drag_popover.h"

namespace drumfield {

void WorldTargetMarker::Awake() {
  RegisterInstance();
  node()->SetActive(false);
}

void WorldTargetMarker::SetVisiblity(bool visible) { SetVisiblity(visible, node()->WorldPosition(), false, ResourceId::None); }

void WorldTargetMarker::SetVisiblity(bool visible, engine::Vec3 pos, bool useBorder, ResourceId oid) {
  BattleCore* core = BattleHandHost::CurrentCore();
  float z = pos.z;
  // The battle says how far the card may go; the marker shows no further.
  if (useBorder && core) z = std::min(pos.z, float(core->LastRowFor(oid)));
  // Only the marker is held back: with a last row of 5, a pos.z of 7.2 puts it at 5, while the
  // cells below still come from 7.2.
  node()->SetWorldPosition({pos.x, pos.y, z});

  if (visible && core) {
    std::shared_ptr<UnitConfig> definition = UnitsConfigInUse().Get(oid);
    // The highlights and the target search follow the pointer's own cell.
    const engine::Int2 at = GridSpace::WorldToCell(pos);
    UnitTargets targets;
    const auto& mask = definition->mask;
    for (size_t i = 0; i < mask.size(); ++i) {
      const engine::Int2 o = mask[i];
      if (i >= cells.size()) cells.push_back(engine::Templates::Instantiate(cellHighlightTemplate, node()));
      engine::Node* cell = cells[i];
      cell->SetActive(true);
      // Set in world space after the marker has moved, so its held-back z does not shift these
      // child nodes.
      cell->SetWorldPosition(GridSpace::CellToWorld(at + o) + kHighlightShift);
      // Every mask cell adds to the same list: pointer cell (3, 4) with offset (1, 0) asks about
      // (4, 4).
      if (definition->canBeApplied) definition->canBeApplied(core->Location(), oid, {at.x + o.x, at.y + o.y}, targets);
    }
    for (size_t i = mask.size(); i < cells.size(); ++i) cells[i]->SetActive(false);

    DragPopoverModel model;
    // Battle units that are not UnitData are left out of the popover.
    for (BattleUnit* unit : targets) {
      if (auto* ud = dynamic_cast<UnitData*>(unit)) model.targets.push_back(ud);
    }
    if (DragPopover::Instance()) DragPopover::Instance()->Populate(std::any(model));
  } else if (DragPopover::Instance()) {
    DragPopover::Instance()->Populate(std::any(DragPopoverModel{}));
  }
  node()->SetActive(visible);
}

}  // namespace drumfield
