#pragma once
#include <array>
#include <set>

#include "engine/core/math.h"
#include "src/battle/map.h"
#include "src/campaign/map_cell_status.h"
#include "src/framework/documents/json_math.h"
#include "src/framework/documents/json_record.h"

namespace drumfield {

// One world's campaign progress on its hexagonal map.
struct LevelMapData {
  // Status of every known cell; absent cells are hidden. Not saved: rebuilt
  // from `conquered` by Restore.
  Map<MapCellStatus> discovery;
  std::set<engine::Int2> conquered;
  // Non-decoration cells of the world's map, recounted whenever it is built.
  int totalCells = 0;
  engine::Int2 lastConquered{0, 0};

  // The six neighbours of a cell in doubled-column coordinates.
  static constexpr std::array<engine::Int2, 6> dirs{
      engine::Int2{-2, 0}, engine::Int2{2, 0}, engine::Int2{-1, 1},
      engine::Int2{1, 1},  engine::Int2{-1, -1}, engine::Int2{1, -1}};

  // Makes a hidden cell attackable; owned and open cells stay as they are.
  void Open(engine::Int2 pos);
  // Records a victory on the cell and opens the neighbours of every owned cell.
  void Conquer(engine::Int2 pos);
  // Rebuilds the discovery map from the conquered cells.
  void Restore();
  int GetConqueredCount() const { return static_cast<int>(conquered.size()); }

  MapCellStatus GetStatus(engine::Int2 pos) { return discovery.GetValue(pos); }

  // Conquered cells off the grid are dropped as the profile is read.
  void JsonCheckLimits(JsonReader& reader);

  DRUMFIELD_RECORD(LevelMapData, void, conquered, totalCells, lastConquered)

 private:
  void OpenAroundOwned();
};

}  // namespace drumfield
