#pragma once
#include "src/battle/units_config.h"
#include "src/cards/units_data.h"
#include "src/economy/resource_id.h"
#include "src/framework/modules/game_module_configured.h"
#include "src/framework/core/hash_table.h"
#include "src/framework/modules/message_key.h"
#include "src/framework/documents/module_data.h"

namespace drumfield {

// The player's card collection: ownership, levels, decks and upgrades.
class Units : public GameModuleConfigured<UnitsData, UnitsConfig> {
 public:
  // Data: the ResourceId that became owned.
  static inline const MessageKey MSG_UNLOCKED = MessageKey::Token();

  ModuleTypes GetDependencies() override;
  // Starts routing rewarded units and spells into the collection.
  engine::Promise<> Initialize() override;
  void Reset() override;

  static bool IsUnit(ResourceId res);
  static bool IsSpell(ResourceId res);
  static bool IsUnitOrSpell(ResourceId res);
  static bool IsEquiped(ResourceId unit);
  // The step from `level` to `level` + 1: gold and cards of the unit itself.
  static HashTable<ResourceId, double> GetUpgradePrice(ResourceId unit, int level);
  static bool CanBeUpgraded(ResourceId unit);
  // Owned at level 1, or kept at its level; announces MSG_UNLOCKED every time.
  static void Unlock(ResourceId res);
};

}  // namespace drumfield
