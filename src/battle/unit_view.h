#pragma once
#include <string>

#include "engine/core/math.h"
#include "src/battle/unit_state.h"

namespace drumfield {

class UnitData;

// The drawing of one battle object, as the simulation drives it. The battle
// scene's pooled unit views implement it; the simulation never waits for a
// view and never owns one: views belong to their pool and go back to it
// after their death animation.
class UnitView {
 public:
  virtual ~UnitView() = default;

  // Points the view at its unit and names its scene object (the unit's id name).
  virtual void Bind(UnitData* unit, const std::string& name) = 0;
  // Redraws from the unit: tint, buff effects, health bar.
  virtual void Actualize() = 0;
  // The short white flash of a hit.
  virtual void Flash() = 0;
  // A change of health by `amount` (negative: damage); shows the floating number.
  virtual void HealthChanged(double amount) = 0;
  // Plays the death; the view then returns itself to its pool.
  virtual void Die() = 0;
  virtual bool HasAnimator() const = 0;
  virtual void SetTrigger(const std::string& trigger) = 0;
  // The state fields the animation reads every frame.
  virtual void SetState(UnitState state, float workLeft) = 0;
  // Where the view is drawn in the scene.
  virtual engine::Vec3 GetPosition() const = 0;
};

// A view that draws nothing: for battles run without a scene.
class NullUnitView : public UnitView {
 public:
  void Bind(UnitData* unit, const std::string&) override { unit_ = unit; }
  void Actualize() override {}
  void Flash() override {}
  void HealthChanged(double) override {}
  void Die() override {}
  bool HasAnimator() const override { return false; }
  void SetTrigger(const std::string&) override {}
  void SetState(UnitState, float) override {}
  engine::Vec3 GetPosition() const override;

 private:
  UnitData* unit_ = nullptr;
};

}  // namespace drumfield
