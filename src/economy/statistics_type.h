#pragma once
#include <cstdint>

#include "src/framework/core/enum_names.h"

namespace drumfield {

// Lifetime counter names; the numbers are saved in profile.json.
DRUMFIELD_ENUM_CLASS(StatisticsType, int32_t,
    None, Spawn, SpawnUnit, SpawnSpell, EnemyKill, FriendKill, Lose, Win, OpenChest, Upgrade,
    Summon, UpgradeUnit, UpgradeSpell, SummonUnit, SummonSpell, StartBattle, CellsConquered)

}  // namespace drumfield
