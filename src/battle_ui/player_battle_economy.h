#pragma once
#include "src/battle/battle_hooks.h"

namespace drumfield {

class BattleWorld;

// The battle's payments into the player's balances. A kill's points fly to
// the resource bar from where the enemy's view stood, or from its cell when
// it had none.
class PlayerBattleEconomy : public BattleEconomy {
 public:
  // `world` places cells in the scene; it outlives this.
  explicit PlayerBattleEconomy(const BattleWorld& world) : world_(world) {}

  void StartBattle(double mana) override;
  void PayKill(const UnitData& killed, const HashTable<ResourceId, double>& reward) override;

 private:
  const BattleWorld& world_;
};

}  // namespace drumfield
