#include "src/battle_view/unit.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "src/battle/grid_space.h"
#include "src/battle/location_data.h"
#include "src/battle/unit_data.h"
#include "src/battle_view/unit_system.h"
#include "src/battle_view/world.h"
#include "src/framework/modules/asset_db.h"

namespace drumfield {

void Unit::OnSpawned(UnitSystem* pool) {
  pool_ = pool;
  dying_ = false;
  ++spawnCount_;
  node()->transform.localScale = engine::Vec3::One();
}

void Unit::Bind(UnitData* unit, const std::string& name) {
  data_ = unit;
  node()->SetName(name);
  // A reused view starts from rest, whatever its previous unit showed.
  currentColor = defaultTargetColor;
  targetColor = defaultTargetColor;
  ANGLE = 0;
  if (sr) sr->color = currentColor;
  // Until the next frame draws it, a reused view shows nothing of its
  // previous unit, and stands where its new unit is.
  if (sr) sr->sprite = nullptr;
  if (shadow) shadow->sprite = nullptr;
  PlaceAtUnit();
}

void Unit::PlaceAtUnit() {
  if (!data_) return;
  const engine::Vec3 cell = data_->location && data_->location->world
                                ? data_->location->world->CellToWorld(data_->position)
                                : GridSpace::CellToWorld(data_->position);
  const engine::Vec3 offset = data_->Config ? data_->Config->offset : engine::Vec3{};
  node()->SetWorldPosition(cell + GridSpace::FloatCellToWorld(data_->Offset()) + offset);
}

void Unit::Actualize() {
  if (!data_) return;
  const bool team1 = data_->teamID == kPlayerTeam;
  if (team1marker) team1marker->SetActive(team1);
  if (healthBar) healthBar->color = team1 ? kTeam1BarColor : kEnemyBarColor;

  HealthChanged(0);

  // Buffs are walked in the order they were taken: the last one's tint shows.
  targetColor = defaultTargetColor;
  for (const auto& [buffId, buff] : data_->buffs) {
    if (auto config = buff->Config()) targetColor = config->unitColor;
  }

  for (auto& [buffId, effect] : buffs) {
    if (!data_->Holds(buffId) && effect) effect->SetActive(false);
  }
  for (const auto& [buffId, buff] : data_->buffs) {
    auto config = buff->Config();
    if (!config || !config->effect) continue;
    if (engine::Node* existing = buffs[buffId].Get(); existing && !existing->IsBeingDestroyed()) {
      existing->SetActive(true);
      continue;
    }
    engine::ObjectTemplate effectTemplate = AssetDB::LoadObjectTemplate(kBuffEffectFolder + *config->effect);
    engine::Node* created = effectTemplate ? engine::Templates::Instantiate(effectTemplate, node()) : nullptr;
    if (!created) continue;
    created->transform.localPosition = {0, 0, 0};
    buffs[buffId] = created;
  }
}

void Unit::HealthChanged(double amount) {
  if (!data_) return;
  if (amount != 0 && World::Instance()) World::Instance()->HealthChanged(*data_, amount);
  const double* loss = data_->patched.Find(StatId::Health);
  if (healthMeter) healthMeter->SetActive(loss && *loss != 0);
  if (healthBar) {
    engine::Vec3& scale = healthBar->node()->transform.localScale;
    scale.x = HealthFill();
  }
  if (data_->IsPlayerLeader()) Publish(MSG_LEADER_CHANGED, data_);
}

float Unit::HealthFill() const {
  if (!data_) return 0;
  const double max = data_->GetMaxStat(StatId::Health);
  if (max <= 0) return 0;
  // Healing is not capped, but the bar cannot be fuller than full.
  return static_cast<float>(std::clamp(data_->GetStat(StatId::Health) / max, 0.0, 1.0));
}

void Unit::Die() {
  // The player's leader stays on the field: a revive brings it back.
  if (dying_ || (data_ && data_->IsPlayerLeader())) return;
  dying_ = true;

  const engine::Vec3 at = node()->WorldPosition() + kDeathFxLift;
  if (World::Instance()) {
    World::Instance()->Fx(kDeathFx, at);
  } else if (data_ && data_->location && data_->location->world) {
    data_->location->world->Fx(kDeathFx, at);
  }

  // The shrink may end after the battle scene is gone (a retreat mid-death):
  // it then finds the view gone and does nothing.
  engine::Weak<Unit> self(this);
  const int turn = spawnCount_;
  Tween(
      [self, turn](float t) {
        Unit* view = self.Get();
        if (!view || view->spawnCount_ != turn || view->node()->IsBeingDestroyed()) return;
        view->node()->transform.localScale = engine::Vec3::One() * (1 - t);
      },
      kDeathSeconds)
      .Then([self, turn] {
        Unit* view = self.Get();
        if (!view || view->spawnCount_ != turn || view->node()->IsBeingDestroyed()) return;
        if (UnitSystem* pool = view->pool_.Get()) pool->Kill(view);
        view->node()->transform.localScale = engine::Vec3::One();
      });
}

engine::Animator* Unit::Animator() const {
  if (!aniLookedUp_ && node()) {
    ani_ = node()->GetBehaviour<engine::Animator>();
    aniLookedUp_ = true;
  }
  return ani_;
}

void Unit::SetTrigger(const std::string& trigger) {
  if (engine::Animator* animator = Animator()) animator->SetTrigger(trigger);
}

engine::Vec3 Unit::GetPosition() const { return node()->WorldPosition(); }

}  // namespace drumfield
