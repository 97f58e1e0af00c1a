/*
 * Keeps one map cell in step with its data and its status on the level map. Apply copies the
 * cell's data in; Actualize works out the status, adds or removes the marker of an attackable
 * cell, and passes the status on to ActualizeStatus, which paints the renderers gathered in Awake.
 */
#include "src/campaign/world_cell.h"

#include "engine/scene/templates.h"
#include "src/campaign/cell_force.h"
#include "src/campaign/level_map.h"
#include "src/campaign/level_map_grid.h"
#include "src/campaign/world_cell_canvas.h"
#include "src/framework/modules/asset_db.h"

namespace drumfield {

void WorldCell::Awake() {
  if (!root) root = node();
  CollectRenderers();
}

void WorldCell::Apply(const WorldCellData& data) {
  alwaysOpened = data.alwaysOpened;
  wavy = data.wavy;
  isDecor = data.isDecor;
  totalChunks = data.totalChunks;
  chunks = data.chunks;
  energyCost = data.energyCost;
  cutscene = data.cutscene;
  enemies = data.enemies;
  rewards = data.rewards;
  commonMight = data.commonMight;
  lastEnemyStandsUntil = data.lastEnemyStandsUntil;
  // Comes last because it is computed from the enemies and the chunk total just copied.
  TOTAL_FORCE = CellForce::Of(enemies, totalChunks);
}

engine::Int2 WorldCell::GetPosition() const { return LevelMapGrid::WorldToCell(node()->transform.localPosition); }

void WorldCell::FitPosition() { node()->transform.localPosition = LevelMapGrid::CellToWorld(GetPosition()); }

void WorldCell::CollectRenderers() {
  renderers.clear();
  // Holds what is under the node at this moment: a marker added later by Actualize is left out, so
  // status colours do not repaint it.
  node()->CollectBehavioursInChildren(renderers, true);
}

void WorldCell::Actualize() {
  LevelMap* map = LevelMap::Instance();
  const engine::Int2 pos = GetPosition();
  MapCellStatus status = map ? map->GetCellStatus(pos) : MapCellStatus::None;
  // Wavy overrides whatever the map has stored, while alwaysOpened lifts only None, so a conquered
  // cell stays Owned.
  if (wavy) {
    status = MapCellStatus::Wavy;
  } else if (status == MapCellStatus::None && alwaysOpened) {
    status = MapCellStatus::Opened;
  }
  // Testing the pointer keeps repeated calls from adding a second marker.
  if (status == MapCellStatus::Opened && !canvas) {
    if (auto marker = AssetDB::LoadObjectTemplate(WorldCellCanvas::kTemplate)) {
      canvas = engine::Templates::Instantiate(marker, node());
      canvas->SetName(MarkerName(pos));
      canvas->transform.localPosition = WorldCellCanvas::kLocalPosition;
      if (auto* behaviour = canvas->GetBehaviour<WorldCellCanvas>()) behaviour->Populate(engine::Weak<WorldCell>(this));
    }
  } else if (status != MapCellStatus::Opened && canvas) {
    engine::Node::Destroy(canvas);
    // Cleared so that a cell opened again gets a new marker.
    canvas = nullptr;
  }
  ActualizeStatus(status);
}

void WorldCell::ActualizeStatus(MapCellStatus status) {
  LevelMap* map = LevelMap::Instance();
  const LevelMap::StatusLook look = LevelMap::LookOf(status);
  engine::MaterialPtr material;
  if (map) {
    switch (look.material) {
      case LevelMap::LookMaterial::Grey: material = map->greyMaterial; break;
      case LevelMap::LookMaterial::Color: material = map->colorMaterial; break;
      case LevelMap::LookMaterial::Wavy: material = map->wavyMeterial; break;
    }
  }
  for (auto* renderer : renderers) {
    renderer->material = material;
    renderer->color = look.color;
  }
}

std::string WorldCell::MarkerName(engine::Int2 pos) {
  return "cell." + std::to_string(pos.x) + "," + std::to_string(pos.y);
}

}  // namespace drumfield
