#pragma once
#include <vector>

#include "engine/core/math.h"
#include "src/battle/battle_services.h"
#include "src/economy/resource_id.h"

namespace drumfield {

// What each spell of the catalogue does when it is dropped on a cell. The
// numbers a spell scales with come from its definition in use.
class SpellActions {
 public:
  static bool MeteorFall(BattleLocation& location, ResourceId oid, int level, engine::Int2 pos);
  static bool LionShield(BattleLocation& location, ResourceId oid, int level, engine::Int2 pos);
  static bool IcePeaks(BattleLocation& location, ResourceId oid, int level, engine::Int2 pos);
  static bool Rage(BattleLocation& location, ResourceId oid, int level, engine::Int2 pos);

  // A meteor fall with the funnels already chosen (offsets from `pos`, one
  // meteor each, 0.2 seconds apart). MeteorFall picks them at random.
  static bool CastMeteorFall(BattleLocation& location, ResourceId oid, int level, engine::Int2 pos,
                             const std::vector<engine::Int2>& funnels);

  static constexpr int kMeteorCount = 3;
  static constexpr float kMeteorInterval = 0.2f;
  static constexpr float kMeteorHeight = 10;
  static constexpr float kMeteorFallSeconds = 0.3f;
  static constexpr float kMeteorShrinkSeconds = 0.2f;
  // Each meteor deals half the spell's damage, to the landing cell and by splash.
  static constexpr double kMeteorShare = 0.5;
};

}  // namespace drumfield
