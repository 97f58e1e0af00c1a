/*
 * Turns a world's JSON text into map cells and finds, counts and hands on those cells. Parse takes
 * a cell through three steps in order: a tolerant read of its members, the removal or limiting of
 * bad enemy and reward lines, then the checks on position, cost and piece count. One last pass
 * weighs the battle cells together, since their spread cannot be judged one by one. A bad member
 * or cell does not stop the ones after it: the steps share one problem list, which Load writes to
 * the log.
 */
#include "src/campaign/world_data.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/assets/asset_store.h"
#include "src/campaign/level_map_grid.h"
#include "src/campaign/world_map.h"
#include "src/economy/chests.h"
#include "src/framework/documents/input_limits.h"
#include "src/framework/modules/log.h"
#include "src/framework/documents/json_serializer.h"
#include "src/framework/text/formats.h"

namespace drumfield {
namespace {

// Tells at compile time whether a member is a list, which LenientVisitor reads entry by entry.
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// Reads what it can: a member that does not fit keeps its default, and in a
// list only the entries that do not fit are left out.
struct LenientVisitor {
  JsonReader& reader;
  const Json& from;
  std::vector<std::string>& problems;
  // Put before a member's name in problem texts: "cells[2]." and "energyCost" give
  // "cells[2].energyCost".
  std::string where;

  template <class M>
  void operator()(const char* name, M& member) {
    auto it = from.find(name);
    if (it == from.end()) return;
    if constexpr (IsVector<M>::value) {
      if (it->is_array()) {
        M fresh;
        size_t index = 0;
        for (const Json& item : *it) {
          typename M::value_type value{};
          if (ReadOne(item, value, where + name + "[" + std::to_string(index) + "]")) fresh.push_back(value);
          // Counts the document's entries, not the kept ones: when entry 0 is left out, the next
          // is still reported as [1].
          ++index;
        }
        // The list from the document replaces the default even when no entry fitted, which leaves
        // it empty.
        member = std::move(fresh);
        return;
      }
    }
    // Reads into a copy, so a read that fails halfway leaves the member's default untouched.
    M value = member;
    if (ReadOne(*it, value, where + name)) member = std::move(value);
  }
  template <class M>
  void WriteOnly(const char*, const M&) {}

