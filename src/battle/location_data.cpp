/*
 * Keeps one battle's units and the index of who covers which cell. Spawn restores a unit,
 * registers it and enters its mask cells; MoveReferences and Kill keep the sets and the per-cell
 * counts in step. UpdateTime steps the units and may wake sleepers, while UpdateThinkables lets
 * one unit decide per call. Waking moves critters into thinkables, the list that round-robin
 * walks. Restore compiles the index, after which occupancy is read from the counts instead of the
 * sets.
 */
#include "src/battle/location_data.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/core/random.h"

#include "src/battle/objects_config_library.h"
#include "src/battle/path_finder.h"
#include "src/battle/unit_data.h"
#include "src/economy/statistics.h"
#include "src/framework/modules/log.h"

namespace drumfield {

using engine::Int2;

namespace {

constexpr int kHalfWidth = BattleHost::kFieldWidth / 2;

// The cast relies on the cell sets holding UnitData objects, which is what AddReferences inserts.
UnitData& AsUnit(BattleUnit* unit) { return *static_cast<UnitData*>(unit); }

// Without a config a unit covers just its anchor cell. The fallback is static because a reference
// to it is returned.
const std::vector<Int2>& MaskOf(const UnitConfig* config) {
  static const std::vector<Int2> kSingleCell{{0, 0}};
  return config ? config->mask : kSingleCell;
}

}  // namespace

// The path finder keeps a pointer to this object's own stream, one reason a battle must not be
// copied.
LocationData::LocationData(BattleHost& host) : world(&host), random(engine::Random::NextBits()) {
  pathFinder.random = &random;
}

// Defined here, where UnitData is a complete type, as destroying the owned unique_ptrs requires.
LocationData::~LocationData() = default;

const CellObjects* LocationData::GetObjects(Int2 cell) { return std::as_const(*this).GetObjects(cell); }

const CellObjects* LocationData::GetObjects(Int2 cell) const {
  // Reads never add cells: an uncompiled index answers only for cells it holds.
  auto& index = const_cast<Map<std::shared_ptr<CellObjects>>&>(references);
  if (!index.IsCompiled() && !index.ContainsPosition(cell)) return nullptr;
  return index.GetValue(cell).get();
}

bool LocationData::IsEmpty(Int2 cell) const { return !IsOccupied(cell); }

bool LocationData::IsInBounds(Int2 pos) const {
  return pos.x >= -kHalfWidth && pos.x <= kHalfWidth && pos.y >= kMinRow && pos.y <= kMaxRow;
}

bool LocationData::IsWalkableFor(Int2 pos, ResourceId oid) {
  for (const Int2 offset : MaskOf(ObjectsConfigLibrary::PeekDefinition(oid))) {
    const Int2 cell = pos + offset;
    if (world->IsObstacle(cell) || !IsInBounds(cell) || !IsEmpty(cell)) return false;
  }
  return true;
}

// The occupancy test does not exempt the character: cells it is still entered in count as taken.
bool LocationData::IsWalkableFor(Int2 pos, const UnitData& character) {
  if (world->IsObstacle(pos)) return false;
  for (const Int2 offset : MaskOf(character.Config.get())) {
    const Int2 cell = pos + offset;
    if (!IsInBounds(cell) || !IsEmpty(cell)) return false;
  }
  return true;
}

// Searches outward, nearer rows first and nearer columns first within a row, trying four mirrored
// cells per step. From (2, 10) with i = 1 and dx = 2 these are (4, 11), (0, 11), (4, 9) and (0,
// 9). If all fail it returns pos itself, so the result is not proof of a free cell.
Int2 LocationData::FindFreePositionNearPoint(Int2 pos, ResourceId oid) {
  for (int i = 0; i < kNearRows; ++i) {
    for (int dx = 0; dx < kNearColumns; ++dx) {
      const Int2 candidates[] = {{pos.x + dx, pos.y + i}, {pos.x - dx, pos.y + i}, {pos.x + dx, pos.y - i},
                                 {pos.x - dx, pos.y - i}};
      for (const Int2 cell : candidates) {
        if (IsWalkableFor(cell, oid)) return cell;
      }
    }
  }
  return pos;
}

// Scans from column 0 up to the right edge, then from -1 to the left edge, so the choice does not
// depend on the unit's column. The result is empty when the unit already stands on row y or the
// row is full.
TargetData LocationData::FindFreePositionOnHorizontalLine(const UnitData& forWhom, int y) {
  if (y == forWhom.position.y) return {};
  auto freeAt = [&](int x) { return IsEmpty({x, y}); };
  for (int x = 0; x <= kHalfWidth; ++x) {
    if (freeAt(x)) return TargetData{true, nullptr, {x, y}, {0, 0}};
  }
  for (int x = -1; x >= -kHalfWidth; --x) {
    if (freeAt(x)) return TargetData{true, nullptr, {x, y}, {0, 0}};
  }
  return {};
}

BattleUnit* LocationData::SpawnUnit(Int2 pos, ResourceId oid, int level, int teamID, Int2 direction) {
  return &Spawn(pos, oid, level, teamID, direction);
}

UnitData& LocationData::Spawn(Int2 pos, ResourceId oid, int level, int teamID, Int2 direction) {
  if (teamID == kEnemyTeam) enemies += 1;
  // Held by unique_ptr so that growing owned_ moves the pointers and not the units; units, idIndex
  // and the cell sets all keep raw addresses.
  owned_.push_back(std::make_unique<UnitData>());
  UnitData& unit = *owned_.back();
  unit.teamID = teamID;
  unit.position = pos;
  unit.direction = direction;
  unit.resourceId = oid;
  unit.level = level;
  // Comes after the fields above are set and before the id and the config's mask are read for the
  // indexes below.
  unit.Restore(*this);
  units.push_back(&unit);
  idIndex.Set(unit.id, &unit);
  AddReferences(unit, unit.position);
  // Player units think from the start; others join thinkables when WakeRows reaches them.
  if (teamID == kPlayerTeam) thinkables.push_back(&unit);
  return unit;
}

namespace {

// The place of a cell in the compiled index, or -1.
long DenseIndex(const Map<std::shared_ptr<CellObjects>>& index, Int2 cell) {
  if (!index.IsCompiled() || !index.InBounds(cell)) return -1;
  // Cells are laid out column by column: one that is 2 columns and 5 rows from the minimum corner
  // has place 2 * height + 5.
  return static_cast<long>(cell.x - index.GetMinX()) * index.GetHeight() + (cell.y - index.GetMinY());
}

}  // namespace

void LocationData::AddReferences(UnitData& unit, Int2 at) {
  for (const Int2 offset : MaskOf(unit.Config.get())) {
    const Int2 cell = at + offset;
    const long dense = DenseIndex(references, cell);
    if (dense < 0) {
      // Before the index is compiled its cells are made as they are read;
      // cells outside the compiled index have no set (the field lies inside it).
      const auto& objects = references.GetValue(cell);
      if (objects) objects->insert(&unit);
      continue;
    }
    // A compiled cell gets its set when something first stands on it.
    auto& objects = references.CompiledCell(cell);
    if (!objects) objects = std::make_shared<CellObjects>();
    // Counts only a real insertion, so adding a unit twice to a cell keeps the count equal to the
    // set's size.
    if (objects->insert(&unit).second) ++occupancy_[static_cast<size_t>(dense)];
  }
}

// Needs the position the unit was entered at, with the same mask, or stale entries stay behind.
// The count drops only when something was erased, which keeps the unsigned value from wrapping
// below zero.
void LocationData::RemoveReferences(UnitData& unit, Int2 at) {
  for (const Int2 offset : MaskOf(unit.Config.get())) {
    const CellObjects* objects = GetObjects(at + offset);
    if (objects && const_cast<CellObjects*>(objects)->erase(&unit)) {
      if (const long dense = DenseIndex(references, at + offset); dense >= 0) --occupancy_[static_cast<size_t>(dense)];
    }
  }
}

bool LocationData::IsOccupied(Int2 cell) const {
  if (const long dense = DenseIndex(references, cell); dense >= 0) return occupancy_[static_cast<size_t>(dense)] > 0;
  const CellObjects* objects = GetObjects(cell);
  return objects && !objects->empty();
}

// The view points into occupancy_ and copies nothing, so it shows later changes and must not
// outlive this battle.
LocationData::OccupancyView LocationData::Occupancy() const {
  if (!references.IsCompiled() || occupancy_.empty()) return {};
  return {occupancy_.data(), references.GetMinX(), references.GetMinY(), references.GetWidth(), references.GetHeight()};
}

// Removal must come first. Where the old and new masks overlap, adding first would insert nothing
// on the shared cells, and the removal would then strip the unit from them.
void LocationData::MoveReferences(UnitData& unitData, Int2 from, Int2 to) {
  RemoveReferences(unitData, from);
  AddReferences(unitData, to);
}

void LocationData::Kill(UnitData& ud) {
  // The player's leader stays in units even when dead, so GetStanding has to ask whether it is
  // alive.
  if (ud.IsPlayerLeader()) return;
  // A unit is removed once: a second blow on the same dead unit (two hits
  // in one frame) must not count the kill or pay its points again.
  auto registered = std::find(units.begin(), units.end(), &ud);
  if (registered == units.end()) return;

  if (countsStatistics)
    Statistics::Register(ud.teamID == kPlayerTeam ? StatisticsType::FriendKill : StatisticsType::EnemyKill, 1);
  units.erase(registered);
  if (ud.teamID == kEnemyTeam) {
    enemiesKilled += 1;
    if (economy) {
      HashTable<ResourceId, double> points;
      // An enemy with maximum attack 12 and defense 5 is worth 60 points.
      points.Set(ResourceId::BattlePoints, ud.GetMaxStat(StatId::Attack) * ud.GetMaxStat(StatId::Defense));
      economy->PayKill(ud, points);
    }
  }
  RemoveReferences(ud, ud.position);
  std::erase(thinkables, &ud);
  // Runs once the unit has left units, so a fallen friend no longer holds the front back.
  RecalculateBattleFront();
}

TargetData LocationData::GetTargetForMe(const UnitData& me) const {
  TargetData best;
  int bestDistance = INT_MAX;
  for (UnitData* other : units) {
    if (other->teamID == me.teamID) continue;
    const int distance = PathFinder::Distance(other->position, me.position);
    // The strict comparison gives a tie to the unit placed earlier. With no opponent left, the
    // returned data stays empty.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = TargetData{true, other, other->position, PathFinder::Direction(me.position, other->position)};
    }
  }
  return best;
}

