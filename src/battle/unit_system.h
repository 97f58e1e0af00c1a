#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/templates.h"
#include "src/framework/common.h"

namespace drumfield {

class Unit;
class UnitData;

// The pool of unit views of a battle scene; animates every busy view once a
// frame with the time the battle controller gives it.
class UnitSystem : public Common {
 public:
  static inline const engine::Rgba hightlight{1, 1, 0, 0.55f};

  static UnitSystem* Instance;

  engine::ObjectTemplate unitTemplate;

  ~UnitSystem() override;
  void Awake() override;

  // A view from the pool, activated; created from `unitTemplate` when none is free.
  Unit* SpawnUnit();
  // Returns a view to the pool and deactivates it.
  void Kill(Unit* unit);
  // Flashes the views of `uds` in the highlight tint (they ease back).
  void HighLightUnits(const std::vector<UnitData*>& uds);
  void AnimateUnits(float deltaTime);

  const std::vector<Unit*>& Busy() const { return busy_; }
  const std::vector<Unit*>& Free() const { return free_; }

 private:
  std::vector<Unit*> free_;
  std::vector<Unit*> busy_;
};

}  // namespace drumfield