  template <class T>
  bool ReadOne(const Json& json, T& value, const std::string& path) {
    std::vector<std::string> warnings;
    // A reader per value keeps its warnings and its rejected flag apart from those of the next
    // value.
    JsonReader one(reader.Settings(), &warnings);
    try {
      one.Read(json, value);
    } catch (const JsonError& error) {
      problems.push_back(path + ": " + error.what());
      return false;
    }
    for (const auto& warning : warnings) problems.push_back(path + ": " + warning);
    return !one.TakeRejected();
  }
};

// Only units can stand on the field; anything else would be looked up as a
// unit (and its sprite) at every spawn.
bool IsUnitId(ResourceId id) {
  // Both markers are themselves outside the range of units.
  const int32_t number = ResourceIdNumber(id);
  return number > ResourceIdNumber(ResourceId::UnitsMarker) && number < ResourceIdNumber(ResourceId::DecorsMarker);
}

// Problems are reported before the lines are erased, because afterwards there would be nothing
// left to find.
void DropUnknownLines(WorldCellData& cell, const std::string& where, std::vector<std::string>& problems) {
  auto badEnemy = [](const EnemySpawnInfo& e) { return !IsUnitId(e.unit) || e.count < 0; };
  auto badReward = [](const ContentObject<ResourceId>& r) { return r.entity == ResourceId::None; };
  if (std::any_of(cell.enemies.begin(), cell.enemies.end(), badEnemy))
    problems.push_back(where + "enemies: lines without a known unit or with a negative count dropped");
  for (EnemySpawnInfo& enemy : cell.enemies) {
    if (enemy.count > InputLimits::kMaxEnemiesPerLine || enemy.level < 1 || enemy.level > InputLimits::kMaxUnitLevel) {
      problems.push_back(where + "enemies: a count above " + std::to_string(InputLimits::kMaxEnemiesPerLine) +
                         " or a level outside 1.." + std::to_string(InputLimits::kMaxUnitLevel) + " limited");
      // Limits from above only: a negative count stays negative here, so the erase below still
      // removes its line.
      enemy.count = std::min(enemy.count, InputLimits::kMaxEnemiesPerLine);
      enemy.level = std::clamp(enemy.level, 1, InputLimits::kMaxUnitLevel);
    }
  }
  if (std::any_of(cell.rewards.begin(), cell.rewards.end(), badReward))
    problems.push_back(where + "rewards: lines without a known entity dropped");
  std::erase_if(cell.enemies, badEnemy);
  std::erase_if(cell.rewards, badReward);
  for (ContentObject<ResourceId>& reward : cell.rewards) {
    // Every chest is rolled and shown on its own.
    if (!Chests::IsChest(reward.entity) || reward.count <= InputLimits::kMaxChestsPerReward) continue;
    problems.push_back(where + "rewards: " + Formats::General(reward.count) + " " + ResourceIdName(reward.entity) +
                       " limited to " + std::to_string(InputLimits::kMaxChestsPerReward));
    reward.count = InputLimits::kMaxChestsPerReward;
  }
}

// A scene position whose grid cell would lie off the grid (or past the int
// range, where the conversion itself is undefined).
bool IsPositionOnGrid(const engine::Vec3& position) {
  const double limit = InputLimits::kMaxGridCoordinate;
  const double a = double(position.x) / LevelMapGrid::dx;
  const double b = double(position.y) / LevelMapGrid::dy;
  // NaN and infinity fail first. The comparison is strict, so a position that divides to exactly
  // the limit is refused too.
  return std::isfinite(a) && std::isfinite(b) && std::abs(a) < limit && std::abs(b) < limit;
}

// False when the cell cannot be placed at all; values beyond the game's
// limits are brought back within them.
bool CheckCellLimits(WorldCellData& cell, const std::string& where, std::vector<std::string>& problems) {
  if (cell.grid && !InputLimits::IsOnGrid(cell.grid->x, cell.grid->y)) {
    problems.push_back(where + "grid: off the map, cell dropped");
    return false;
  }
  // The scene position matters only without a grid position, the same precedence GridPosition
  // uses.
  if (!cell.grid && cell.position && !IsPositionOnGrid(*cell.position)) {
    problems.push_back(where + "position: off the map, cell dropped");
    return false;
  }
  // A value out of range goes back to the default, not to the nearest limit: a cost of -5 becomes
  // 1, not 0.
  if (cell.energyCost < 0 || cell.energyCost > InputLimits::kMaxEnergyCost) {
    problems.push_back(where + "energyCost: " + std::to_string(cell.energyCost) + " outside 0.." +
                       std::to_string(InputLimits::kMaxEnergyCost) + ", the default used");
    cell.energyCost = WorldCellData::kDefaultEnergyCost;
  }
  if (cell.totalChunks < 0 || cell.totalChunks > InputLimits::kMaxChunksPerCell) {
    problems.push_back(where + "totalChunks: " + std::to_string(cell.totalChunks) + " outside 0.." +
                       std::to_string(InputLimits::kMaxChunksPerCell) + ", the default used");
    cell.totalChunks = WorldCellData::kDefaultTotalChunks;
  }
  return true;
}

// The map draws water over the whole box around the battle cells, so cells
// far apart would make a map of millions of tiles.
void RefuseSpreadOutWorld(WorldData& data, std::vector<std::string>& problems) {
  // The bounds start inside out, so a world without battle cells ends with minX above maxX and is
  // let through. They are 64-bit so that subtracting two int coordinates cannot overflow.
  int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
  for (const WorldCellData& cell : data.cells) {
    if (cell.isDecor) continue;
    const engine::Int2 pos = cell.GridPosition();
    minX = std::min<int64_t>(minX, pos.x);
    minY = std::min<int64_t>(minY, pos.y);
    maxX = std::max<int64_t>(maxX, pos.x);
    maxY = std::max<int64_t>(maxY, pos.y);
  }
  // The span is a difference, not a count of cells: battle cells at x = -3 and x = 4 span 7.
  // Exceeding the limit on one axis is enough to refuse the world.
  if (minX > maxX || (maxX - minX <= InputLimits::kMaxMapSpan && maxY - minY <= InputLimits::kMaxMapSpan)) return;
  problems.push_back("cells: the battle cells span " + std::to_string(maxX - minX) + " by " +
                     std::to_string(maxY - minY) + " grid steps, more than the " +
                     std::to_string(InputLimits::kMaxMapSpan) + " a map may have; the world is refused");
  // The world id stays, so a refused world looks to callers like one with no cells.
  data.cells.clear();
}

}  // namespace

// A grid position wins over a scene position, and a cell with neither sits at the origin. The
// range is tested again here because a cell need not have come through Parse, and converting a
// huge coordinate to int is undefined.
engine::Int2 WorldCellData::GridPosition() const {
  if (grid) return *grid;
  if (position && IsPositionOnGrid(*position)) return LevelMapGrid::WorldToCell(*position);
  return {0, 0};
}

// When two battle cells share a position, the first in the list wins. The pointer leads into
// cells, so it lasts only until that list changes; null means no battle cell is there.
const WorldCellData* WorldData::FindBattleCell(engine::Int2 pos) const {
  for (const auto& cell : cells) {
    if (!cell.isDecor && cell.GridPosition() == pos) return &cell;
  }
  return nullptr;
}

int WorldData::BattleCellCount() const {
  return int(std::count_if(cells.begin(), cells.end(), [](const WorldCellData& c) { return !c.isDecor; }));
}

WorldData WorldData::Parse(std::string_view text, std::vector<std::string>* problemsOut) {
  std::vector<std::string> ignored;
  std::vector<std::string>& problems = problemsOut ? *problemsOut : ignored;
  WorldData data;
  Json root;
  try {
    root = ParseJson(text);
  } catch (const std::exception& error) {
    problems.push_back(std::string("not a JSON document: ") + error.what());
    return data;
  }
  if (!root.is_object()) {
    problems.push_back(std::string("expected an object, found ") + root.type_name());
    return data;
  }
  const JsonSettings settings = ComposeSerializerSettings();
  JsonReader reader(settings, nullptr);
  LenientVisitor top{reader, root, problems, ""};
  // Read before the cells, so a document without a usable list still returns its world id.
  top("world", data.world);
  auto cells = root.find("cells");
  if (cells == root.end()) {
    problems.push_back("no cells");
    return data;
  }
  if (!cells->is_array()) {
    problems.push_back(std::string("cells: expected a list, found ") + cells->type_name());
    return data;
  }
  size_t index = 0;
  for (const Json& item : *cells) {
    const std::string where = "cells[" + std::to_string(index++) + "].";
    if (!item.is_object()) {
      // Cuts the trailing dot, which is meant for a member name: "cells[3]." becomes "cells[3]".
      problems.push_back(where.substr(0, where.size() - 1) + ": expected an object, found " + item.type_name());
      continue;
    }
    WorldCellData cell;
    LenientVisitor visitor{reader, item, problems, where};
    WorldCellData::JsonVisit(cell, visitor);
    DropUnknownLines(cell, where, problems);
    if (!CheckCellLimits(cell, where, problems)) continue;
    // Tested after the other checks, so dropped cells do not use up the limit.
    if (data.cells.size() >= InputLimits::kMaxListLength) {
      problems.push_back("cells: more than " + std::to_string(InputLimits::kMaxListLength) + ", the rest dropped");
      break;
    }
    data.cells.push_back(std::move(cell));
  }
  // Has to come last: it needs the full set of kept cells, whose positions are by now known to be
  // on the grid.
  RefuseSpreadOutWorld(data, problems);
  return data;
}

// Absent means there was no text to load; a broken document still gives a WorldData, perhaps with
// no cells.
std::optional<WorldData> WorldData::Load(WorldId world) {
  auto text = engine::AssetStore::LoadText(AssetPath(world));
  if (!text) return std::nullopt;
  std::vector<std::string> problems;
  WorldData data = Parse(*text, &problems);
  for (const auto& problem : problems) Log::Problem(AssetPath(world) + ": " + problem);
  // An id in the file is kept even when it differs from the requested one.
  if (data.world == WorldId::None) data.world = world;
  return data;
}

void WorldData::FillCurrentBattle(WorldMapData& map, const WorldCellData& cell) {
  map.currentEnemies = cell.enemies;
  map.currentLessons = cell.lastEnemyStandsUntil;
  map.currentReward = cell.rewards;
  map.currentChunks = cell.chunks;
  // Clamped again because the cell may not have passed CheckCellLimits, for instance one built in
  // code.
  map.currentTotalChunks = std::clamp(cell.totalChunks, 0, InputLimits::kMaxChunksPerCell);
  map.currentCellPosition = cell.GridPosition();
}

DRUMFIELD_RECORD_DEFINE(WorldCellData)
DRUMFIELD_RECORD_DEFINE(WorldData)

}  // namespace drumfield
