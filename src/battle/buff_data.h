#pragma once
#include <memory>

#include "src/battle/battle_services.h"
#include "src/battle/buff_config.h"
#include "src/battle/buff_id.h"
#include "src/battle/unit_enums.h"
#include "src/framework/core/hash_table.h"

namespace drumfield {

// One buff held by one unit.
class BuffData {
 public:
  BuffId id = BuffId::None;
  // The holder; set when the unit takes the buff.
  BattleUnit* parent = nullptr;
  // The buff's stats at its level, computed once when it is made.
  HashTable<StatId, double> stats;

  BuffData() = default;
  BuffData(BuffId buffId, HashTable<StatId, double> buffStats) : id(buffId), stats(std::move(buffStats)) {}

  // A buff of `buffId` at `level`: the configured stats evaluated without rounding.
  static std::shared_ptr<BuffData> Create(BuffId buffId, int level);

  // The configuration of this buff in the definitions in use; none for an
  // id they do not know.
  std::shared_ptr<const BuffConfig> Config() const;

  // Adds simulated time; once the duration is strictly exceeded the buff
  // removes itself from its holder. The holder may drop its last reference
  // to this buff inside, so callers iterate over a copy of their buff table.
  void UpdateTime(float deltaTime);

  float GetTime() const { return time_; }

 private:
  // Seconds of simulated time the buff has been held.
  float time_ = 0;
};

}  // namespace drumfield