// Trims a hit on the last living enemy attacker so that kLastStandHealth remains: with 5 health
// left, a hit of 10 takes 4, and the next takes 0. Hits that leave at least that much pass
// unchanged.
double LocationData::HealthLost(const UnitData& unit, double lost) {
  if (!lastEnemyStands || unit.teamID == kPlayerTeam || !unit.HasTag(UnitTag::Attacker)) return lost;
  const double left = unit.GetStat(StatId::Health);
  if (left - lost >= kLastStandHealth) return lost;
  const bool another = std::any_of(units.begin(), units.end(), [&unit](const UnitData* other) {
    return other != &unit && other->teamID != kPlayerTeam && other->HasTag(UnitTag::Attacker) && other->IsAlive();
  });
  if (another) return lost;
  // The first trimmed hit starts the clock that UpdateTime runs; later ones do not restart it.
  if (!standingFor_) standingFor_ = 0;
  return std::max(0.0, left - kLastStandHealth);
}

bool LocationData::CanAttack(Int2 pos, const UnitData& ud) const {
  return PathFinder::Distance(pos, ud.position) <= ud.GetStat(StatId::Range);
}

// An empty filter accepts every unit, ties go to the earlier one, and null means none passed.
UnitData* LocationData::GetClosest(Int2 position, const FilterUnitData& filter) const {
  UnitData* best = nullptr;
  int bestDistance = INT_MAX;
  for (UnitData* unit : units) {
    if (filter && !filter(*unit)) continue;
    const int distance = PathFinder::Distance(position, unit->position);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = unit;
    }
  }
  return best;
}

