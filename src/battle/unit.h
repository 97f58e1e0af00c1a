/*
 * Declares a battle object's view, driven through the UnitView interface, which keeps its colour,
 * state and remaining work in public fields.
 */
#pragma once
#include <string>

#include "engine/core/math.h"
#include "src/battle/unit_view.h"
#include "src/framework/common.h"

namespace drumfield {

class UnitData;

// The pooled view of one battle object: sprite and shadow, tint easing,
// health bar, buff effects, death animation.
class Unit : public Common, public UnitView {
 public:
  static inline const engine::Rgba flashColor{1, 1, 1, 1};

  engine::Rgba currentColor{0, 0, 0, 0};
  engine::Rgba targetColor{0, 0, 0, 0};
  UnitState STATE = UnitState::Idle;
  float WORKLEFT = 0;
  float ANGLE = 0;

  UnitData* Data() const { return data_; }
  // Swaps the data alone; unlike Bind, it leaves the node's name as it was.
  void SetData(UnitData* data) { data_ = data; }

  // UnitView
  void Bind(UnitData* unit, const std::string& name) override;
  void Actualize() override;
  // Leaves targetColor untouched, so the colour to ease back to is not lost.
  void Flash() override { currentColor = flashColor; }
  void HealthChanged(double amount) override;
  void Die() override;
  bool HasAnimator() const override { return false; }
  void SetTrigger(const std::string&) override {}
  void SetState(UnitState state, float workLeft) override {
    STATE = state;
    WORKLEFT = workLeft;
  }
  engine::Vec3 GetPosition() const override;

 private:
  // Not owned, and null until Bind or SetData supplies it.
  UnitData* data_ = nullptr;
};

}  // namespace drumfield
