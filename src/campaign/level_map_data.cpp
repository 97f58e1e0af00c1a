#include "src/campaign/level_map_data.h"

#include "src/campaign/world_map.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

void LevelMapData::Open(engine::Int2 pos) {
  if (discovery.GetValue(pos) == MapCellStatus::None) discovery[pos] = MapCellStatus::Opened;
}

void LevelMapData::Conquer(engine::Int2 pos) {
  WorldMap::Data().totalConquered += 1;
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
    for (engine::Int2 dir : dirs) {
      const engine::Int2 neighbour = owned + dir;
      if (discovery.GetValue(neighbour) != MapCellStatus::Owned) discovery[neighbour] = MapCellStatus::Opened;
    }
  }
}

DRUMFIELD_RECORD_DEFINE(LevelMapData)

}  // namespace drumfield
