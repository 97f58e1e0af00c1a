// Feeds arbitrary bytes to the world file reader, then lays the campaign
// record out from every battle cell it accepted, as a battle start does.
#include <vector>

#include "src/campaign/world_data.h"
#include "src/campaign/world_map.h"
#include "tests/fuzz/fuzz_support.h"

using namespace drumfield;

extern "C" int LLVMFuzzerInitialize(int*, char***) { return fuzzing::InitializeDocumentHarness(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> problems;
  const WorldData world = WorldData::Parse(fuzzing::AsText(data, size), &problems);
  WorldMapData map;
  LevelMapData& progress = *map.Current();
  for (const WorldCellData& cell : world.cells) {
    if (cell.isDecor) continue;
    WorldData::FillCurrentBattle(map, cell);
    progress.Conquer(cell.GridPosition());
  }
  (void)world.BattleCellCount();
  return 0;
}
