/*
 * Runs one battle unit: its decisions, steps, blows and hits. Restore comes first, since it binds
 * the battle, definition, stats and view the rest relies on. UpdateThink then picks a target while
 * the unit is idle and starts an attack or a walk, and UpdateTime carries it out by running
 * workLeft from 1 down to 0. A blow is a WorldEvent that ends in a target's RecieveEvent, either
 * through the attacker's buffs or by way of a bullet. Current health is a sum: configStats holds
 * the maximum, patched the losses and gains.
 */
#include "src/battle/unit_data.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "src/battle/grid_space.h"
#include "src/battle/location_data.h"
#include "src/battle/objects_config_library.h"
#include "src/framework/behaviours/common_utils.h"
#include "src/framework/core/enum_names.h"
#include "src/framework/modules/log.h"

namespace drumfield {

using engine::Int2;

namespace {

// Stands in for a definition the catalogue does not have, so a unit of an
// unknown id still has stats, a mask and no behaviour references to miss.
std::shared_ptr<const UnitConfig> MissingDefinition() {
  static const auto kMissing = std::make_shared<const UnitConfig>();
  return kMissing;
}

// A stat without an entry counts as 0, so tables need to list only the stats they change.
double Read(const HashTable<StatId, double>& table, StatId stat) {
  const double* value = table.Find(stat);
  return value ? *value : 0;
}

}  // namespace

engine::Vec3 NullUnitView::GetPosition() const {
  if (!unit_) return {};
  return GridSpace::CellToWorld(unit_->position);
}

// The unit's position is already the new cell during a step, so the offset points back to the old
// one and shrinks with workLeft. Stepping by (1, 0) with 0.25 left gives (-0.25, 0).
engine::Vec2 UnitData::Offset() const {
  if (state != UnitState::Move) return {0, 0};
  return engine::Vec2{static_cast<float>(-direction.x), static_cast<float>(-direction.y)} * workLeft;
}

// With a maximum health of 20 and a hit of 7, configStats stays at 20, patched holds -7 and the
// result is 13.
double UnitData::GetStat(StatId stat) const { return Read(configStats, stat) + Read(patched, stat); }

double UnitData::GetMaxStat(StatId stat) const { return Read(configStats, stat); }

bool UnitData::IsAlive() const { return GetStat(StatId::Health) > 0; }

bool UnitData::IsPlayerLeader() const { return teamID == kPlayerTeam && ConfigHasTag(UnitTag::Leader); }

// Starts again from the definition each time, so a buff's values are not added twice and a removed
// buff's share disappears. Damage already taken survives because patched is left alone.
void UnitData::RecalculateStats() {
  configStats = Config ? Config->stats.CalculateRound(level) : HashTable<StatId, double>{};
  for (const auto& [buffId, buff] : buffs) {
    for (const auto& [stat, value] : buff->stats) configStats[stat] += value;
  }
}

void UnitData::Restore(LocationData& battle) {
  location = &battle;
  Config = ObjectsConfigLibrary::Definition(resourceId);
  if (!Config) {
    Log::Error("UnitData: no definition for " + EnumName(resourceId));
    Config = MissingDefinition();
  }
  // Needs Config and level in place; the fallback above guarantees a definition even for an
  // unknown id.
  RecalculateStats();
  walkSpeed = battle.random.Range(kMinWalkSpeed, kMaxWalkSpeed);
  if (!avatar) {
    avatar = battle.world->SpawnUnitView();
    if (avatar) {
      avatar->Bind(this, EnumName(resourceId));
      avatar->Actualize();
    }
  }
  tags = Config->tags;
  // An id already assigned is kept; only -1 asks the battle for a new one.
  if (id == -1) id = battle.GenerateId();
}

void UnitData::RefreshView() {
  if (avatar) avatar->Actualize();
}

void UnitData::TakeBuff(BuffId buffId, int buffLevel) { TakeBuff(BuffData::Create(buffId, buffLevel)); }

void UnitData::TakeBuff(std::shared_ptr<BuffData> buff) {
  Log::Message("EVENT: " + kDescription + " TAKES BUFF " + EnumName(buff->id));
  buff->parent = this;
  // Buffs are keyed by id, so a unit holds at most one of each kind.
  buffs.Set(buff->id, buff);
  RecalculateStats();
  RefreshView();
}

void UnitData::RemoveBuff(BuffId buffId) {
  buffs.Remove(buffId);
  RecalculateStats();
  RefreshView();
}

// The sender's buffs see the event first and can change it before the target's buffs and health
// do.
void UnitData::SendEvent(WorldEvent& ev) {
  for (const std::shared_ptr<BuffData>& buff : buffs.Values()) {
    if (auto config = buff->Config()) config->sender(ev);
  }
  if (ev.target) ev.target->RecieveEvent(ev);
}

void UnitData::RecieveEvent(WorldEvent& ev) {
  // Handlers may drop buffs (a hit breaks a freeze), so walk a copy of the keys.
  for (BuffId buffId : buffs.Keys()) {
    const auto* held = buffs.Find(buffId);
    if (!held) continue;
    const std::shared_ptr<BuffData> buff = *held;
    if (auto config = buff->Config()) config->receiver(ev);
  }

  // Damage is read only after the receivers have run, so a buff that alters the event changes the
  // hit. Healing and new buffs follow, and thus do not soften this blow.
  const double damage = Read(ev.stats, StatId::Damage);
  if (damage > 0) {
    if (Config && Config->mask.size() == 1 && avatar && avatar->HasAnimator()) avatar->SetTrigger(kDiggedTrigger);
    // A reflection above 100 (a high-level shield) would turn the hit into
    // healing; at most the whole hit is reflected.
    const double reflected = std::clamp(damage * GetStat(StatId::Reflection) / 100, 0.0, damage);
    const double lost = location ? location->HealthLost(*this, damage - reflected) : damage - reflected;
    patched[StatId::Health] -= lost;
    if (avatar) {
      avatar->Flash();
      avatar->HealthChanged(-lost);
    }
    if (location) {
      location->world->PlaySound(kDamageSoundPrefix + std::to_string(location->random.Range(1, kDamageSoundVariants + 1)),
                                 kDamageSoundVolume);
    }
    if (GetStat(StatId::Health) <= 0) Die();
  }

  const double healing = Read(ev.stats, StatId::Health);
  if (healing != 0) {
    patched[StatId::Health] += healing;
    if (avatar) avatar->HealthChanged(healing);
  }

  for (const auto& [buffId, buffLevel] : ev.buffLevels) {
    if (buffLevel > 0) TakeBuff(buffId, buffLevel);
  }
}

void UnitData::PlayOneOf(const std::vector<std::string>& sounds, float volume) {
  if (sounds.empty() || !location) return;
  location->world->PlaySound(Utils::RandomValue(sounds, location->random), volume);
}

void UnitData::Die() {
  if (Config) PlayOneOf(Config->dieSounds);
  // A player leader stays in the battle at zero health or below, with its view still attached.
  if (IsPlayerLeader()) return;
  if (avatar) avatar->Die();
  if (location) location->Kill(*this);
  // The view goes back to its pool with its death; it may soon draw
  // another unit, so this one no longer touches it.
  avatar = nullptr;
}

void UnitData::Warcry() {
  if (warcryed_) return;
  warcryed_ = true;
  if (Config) PlayOneOf(Config->warcrySounds);
}

void UnitData::StartAttack() {
  Warcry();
  state = UnitState::Attack;
  if (Config) PlayOneOf(Config->whooshSounds);
  workLeft = 1;
  time = 0;
  direction = targetData.position - position;
}

void UnitData::GoTo(bool attack) {
  // A unit outside a battle has no grid to walk on.
  path = location ? location->pathFinder.FindPath(*this, targetData.position, attack) : std::make_shared<PathList>();
  StartWalk();
}

void UnitData::UpdateThink() {
  if (state != UnitState::Idle || !location) return;
  if (HasTag(UnitTag::Attacker)) {
    targetData = location->GetTargetForMe(*this);
    if (targetData.active) {
      if (targetData.target && location->CanAttack(targetData.position, *this)) {
        StartAttack();
      } else {
        GoTo(targetData.target != nullptr);
      }
    }
  }
  if (HasTag(UnitTag::Leader)) {
    targetData = location->GetTargetForMe(*this);
    if (targetData.active && targetData.target && location->CanAttack(targetData.position, *this)) {
      StartAttack();
      return;
    }
    // A leader with nothing to strike walks only when it has fallen behind this row; at or beyond
    // it, the leader stands still.
    const int keepUpRow = location->battleFront - LocationData::kFrontAheadOfLeader;
    if (position.y >= keepUpRow) return;
    targetData = location->FindFreePositionOnHorizontalLine(*this, keepUpRow);
    if (targetData.active) GoTo(false);
  }
}

// Takes the next cell of the path. It runs when a walk begins and again after each finished step,
// so a dead target, or one now lying in another direction, sends the unit back to Idle to choose
// anew.
void UnitData::StartWalk() {
  if (targetData.active && targetData.target) {
    const UnitData& target = *targetData.target;
    if (target.GetStat(StatId::Health) <= 0) {
      state = UnitState::Idle;
      return;
    }
    if (PathFinder::Direction(position, target.position) != targetData.direction) {
      state = UnitState::Idle;
      return;
    }
  }
  // GoTo gives a unit outside a battle an empty path, so such a walk ends here, before location is
  // used.
  if (!path || path->empty()) {
    state = UnitState::Idle;
    workLeft = 0;
    targetData = {};
    return;
  }
  // Only a unit that was not already moving gets a random clock, so walkers do not animate in step
  // and a running walk does not jump between cells.
  if (state != UnitState::Move) time = location->random.Range(0.0f, kMaxWalkStartTime);
  state = UnitState::Move;
  const Int2 next = path->front();
  if (location->IsWalkableFor(next, *this)) {
    Warcry();
    path->erase(path->begin());
    direction = next - position;
    // The grid and position change at the start of the step, so the new cell is taken while the
    // view is still sliding in.
    location->MoveReferences(*this, position, next);
    position = next;
    workLeft = 1;
  } else {
    targetData = {};
    state = UnitState::Idle;
    path->clear();
    workLeft = 0;
  }
}

bool UnitData::AttackContinues() const {
  const UnitData* target = targetData.target;
  if (!target || target->GetStat(StatId::Health) <= 0 || !location) return false;
  // The target must still stand in the cell that was aimed at; once it leaves, the attack ends.
  const CellObjects* objects = location->GetObjects(targetData.position);
  return objects && objects->contains(const_cast<UnitData*>(target));
}

void UnitData::Strike() {
  WorldEvent ev;
  ev.stats.Set(StatId::Damage, GetStat(StatId::Damage));
  ev.actor = this;
  ev.target = targetData.target;
  ev.location = location;
  // A projectile attack hands the event to the world instead of calling SendEvent here.
  if (Config && Config->bulletType != BulletType::None && location) {
    location->world->SendBullet(ev, Config->bulletType);
  } else {
    SendEvent(ev);
  }
  acted_ = true;
}

void UnitData::UpdateTime(float delta) {
  // Buffs get their time before the freeze check, so a freeze still counts time while it holds the
  // unit.
  for (const std::shared_ptr<BuffData>& buff : buffs.Values()) buff->UpdateTime(delta);
  if (Holds(BuffId::Freeze)) return;

  animation = AnimationType::Idle;
  if (state == UnitState::Move) {
    animation = AnimationType::Walk;
    if (workLeft <= 0) StartWalk();
    workLeft = std::max(0.0f, workLeft - walkSpeed * delta);
  }
  if (state == UnitState::Attack) {
    if (AttackContinues()) {
      // At a speed of 2 a cycle lasts 0.5 seconds and the blow falls due after 0.3. The strike
      // check comes before the reset, so a long frame that takes workLeft straight to 0 still
      // lands its blow on the next update; acted_ limits it to one per cycle.
      if (workLeft < kStrikeWorkLeft && !acted_) Strike();
      if (workLeft <= 0) {
        acted_ = false;
        workLeft = 1;
        time = 0;
      }
      workLeft = std::max(0.0f, workLeft - walkSpeed * delta);
      animation = AnimationType::Attack;
    } else {
      targetData = {};
      state = UnitState::Idle;
      workLeft = 0;
    }
  } else {
    acted_ = false;
  }
  if (avatar) avatar->SetState(state, workLeft);
}

}  // namespace drumfield
