#pragma once
#include <string>
#include <vector>

#include "src/battle/enemy_spawn_info.h"
#include "src/economy/resource_id.h"
#include "src/framework/core/hash_table.h"

// What the battle controller is handed by, and tells, the game around it:
// the battle to lay out, the player's balances it pays into, and how a fight
// ended. The scene builder fills these from the campaign, the cards and the
// screens; the battle itself knows none of them.

namespace drumfield {

class UnitData;

// The battle to fight: the field, the enemies on it and the player's deck.
struct BattleSetup {
  // Field pieces picked at random, `totalPieces` of them one after another.
  std::vector<std::string> fieldPieces;
  int totalPieces = 0;
  std::vector<EnemySpawnInfo> enemies;
  // The deck's first card leads the battle.
  std::vector<ResourceId> deck;
};

// How a fight ended, as the battle sees it. A fallen leader may be revived
// only while a rewarded advertisement is ready to pay for it.
enum class BattleResult {
  Won,
  Lost,
  LostRevivable,
};

// The player's balances as a battle changes them. Without one (a battle with
// no scene) nothing is paid.
class BattleEconomy {
 public:
  virtual ~BattleEconomy() = default;

  // A battle begins: no battle points yet, the mana balance at `mana`.
  virtual void StartBattle(double mana) = 0;
  // An enemy has been killed and is worth `reward`; where the picked-up
  // amount is shown flying from is the view side's business.
  virtual void PayKill(const UnitData& killed, const HashTable<ResourceId, double>& reward) = 0;
};

}  // namespace drumfield
