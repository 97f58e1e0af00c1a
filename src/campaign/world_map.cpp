#include "src/campaign/world_map.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "src/campaign/world_data.h"
#include "src/framework/documents/local_profile.h"
#include "src/framework/documents/json_serializer.h"

namespace drumfield {

WorldMapConfig::WorldMapConfig() {
  for (WorldId id : {WorldId::Grimwald, WorldId::IceWorld, WorldId::Deserts, WorldId::HellWorld, WorldId::Den,
                     WorldId::Bastion, WorldId::Tower, WorldId::Grave, WorldId::Shell}) {
    WorldConfig world;
    world.worldId = id;
    if (id == WorldId::Grimwald) world.cutscenes = {CutsceneId::Intro};
    worlds.push_back(world);
  }
}

std::shared_ptr<LevelMapData> WorldMapData::GetWorld(WorldId worldId) {
  std::shared_ptr<LevelMapData>& world = worlds[worldId];
  if (!world) world = std::make_shared<LevelMapData>();  // a null entry in the file
  return world;
}

ModuleTypes WorldMap::GetDependencies() { return ModuleTypesOf<LocalProfile>(); }

engine::Promise<> WorldMap::Initialize() {
  Data().Current()->Restore();
  return engine::Promise<>::Resolved();
}

std::shared_ptr<LevelMapData> WorldMap::GetWorldData(WorldId worldId) { return Data().GetWorld(worldId); }

bool WorldMap::IsWorldUnlocked(WorldId worldId) { return Data().unlockedWorlds.contains(worldId); }

bool WorldMap::IsWorldDone(WorldId worldId) {
  if (!IsWorldUnlocked(worldId)) return false;
  auto world = GetWorldData(worldId);
  // A map never built counts no cells; it is not done for that.
  return world->totalCells > 0 && world->GetConqueredCount() >= world->totalCells;
}

float WorldMap::WorldProgress(WorldId worldId) {
  if (!IsWorldUnlocked(worldId)) return 0;
  auto world = GetWorldData(worldId);
  // A map that was never built has no cells to divide by.
  if (world->totalCells == 0) return 0;
  return static_cast<float>(world->GetConqueredCount()) / static_cast<float>(world->totalCells);
}

bool WorldMap::UnlockNextWorlds() {
  // Before a configuration document is loaded (the balance simulator's
  // players) the built-in world list decides.
  static const WorldMapConfig builtIn;
  auto config = Config();
  const std::vector<WorldConfig>& worlds = config ? config->worlds : builtIn.worlds;
  bool added = false;
  for (size_t i = 0; i + 1 < worlds.size(); ++i) {
    if (IsWorldDone(worlds[i].worldId)) added |= Data().unlockedWorlds.insert(worlds[i + 1].worldId).second;
  }
  return added;
}

bool WorldMap::HasMap(WorldId worldId) {
  if (worldId == WorldId::None) return false;
  const std::vector<std::string> files = engine::AssetStore::List("Worlds");
  return std::find(files.begin(), files.end(), WorldData::AssetPath(worldId)) != files.end();
}

bool WorldMap::SelectWorld(WorldId worldId) {
  if (!IsWorldUnlocked(worldId) || !HasMap(worldId)) return false;
  WorldMapData& data = Data();
  if (data.currentWorld != worldId) {
    data.currentWorld = worldId;
    // The camera starts at the new world's first cell, not where the last
    // battle of the old one was fought.
    data.currentCellPosition = {0, 0};
  }
  data.Current()->Restore();
  return true;
}

DRUMFIELD_RECORD_DEFINE(WorldConfig)
DRUMFIELD_RECORD_DEFINE(WorldMapConfig)
DRUMFIELD_RECORD_DEFINE(WorldMapData)

}  // namespace drumfield
