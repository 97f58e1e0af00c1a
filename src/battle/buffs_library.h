#pragma once
#include <memory>

#include "src/battle/buff_config.h"
#include "src/battle/buff_id.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

using BuffTable = HashTable<BuffId, std::shared_ptr<BuffConfig>>;

// The built-in buffs. Built on first use, before the unit catalogue, whose
// shield and rage spells show the same stat formulas.
class BuffsLibrary {
 public:
  static const BuffTable& Buffs();

  // The built-in configuration of one buff, or none.
  static std::shared_ptr<BuffConfig> Find(BuffId id);

  // Handler that ends a Freeze on the event's target when the event does damage.
  static void BreakFreezeOnDamage(WorldEvent& ev);
};

}  // namespace drumfield
