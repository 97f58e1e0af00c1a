/*
 * Sets the battle's balances at its start and pays kill rewards through the shared player
 * resources.
 */
#include "src/battle_ui/player_battle_economy.h"

#include "src/battle/unit_data.h"
#include "src/battle/unit_view.h"
#include "src/economy/pick_resource.h"
#include "src/economy/player_resources.h"

namespace drumfield {

void PlayerBattleEconomy::StartBattle(double mana) {
  // A reference: the assignments below overwrite what an earlier battle left rather than add to
  // it.
  PlayerResourcesData& balances = PlayerResources::Data();
  balances[ResourceId::BattlePoints] = 0;
  balances[ResourceId::Mana] = mana;
}

void PlayerBattleEconomy::PayKill(const UnitData& killed, const HashTable<ResourceId, double>& reward) {
  const engine::Vec3 from = killed.avatar ? killed.avatar->GetPosition() : world_.CellToWorld(killed.position);
  PlayerResources::PickResources(reward, from, PickResourceType::World);
}

}  // namespace drumfield
