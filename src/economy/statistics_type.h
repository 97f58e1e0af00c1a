#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// Lifetime counter names; the numbers are saved in profile.json.
enum class StatisticsType : int32_t {
  None = 0,
  Spawn = 1,
  SpawnUnit = 2,
  SpawnSpell = 3,
  EnemyKill = 4,
  FriendKill = 5,
  Lose = 6,
  Win = 7,
  OpenChest = 8,
  Upgrade = 9,
  Summon = 10,
  UpgradeUnit = 11,
  UpgradeSpell = 12,
  SummonUnit = 13,
  SummonSpell = 14,
  StartBattle = 15,
  CellsConquered = 16,
};

DRUMFIELD_ENUM(StatisticsType, None, Spawn, SpawnUnit, SpawnSpell, EnemyKill, FriendKill, Lose, Win, OpenChest, Upgrade, Summon, UpgradeUnit, UpgradeSpell, SummonUnit, SummonSpell, StartBattle, CellsConquered)

}  // namespace drumfield
