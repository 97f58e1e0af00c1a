#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/enemy_spawn_info.h"
#include "src/battle/world_id.h"
#include "src/campaign/level_map_data.h"
#include "src/economy/content_object.h"
#include "src/economy/resource_id.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/documents/json_record.h"
#include "src/framework/documents/module_data.h"
#include "src/tutorial/cutscene_id.h"

namespace drumfield {

struct WorldConfig {
  WorldId worldId = WorldId::None;
  std::vector<CutsceneId> cutscenes;

  DRUMFIELD_RECORD(WorldConfig, void, worldId, cutscenes)
};

struct WorldMapConfig : ModuleConfig {
  // In the order of the world list screen.
  std::vector<WorldConfig> worlds;

  WorldMapConfig();

  DRUMFIELD_RECORD(WorldMapConfig, ModuleConfig, worlds)
};

// The campaign's progress in the profile. The current-battle fields live
// only from the battle's start in the lobby until its result returns there;
// they are copies, because the map cell they come from is destroyed with the
// lobby scene before the battle reads them, and they are never saved.
struct WorldMapData : ModuleData {
  WorldId currentWorld = WorldId::Grimwald;
  std::set<WorldId> unlockedWorlds{WorldId::Grimwald};
  HashTable<WorldId, std::shared_ptr<LevelMapData>> worlds;
  int totalConquered = 0;

  std::vector<EnemySpawnInfo> currentEnemies;
  // The lessons the battle's last enemy waits for (WorldCellData::lastEnemyStandsUntil).
  std::vector<std::string> currentLessons;
  std::vector<ContentObject<ResourceId>> currentReward;
  // Battlefield pieces by template name.
  std::vector<std::string> currentChunks;
  int currentTotalChunks = 0;
  engine::Int2 currentCellPosition{0, 0};

  // The current world's progress (created on first read).
  std::shared_ptr<LevelMapData> Current() { return GetWorld(currentWorld); }
  std::shared_ptr<LevelMapData> GetWorld(WorldId worldId);

  DRUMFIELD_RECORD(WorldMapData, ModuleData, currentWorld, unlockedWorlds, worlds, totalConquered)
};

class WorldMap : public GameModuleConfigured<WorldMapData, WorldMapConfig> {
 public:
  ModuleTypes GetDependencies() override;
  // Rebuilds the current world's discovery map from the profile.
  engine::Promise<> Initialize() override;

  // A world never read before gets a new empty entry in the profile.
  static std::shared_ptr<LevelMapData> GetWorldData(WorldId worldId);
  static bool IsWorldUnlocked(WorldId worldId);
  // Unlocked and every cell conquered.
  static bool IsWorldDone(WorldId worldId);
  // 0 when locked or when the world's map was never built; else the conquered share.
  static float WorldProgress(WorldId worldId);
  // Every world of the list that follows a done world becomes unlocked.
  // Returns whether any world was added.
  static bool UnlockNextWorlds();
  // Whether the world has a map to play ("Worlds/" + name).
  static bool HasMap(WorldId worldId);
  // Makes an unlocked world with a map the current one and rebuilds its
  // discovery map; false (and nothing changes) otherwise.
  static bool SelectWorld(WorldId worldId);
};

}  // namespace drumfield
