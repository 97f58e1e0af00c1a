#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/templates.h"
#include "src/battle_view/sprite_name_cache.h"
#include "src/battle/unit_config.h"
#include "src/framework/behaviours/common.h"
#include "src/framework/behaviours/single_instance.h"

namespace drumfield {

class Unit;
class UnitData;

// The pool of unit views of a battle scene; animates every busy view once a
// frame with the time the battle controller gives it.
class UnitSystem : public Common, public SingleInstance<UnitSystem> {
 public:
  // The highlight tint.
  static inline const engine::Rgba hightlight{1, 1, 0, 0.55f};
  // Tints ease toward their target at this rate per second.
  static constexpr float kTintEaseRate = 10;
  // Animation frames per second of battle time.
  static constexpr float kFramesPerSecond = 20;
  // Facing angles below this are drawn as straight down.
  static constexpr float kLowestSideAngle = -135;
  static constexpr float kStraightDown = 180;

  // Facing step and mirroring of an angle (degrees from straight up).
  struct Facing {
    int step = 0;
    bool mirrored = false;
    bool operator==(const Facing&) const = default;
  };

  // The view template; the standard unit view unless set otherwise.
  engine::ObjectTemplate unitTemplate;

  void Awake() override;
  void OnDestroy() override;

  // A view from the pool, activated; created from `unitTemplate` when none is free.
  Unit* SpawnUnit();
  // Returns a view to the pool and deactivates it.
  void Kill(Unit* unit);
  // Flashes the views of `uds` in the highlight tint (they ease back).
  void HighLightUnits(const std::vector<UnitData*>& uds);
  void AnimateUnits(float deltaTime);

  const std::vector<Unit*>& Busy() const { return busy_; }
  const std::vector<Unit*>& Free() const { return free_; }

  // The signed angle from straight up to `direction`, positive toward +x;
  // 180 straight down, 0 for no direction.
  static float FacingAngle(engine::Int2 direction);
  static Facing FacingFor(float angle, int angles);
  static int FrameNumber(float time, const AnimationConfig& animation);

 private:
  void Animate(Unit& view, float deltaTime);

  std::vector<Unit*> free_;
  std::vector<Unit*> busy_;
  // The busy views being animated this frame.
  std::vector<Unit*> animating_;
  SpriteNameCache sprites_;
  static constexpr engine::Vec3 vflip{-1, 1, 1};
  static constexpr engine::Vec3 vnoflip{1, 1, 1};
};

}  // namespace drumfield
