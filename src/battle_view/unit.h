#pragma once
#include <map>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "src/battle/buff_id.h"
#include "src/battle/unit_view.h"
#include "src/framework/behaviours/common.h"

namespace engine {
class Animator;
class Node;
class SpriteRenderer;
}  // namespace engine

namespace drumfield {

class UnitData;
class UnitSystem;

// The pooled view of one battle object: sprite and shadow, tint easing,
// health bar, buff effects, death animation.
class Unit : public Common, public UnitView {
 public:
  static inline const engine::Rgba flashColor{1, 1, 1, 1};
  static inline const engine::Rgba kTeam1BarColor{1, 1, 0, 0.8f};
  static inline const engine::Rgba kEnemyBarColor{1, 0, 0, 0.8f};
  static constexpr float kDeathSeconds = 0.3f;
  // Where the death effect shows, above the cell.
  static inline const engine::Vec3 kDeathFxLift{0, 0.5f, 0};
  static inline const std::string kDeathFx = "destroy";
  static inline const std::string kBuffEffectFolder = "Buffs/";
  // The player's leader was redrawn (health, buffs, revive): the battle HUD
  // refreshes its leader panel. Data: the leader's `UnitData*`.
  static inline const MessageKey MSG_LEADER_CHANGED = MessageKey::Token();

  // Pieces of the view template, set when the view is built.
  engine::SpriteRenderer* sr = nullptr;
  engine::SpriteRenderer* shadow = nullptr;
  engine::Node* team1marker = nullptr;
  engine::Node* healthMeter = nullptr;
  // The bar's fill: its node's horizontal scale is current / maximum health.
  engine::SpriteRenderer* healthBar = nullptr;
  // Effect objects made for buffs this view has shown, kept for reuse.
  std::map<BuffId, engine::Weak<engine::Node>> buffs;

  engine::Rgba currentColor{0, 0, 0, 0};
  engine::Rgba targetColor{0, 0, 0, 0};
  UnitState STATE = UnitState::Idle;
  float WORKLEFT = 0;
  float ANGLE = 0;

  UnitData* Data() const { return data_; }
  void SetData(UnitData* data) { data_ = data; }

  // UnitView
  void Bind(UnitData* unit, const std::string& name) override;
  void Actualize() override;
  void Flash() override { currentColor = flashColor; }
  void HealthChanged(double amount) override;
  void Die() override;
  bool HasAnimator() const override { return Animator() != nullptr; }
  void SetTrigger(const std::string& trigger) override;
  void SetState(UnitState state, float workLeft) override {
    STATE = state;
    WORKLEFT = workLeft;
  }
  engine::Vec3 GetPosition() const override;

  // The bar's fill, 0..1.
  float HealthFill() const;
  bool IsDying() const { return dying_; }

 private:
  friend class UnitSystem;
  static inline const engine::Rgba defaultTargetColor{0, 0, 0, 0};

  engine::Animator* Animator() const;
  // The pool hands the view out again: forget the previous unit's death.
  void OnSpawned(UnitSystem* pool);
  // Puts the view where its unit stands: the cell, the sliding offset and
  // the definition's drawing offset.
  void PlaceAtUnit();

  UnitData* data_ = nullptr;
  engine::Weak<UnitSystem> pool_;
  mutable engine::Animator* ani_ = nullptr;
  mutable bool aniLookedUp_ = false;
  bool dying_ = false;
  // Counts the view's turns out of the pool, so a death animation that ends
  // after the view was handed out again leaves it alone.
  int spawnCount_ = 0;
};

}  // namespace drumfield
