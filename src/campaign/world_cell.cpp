#include "src/campaign/world_cell.h"

#include "src/campaign/level_map_grid.h"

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
}

engine::Int2 WorldCell::GetPosition() const { return LevelMapGrid::WorldToCell(node()->transform.localPosition); }

void WorldCell::FitPosition() { node()->transform.localPosition = LevelMapGrid::CellToWorld(GetPosition()); }

void WorldCell::CollectRenderers() {
  renderers.clear();
  node()->CollectBehavioursInChildren(renderers, true);
}

}  // namespace drumfield