UnitData* LocationData::GetLeader() const {
  for (UnitData* unit : units) {
    if (unit->teamID == kPlayerTeam && unit->ConfigHasTag(UnitTag::Leader)) return unit;
  }
  return nullptr;
}

bool LocationData::IsThinkable(const UnitData* unit) const {
  return std::find(thinkables.begin(), thinkables.end(), unit) != thinkables.end();
}

LocationData::Standing LocationData::GetStanding() const {
  Standing standing;
  for (const UnitData* unit : units) {
    // Only the leader needs the alive test, since Kill does not remove it; an enemy attacker
    // counts for as long as it is in units.
    if (unit->IsPlayerLeader() && unit->IsAlive()) standing.leaderAlive = true;
    if (unit->teamID != kPlayerTeam && unit->HasTag(UnitTag::Attacker)) standing.enemyAttackers = true;
  }
  return standing;
}

void LocationData::RecalculateBattleFront() {
  auto leader = std::find_if(units.begin(), units.end(), [](UnitData* u) { return u->HasTag(UnitTag::Leader); });
  // Without a leader the front keeps its last value and nobody is woken.
  if (leader == units.end()) return;
  const int leaderRow = (*leader)->position.y;
  int rearmostFriend = INT_MAX;
  for (UnitData* unit : units) {
    if (unit->teamID == kPlayerTeam && !unit->HasTag(UnitTag::Leader)) {
      rearmostFriend = std::min(rearmostFriend, unit->position.y);
    }
  }
  if (rearmostFriend == INT_MAX) rearmostFriend = leaderRow;
  // With the leader on row 10, a rearmost friend on row 12 is 2 rows ahead, under 6, so the front
  // is 15; one on row 18 moves it to 18. With no friends it is 15 as well.
  battleFront = rearmostFriend - leaderRow < kFrontAheadOfLeader + 1 ? leaderRow + kFrontAheadOfLeader
                                                                      : rearmostFriend;

  WakeRows(battleFront - kWakeBehind, battleFront + kWakeAhead);
}

