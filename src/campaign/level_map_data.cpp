/*
 * Tracks which cells of a world are owned or open. The conquered set is the source and the
 * discovery map is derived from it: both a new conquest and a restore mark owned cells first, then
 * open their neighbours. The limit check on reading edits only the saved fields, so Restore must
 * come after it.
 */
#include "src/campaign/level_map_data.h"

#include <limits>
#include <string>

#include "src/campaign/world_map.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/modules/log.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

void LevelMapData::Open(engine::Int2 pos) {
  if (discovery.GetValue(pos) == MapCellStatus::None) discovery[pos] = MapCellStatus::Opened;
}

void LevelMapData::Conquer(engine::Int2 pos) {
  // Refused before anything changes, so the total, the set and the discovery map stay in step.
  if (!InputLimits::IsOnGrid(pos.x, pos.y)) {
    Log::Problem("A cell off the map can't be conquered: " + std::to_string(pos.x) + ", " + std::to_string(pos.y));
    return;
  }
  int& total = WorldMap::Data().totalConquered;
  // Stops at the largest int, as signed overflow is undefined.
  if (total < std::numeric_limits<int>::max()) total += 1;
  conquered.insert(pos);
  discovery[pos] = MapCellStatus::Owned;
  OpenAroundOwned();
}

void LevelMapData::Restore() {
  for (engine::Int2 pos : conquered) discovery[pos] = MapCellStatus::Owned;
  OpenAroundOwned();
}

void LevelMapData::OpenAroundOwned() {
  // Neighbours open whether or not the map has a cell there; such positions
  // are simply never drawn.
  for (engine::Int2 owned : discovery.GetAll(MapCellStatus::Owned)) {
    if (!InputLimits::IsOnGrid(owned.x, owned.y)) continue;  // its neighbours are off the int range
    for (engine::Int2 dir : dirs) {
      const engine::Int2 neighbour = owned + dir;
      // Owning (0, 0) opens (2, 0), (1, 1) and the other four; an owned neighbour keeps its
      // status, while a Wavy one becomes Opened.
      if (discovery.GetValue(neighbour) != MapCellStatus::Owned) discovery[neighbour] = MapCellStatus::Opened;
    }
  }
}

void LevelMapData::JsonCheckLimits(JsonReader& reader) {
  auto offGrid = [](engine::Int2 pos) { return !InputLimits::IsOnGrid(pos.x, pos.y); };
  if (std::erase_if(conquered, offGrid) > 0) reader.Warn("conquered: cells off the map dropped");
  if (offGrid(lastConquered)) {
    reader.Warn("lastConquered: a cell off the map ignored");
    // The origin is also the field's default.
    lastConquered = {0, 0};
  }
  if (totalCells < 0) {
    reader.Warn("totalCells: " + std::to_string(totalCells) + " ignored");
    totalCells = 0;
  }
}

DRUMFIELD_RECORD_DEFINE(LevelMapData)

}  // namespace drumfield
