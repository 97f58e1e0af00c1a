#pragma once
#include <string>

#include "engine/core/math.h"
#include "src/battle/battle_services.h"
#include "src/battle/unit_enums.h"
#include "src/battle/world_event.h"

namespace drumfield {

class UnitView;

// What the battle state and its units need from the battle controller that
// runs them, beyond the effect, sound and timing services spells use: the
// field's obstacles, the view pool, projectiles and sounds at a volume.
class BattleHost : public BattleWorld {
 public:
  // Width of the field in cells: x runs from -kFieldWidth/2 to kFieldWidth/2.
  static constexpr int kFieldWidth = 9;

  // A cell no unit may enter: decor, and everything beside the field.
  virtual bool IsObstacle(engine::Int2 cell) const = 0;
  // A view from the pool for a new unit; null when the battle is not drawn.
  virtual UnitView* SpawnUnitView() = 0;
  // Flies `attack` as a projectile of `type` and delivers it on arrival.
  virtual void SendBullet(const WorldEvent& attack, BulletType type) = 0;
  using BattleWorld::PlaySound;
  // Plays a sound at a volume multiplier.
  virtual void PlaySound(const std::string& name, float volume) = 0;
};

}  // namespace drumfield