void LocationData::WakeNearestSleepingAttacker() {
  const UnitData* nearest = nullptr;
  int nearestRows = INT_MAX;
  for (const UnitData* unit : units) {
    if (unit->teamID == kPlayerTeam || !unit->HasTag(UnitTag::Attacker) || !unit->HasTag(UnitTag::Critter)) continue;
    if (IsThinkable(unit)) continue;
    // Distance is counted in rows either way, so a sleeper behind the front can be the nearest.
    const int rows = std::abs(unit->position.y - battleFront);
    if (rows < nearestRows) {
      nearestRows = rows;
      nearest = unit;
    }
  }
  // The wake-up reaches it as if the front stood at its row.
  if (nearest) WakeRows(nearest->position.y - kWakeBehind, nearest->position.y + kWakeAhead);
}

void LocationData::WakeRows(int firstRow, int lastRow) {
  std::vector<UnitData*> woken;
  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = -kHalfWidth; x <= kHalfWidth; ++x) {
      // Most cells are empty: the counts answer without reaching their sets.
      if (!IsOccupied({x, y})) continue;
      const CellObjects* objects = GetObjects({x, y});
      // A cell's set has no order of its own; overlapping units wake in placement order.
      woken.clear();
      for (BattleUnit* object : *objects) {
        UnitData& unit = AsUnit(object);
        if (unit.HasTag(UnitTag::Critter) && !IsThinkable(&unit)) woken.push_back(&unit);
      }
      std::sort(woken.begin(), woken.end(), [](UnitData* a, UnitData* b) { return a->id < b->id; });
      // Added cell by cell rather than at the end, so a unit covering several cells already counts
      // as thinkable when met again and is not listed twice.
      thinkables.insert(thinkables.end(), woken.begin(), woken.end());
    }
  }
}

