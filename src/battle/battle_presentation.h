#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "src/battle/battle_services.h"
#include "src/battle/unit_enums.h"

namespace drumfield {

class UnitView;
struct WorldEvent;

// What a battle shows and plays while the battle core runs it: unit views,
// projectiles in flight, effects and sounds. The core decides everything and
// tells the presentation afterwards; nothing a presentation does changes the
// battle, so a battle with one (the battle scene) and one without (the
// simulator, a replay) play out alike.
class BattlePresentation {
 public:
  virtual ~BattlePresentation() = default;

  // A view from the pool for a new unit; null when units are not drawn.
  virtual UnitView* SpawnUnitView() = 0;
  // Shows `attack` flying as a projectile of `type`; the core lands the hit.
  virtual void ShowBullet(const WorldEvent& attack, BulletType type) = 0;
  virtual void PlaySound(const std::string& name, float volume) = 0;
  // Draws the effect "Fx\<name>" at a scene point; its drawing, or null.
  virtual std::shared_ptr<BattleEffect> DrawFx(const std::string& name, engine::Vec3 position) = 0;
  // The field piece `name` has been laid from row `row` on.
  virtual void LayFieldPiece(const std::string& name, int row) = 0;
};

}  // namespace drumfield
