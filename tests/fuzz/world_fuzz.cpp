// Feeds arbitrary bytes to the world file reader, then lays the campaign
// record out from every battle cell it accepted, as a battle start does. A
// world it accepts fits the map: its battle cells lie within the span the
// lobby draws water over.
#include <algorithm>
#include <climits>
#include <vector>

#include "src/framework/documents/input_limits.h"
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
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  for (const WorldCellData& cell : world.cells) {
    if (cell.isDecor) continue;
    WorldData::FillCurrentBattle(map, cell);
    const engine::Int2 pos = cell.GridPosition();
    progress.Conquer(pos);
    minX = std::min(minX, pos.x);
    minY = std::min(minY, pos.y);
    maxX = std::max(maxX, pos.x);
    maxY = std::max(maxY, pos.y);
    if (cell.energyCost < 0 || cell.energyCost > InputLimits::kMaxEnergyCost) __builtin_trap();
    for (const auto& reward : cell.rewards)
      if (!(reward.count >= 0)) __builtin_trap();
  }
  if (minX <= maxX && (int64_t(maxX) - minX > InputLimits::kMaxMapSpan || int64_t(maxY) - minY > InputLimits::kMaxMapSpan))
    __builtin_trap();
  (void)world.BattleCellCount();
  return 0;
}