void LocationData::UpdateTime(float time) {
  // A unit's step may kill or spawn others: walk this frame's units as they
  // were, in a buffer kept between frames.
  updating_.assign(units.begin(), units.end());
  // Units spawned during this loop wait for the next frame. Ones killed during it are still
  // stepped, which works because owned_ keeps them alive.
  for (UnitData* unit : updating_) unit->UpdateTime(time);
  WakeWhenTheFieldStandsStill(time);
  if (lastEnemyStands && standingFor_) {
    *standingFor_ += time;
    if (*standingFor_ >= kLongestLastStand) {
      Log::Message("Battle: the last enemy stood long enough; it may fall now");
      lastEnemyStands = false;
    }
  }
}

// Any walking or fighting unit on either side resets the wait. A wake-up resets it too, so the
// next one needs another full kEnemyPatience of stillness.
void LocationData::WakeWhenTheFieldStandsStill(float time) {
  const bool stirring = std::any_of(units.begin(), units.end(), [](const UnitData* u) {
    return u->state == UnitState::Move || u->state == UnitState::Attack;
  });
  if (stirring) {
    stillFor_ = 0;
    return;
  }
  stillFor_ += time;
  if (stillFor_ < kEnemyPatience) return;
  stillFor_ = 0;
  WakeNearestSleepingAttacker();
}

void LocationData::UpdateThinkables() {
  if (thinkables.empty()) {
    Log::Message("NO THINKABLES");
    return;
  }
  size_t next = 0;
  if (lastThinkable_) {
    auto last = std::find(thinkables.begin(), thinkables.end(), lastThinkable_);
    const long index = last == thinkables.end() ? -1 : static_cast<long>(last - thinkables.begin());
    // With three thinkables and the last turn at index 2, (2 + 1) % 3 goes back to 0. If the last
    // unit has left the list, index is -1 and the round also restarts at 0.
    next = static_cast<size_t>(index + 1) % thinkables.size();
  }
  lastThinkable_ = thinkables[next];
  lastThinkable_->UpdateThink();
}

void LocationData::Restore() {
  if (!references.IsCompiled()) {
    // Most of the index never holds anything: its cells get sets as units step on them.
    references.CompileSparseCells(kIndexMinX, kIndexMinY, kIndexMaxX, kIndexMaxY);
    occupancy_.assign(static_cast<size_t>(references.GetWidth()) * static_cast<size_t>(references.GetHeight()), 0);
    for (int column = 0; column < references.GetWidth(); ++column) {
      for (int row = 0; row < references.GetHeight(); ++row) {
        const Int2 cell{column + references.GetMinX(), row + references.GetMinY()};
        const CellObjects* objects = references.GetValue(cell).get();
        // Takes over the sets filled before compiling, so the counts match them from the start;
        // from here AddReferences and RemoveReferences maintain both.
        if (objects) occupancy_[static_cast<size_t>(DenseIndex(references, cell))] = static_cast<uint16_t>(objects->size());
      }
    }
  }
  for (UnitData* unit : units) {
    unit->Restore(*this);
    idIndex.Set(unit->id, unit);
    // The check keeps units that Spawn already listed from getting two turns in each round.
    if (unit->teamID == kPlayerTeam && !IsThinkable(unit)) thinkables.push_back(unit);
  }
}

// Killed units are still found, because Kill leaves idIndex alone and owned_ keeps the object.
UnitData* LocationData::Find(int id) const {
  UnitData* const* found = idIndex.Find(id);
  return found ? *found : nullptr;
}

}  // namespace drumfield
