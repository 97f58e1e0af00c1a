#pragma once
#include <functional>

#include "src/battle/battle_services.h"
#include "src/battle/buff_id.h"
#include "src/battle/unit_enums.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

// One act between battle objects: a melee hit, a projectile's hit, a spell's
// damage or a granted buff. Missing keys of both tables read as 0.
struct WorldEvent {
  BattleLocation* location = nullptr;
  // Who acts; none for spell actions.
  BattleUnit* actor = nullptr;
  BattleUnit* target = nullptr;
  // Buffs to grant, with their levels.
  HashTable<BuffId, int> buffLevels;
  // Damage (positive: damage dealt) and Health (non-zero: health added).
  HashTable<StatId, double> stats;
};

// Changes the event it is given in place (or acts on its target).
using WorldEventHandler = std::function<void(WorldEvent&)>;

}  // namespace drumfield
