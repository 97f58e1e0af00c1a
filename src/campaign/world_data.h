#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/enemy_spawn_info.h"
#include "src/battle/json_vec3.h"
#include "src/battle/world_id.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/documents/json_record.h"
#include "src/tutorial/cutscene_id.h"

namespace drumfield {

struct WorldMapData;

// One map cell of a world as authored in assets/Worlds/<name>.json.
struct WorldCellData {
  static constexpr int kDefaultTotalChunks = 4;
  static constexpr int kDefaultEnergyCost = 1;

  // Where the cell sits: a grid position, or a scene position snapped to the
  // grid when no grid position is given.
  std::optional<engine::Int2> grid;
  std::optional<engine::Vec3> position;
  bool alwaysOpened = false;
  bool wavy = false;
  // Decoration only: not a battle cell, not counted.
  bool isDecor = false;
  // The cell's picture, a sprite path such as "World/hex_forest".
  std::string sprite;
  int energyCost = kDefaultEnergyCost;
  int totalChunks = kDefaultTotalChunks;
  // Field piece template names the battle picks from.
  std::vector<std::string> chunks;
  CutsceneId cutscene = CutsceneId::None;
  std::vector<EnemySpawnInfo> enemies;
  std::vector<ContentObject<ResourceId>> rewards;
  int commonMight = 0;
  // The hints (by the names they are reported under) the cell's battle
  // gives before it may end: its last enemy keeps its last point of health
  // until each was asked for. Only the tutorial's first battle has them.
  std::vector<std::string> lastEnemyStandsUntil;

  engine::Int2 GridPosition() const;
  bool operator==(const WorldCellData&) const = default;

  DRUMFIELD_RECORD(WorldCellData, void, grid, position, alwaysOpened, wavy, isDecor, sprite, energyCost,
                   totalChunks, chunks, cutscene, enemies, rewards, commonMight, lastEnemyStandsUntil)
};

// Every cell of one world.
struct WorldData {
  WorldId world = WorldId::None;
  std::vector<WorldCellData> cells;

  // The battle (non-decoration) cell at a grid position.
  const WorldCellData* FindBattleCell(engine::Int2 pos) const;
  int BattleCellCount() const;

  // Reads a world file. Never throws: a broken document gives no cells, a
  // member of the wrong shape keeps its default, an enemy or reward line of
  // an unknown kind or a negative count is dropped, values past the limits
  // of input_limits.h are brought within them, and a world whose battle cells
  // lie farther apart than InputLimits::kMaxMapSpan is refused (no cells);
  // each problem is added to `problems`.
  static WorldData Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
  // The built-in world file "Worlds/" + name; absent when there is none.
  // Problems go to the log.
  static std::optional<WorldData> Load(WorldId world);
  static std::string AssetPath(WorldId world) { return "Worlds/" + EnumName(world); }

  // The current-battle fields of the campaign record, from a battle cell.
  static void FillCurrentBattle(WorldMapData& map, const WorldCellData& cell);

  DRUMFIELD_RECORD(WorldData, void, world, cells)
};

}  // namespace drumfield
