#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "src/battle/battle_hooks.h"
#include "src/battle/battle_host.h"
#include "src/battle/battle_services.h"
#include "src/battle/map.h"
#include "src/battle/path_finder.h"
#include "src/battle/target_data.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

class UnitData;

// The state of one battle: every live object on the grid, the index from
// cells to the objects covering them, the units that take decisions and
// their round-robin, the battle front and the enemy counters. It owns every
// object ever placed in the battle, so killed units stay valid for whoever
// still points at them (a projectile in flight, another unit's target).
class LocationData : public BattleLocation {
 public:
  // Rows of the playable field.
  static constexpr int kMinRow = -30;
  static constexpr int kMaxRow = 150;
  // The rectangle the cell index covers once restored.
  static constexpr int kIndexMinX = -20;
  static constexpr int kIndexMinY = -100;
  static constexpr int kIndexMaxX = 20;
  static constexpr int kIndexMaxY = 500;
  // The front stays at least this many rows ahead of the leader.
  static constexpr int kFrontAheadOfLeader = 5;
  // Enemies from this many rows behind the front to kWakeAhead rows ahead of it start to think.
  static constexpr int kWakeBehind = 3;
  static constexpr int kWakeAhead = 9;
  // Seconds of battle time (after the slowdown) the field may stand still,
  // no unit walking or fighting, before the nearest sleeping enemy sets out.
  static constexpr float kEnemyPatience = 8;
  // The health the last enemy attacker keeps while the battle still waits
  // for a lesson, and the longest it keeps it (seconds of the units' time),
  // so a lesson that never comes cannot keep a battle from its end.
  static constexpr double kLastStandHealth = 1;
  static constexpr float kLongestLastStand = 20;
  // Free-cell search around a point: rows 0..4 and columns 0..3 away.
  static constexpr int kNearRows = 5;
  static constexpr int kNearColumns = 4;

  explicit LocationData(BattleHost& host);
  ~LocationData() override;
  LocationData(const LocationData&) = delete;
  LocationData& operator=(const LocationData&) = delete;

  std::vector<UnitData*> units;
  HashTable<int, UnitData*> idIndex;
  BattleHost* world;
  // Where kills are paid; none pays nothing.
  BattleEconomy* economy = nullptr;
  // Kills count in the player's lifetime statistics; simulated battles,
  // which may run on several threads at once, leave the profile alone.
  bool countsStatistics = true;
  int battleFront = 0;
  // Set while the battle waits for a lesson before it may end: the last
  // enemy attacker does not fall meanwhile.
  bool lastEnemyStands = false;
  int enemies = 0;
  int enemiesKilled = 0;
  std::vector<UnitData*> thinkables;
  Map<std::shared_ptr<CellObjects>> references;
  // The searches of this battle's units; the battle lays out its grid.
  PathFinder pathFinder;
  // Every draw of this battle: walking speeds, sound picks, meteors, the
  // path searches' neighbour orders. A new battle state starts from the
  // engine's stream; a battle core seeds it from the battle's own seed.
  engine::RandomStream random;

  int GenerateId() { return ++seq_; }

  // BattleLocation
  const CellObjects* GetObjects(engine::Int2 cell) override;
  const CellObjects* GetObjects(engine::Int2 cell) const;
  engine::Int2 FindFreePositionNearPoint(engine::Int2 pos, ResourceId oid) override;
  BattleUnit* SpawnUnit(engine::Int2 pos, ResourceId oid, int level, int teamID, engine::Int2 direction) override;
  BattleWorld& GetWorld() override { return *world; }
  engine::RandomStream& Random() override { return random; }

  // Places a new object; nothing checks that its cells are free.
  UnitData& Spawn(engine::Int2 pos, ResourceId oid, int level, int teamID, engine::Int2 direction);

  bool IsInBounds(engine::Int2 pos) const;
  // For placing: every mask cell free of obstacles, in bounds and empty.
  bool IsWalkableFor(engine::Int2 pos, ResourceId oid);
  // For a step: the anchor is no obstacle, every mask cell in bounds and empty.
  bool IsWalkableFor(engine::Int2 pos, const UnitData& character);
  TargetData FindFreePositionOnHorizontalLine(const UnitData& forWhom, int y);
  void Kill(UnitData& ud);
  void MoveReferences(UnitData& unitData, engine::Int2 from, engine::Int2 to);
  TargetData GetTargetForMe(const UnitData& me) const;
  bool CanAttack(engine::Int2 pos, const UnitData& ud) const;
  // What a hit that would take `lost` health from `unit` takes: all of it,
  // unless it would fell the last enemy attacker while the battle waits.
  double HealthLost(const UnitData& unit, double lost);
  UnitData* GetClosest(engine::Int2 position, const FilterUnitData& filter) const;
  UnitData* GetLeader() const;
  // What decides a battle: the player's leader alive, enemy attackers left.
  struct Standing {
    bool leaderAlive = false;
    bool enemyAttackers = false;
  };
  Standing GetStanding() const;
  void RecalculateBattleFront();
  void UpdateTime(float time);
  void UpdateThinkables();
  void Restore();

  // Whether any object covers the cell; reads a compact count per cell
  // rather than the cell's set.
  bool IsOccupied(engine::Int2 cell) const;
  // The same counts laid out for readers that look at many cells (the path
  // search): column-major over the compiled index; no counts before it is.
  struct OccupancyView {
    const uint16_t* counts = nullptr;
    int minX = 0, minY = 0, width = 0, height = 0;
  };
  OccupancyView Occupancy() const;

  // The object of an id, or none.
  UnitData* Find(int id) const;

 private:
  bool IsEmpty(engine::Int2 cell) const;
  void AddReferences(UnitData& unit, engine::Int2 at);
  void RemoveReferences(UnitData& unit, engine::Int2 at);
  bool IsThinkable(const UnitData* unit) const;
  // Sleeping critters in these rows start to think, in placement order per cell.
  void WakeRows(int firstRow, int lastRow);
  // The sleeping enemy attacker nearest the front wakes, with those the
  // wake-up would reach if the front stood at its row.
  void WakeNearestSleepingAttacker();
  // A battle never waits for a front that cannot come (no card played, or
  // the last friend fell before the front reached the rest): once nothing
  // has walked or fought for kEnemyPatience, the nearest sleeping enemy sets out.
  void WakeWhenTheFieldStandsStill(float time);

  // Objects covering each cell of the compiled index, kept with the sets.
  std::vector<uint16_t> occupancy_;
  int seq_ = 0;
  UnitData* lastThinkable_ = nullptr;
  float stillFor_ = 0;
  // Seconds the last enemy has been kept standing so far, once it was.
  std::optional<float> standingFor_;
  std::vector<std::unique_ptr<UnitData>> owned_;
  std::vector<UnitData*> updating_;
};

}  // namespace drumfield
