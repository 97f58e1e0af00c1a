/*
 * Implements the battle's service interfaces in memory and records what the code under test asks
 * of them. FakeLocation owns the units and the world, and its cell index points at those same
 * units. Time has two separate hands: FakeWorld::Advance runs delays and tweens and resolves their
 * promises before it returns, while a unit's buffs move on only through FakeUnit::UpdateTime. A
 * test that needs both must drive both.
 */
#pragma once
// A small stand-in battle for the catalogue, buff and spell tests: units
// that keep health and buffs by the battle's rules, a cell index, and a
// controller whose clock the test advances by hand.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/promise.h"
#include "src/battle/battle_services.h"
#include "src/battle/buff_data.h"
#include "src/battle/map.h"
#include "src/battle/objects_config_library.h"
#include "src/battle/world_event.h"

namespace drumfield::testing {

class FakeUnit : public BattleUnit {
 public:
  FakeUnit(int team, engine::Int2 cell, double health = 100, double reflection = 0)
      : health_(health), reflection_(reflection) {
    teamID = team;
    position = cell;
  }

  bool IsAlive() const override { return health_ > 0; }

  // The event is recorded before any buff touches it. Held buffs may then change it, damage and
  // healing follow, and the buffs it brings are taken last, so a new buff does not act on the
  // event that carried it.
  void RecieveEvent(WorldEvent& ev) override {
    received.push_back(ev);
    for (BuffId id : buffs.Keys()) {
      auto* held = buffs.Find(id);
      if (!held) continue;
      // This copy keeps the buff alive while its receiver runs, even if the receiver removes it
      // from the table.
      std::shared_ptr<BuffData> buff = *held;
      if (auto config = buff->Config()) config->receiver(ev);
    }
    double damage = ev.stats[StatId::Damage];
    if (damage > 0) {
      // Reflection is a percentage: 50 damage at 20 reflects 10 and costs 40 health. A negative
      // total counts as none. Nothing is sent back to a source, and damageTaken keeps the full 50.
      double reflected = std::max(0.0, damage * (reflection_ + BuffStat(StatId::Reflection)) / 100);
      health_ -= damage - reflected;
      damageTaken.push_back(damage);
    }
    double healing = ev.stats[StatId::Health];
    // There is no maximum here, so healing can lift health above its starting value.
    if (healing != 0) health_ += healing;
    for (const auto& [id, level] : ev.buffLevels) {
      if (level > 0) TakeBuff(id, level);
    }
  }

  void RemoveBuff(BuffId id) override {
    buffs.Remove(id);
    removed.push_back(id);
  }

  void TakeBuff(BuffId id, int level) {
    auto buff = BuffData::Create(id, level);
    buff->parent = this;
    buffs.Set(id, buff);
  }

  void UpdateTime(float delta) {
    // Works on a copy of the list, because a buff that runs out may remove itself from the table
    // during the loop.
    std::vector<std::shared_ptr<BuffData>> held = buffs.Values();
    for (const auto& buff : held) buff->UpdateTime(delta);
  }

  bool Holds(BuffId id) const { return buffs.ContainsKey(id); }
  std::shared_ptr<BuffData> Buff(BuffId id) {
    auto* found = buffs.Find(id);
    return found ? *found : nullptr;
  }
  double BuffStat(StatId stat) const {
    double total = 0;
    for (const auto& [id, buff] : buffs) {
      if (const double* value = buff->stats.Find(stat)) total += *value;
    }
    return total;
  }
  double Health() const { return health_; }

  HashTable<BuffId, std::shared_ptr<BuffData>> buffs;
  std::vector<WorldEvent> received;
  std::vector<double> damageTaken;
  std::vector<BuffId> removed;

 private:
  double health_;
  double reflection_;
};

class FakeEffect : public BattleEffect {
 public:
  FakeEffect(std::string effectName, engine::Vec3 at) : name(std::move(effectName)), position_(at) {}
  engine::Vec3 GetPosition() const override { return position_; }
  void SetPosition(engine::Vec3 position) override { position_ = position; }
  engine::Vec3 GetScale() const override { return scale_; }
  void SetScale(engine::Vec3 scale) override { scale_ = scale; }
  std::string name;

 private:
  engine::Vec3 position_;
  engine::Vec3 scale_{1, 1, 1};
};

// A controller whose game time only moves when the test says so.
class FakeWorld : public BattleWorld {
 public:
  std::shared_ptr<BattleEffect> Fx(const std::string& name, engine::Vec3 position) override {
    auto effect = std::make_shared<FakeEffect>(name, position);
    effects.push_back(effect);
    return effect;
  }
  void PlaySound(const std::string& name) override { sounds.push_back(name); }

  engine::Promise<> Delay(float seconds) override {
    engine::Promise<> done;
    timers_.push_back(Timer{now_ + seconds, seconds, nullptr, done});
    return done;
  }
  engine::Promise<> Tween(std::function<void(float)> update, float duration) override {
    engine::Promise<> done;
    // A tween shows its starting state at once, before any time has passed.
    update(0);
    timers_.push_back(Timer{now_ + duration, duration, std::move(update), done});
    return done;
  }

  // Moves game time on in small steps, running tweens and due timers.
  void Advance(float seconds, float step = 0.01f) {
    // Time is cut into steps, the last one shortened to land on the target: 0.025 s runs as 0.01,
    // 0.02 and 0.025. Advancing by zero runs nothing, not even a delay of zero.
    const float until = now_ + seconds;
    while (now_ < until - 1e-6f) {
      now_ = std::min(until, now_ + step);
      RunDue();
    }
  }

  size_t Pending() const { return timers_.size(); }
  std::vector<std::string> EffectNames() const {
    std::vector<std::string> names;
    for (const auto& effect : effects) names.push_back(effect->name);
    return names;
  }

  std::vector<std::shared_ptr<FakeEffect>> effects;
  std::vector<std::string> sounds;

 private:
  struct Timer {
    float at;
    float duration;
    std::function<void(float)> update;
    engine::Promise<> done;
  };

  void RunDue() {
    // Continuations may schedule new timers; take the due ones out first.
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
      // Progress is the share of the duration already passed: 0.5 s into a tween of 2 s gives 1 -
      // 1.5 / 2 = 0.25. Updates run while the list is being walked, so they must not start a delay
      // or tween themselves; continuations may.
      if (it->update && it->duration > 0) it->update(std::min(1.0f, 1 - (it->at - now_) / it->duration));
      if (it->at <= now_ + 1e-6f) {
        due.push_back(*it);
        it = timers_.erase(it);
      } else {
        ++it;
      }
    }
    for (auto& timer : due) {
      // Every tween ends on exactly 1 before its promise resolves, including one of zero duration,
      // which the loop above skips.
      if (timer.update) timer.update(1);
      timer.done.Resolve();
    }
  }

  float now_ = 0;
  std::vector<Timer> timers_;
};

class FakeLocation : public BattleLocation {
 public:
  // The cells are laid out once with these bounds. Add uses a cell's set without checking it, so
  // tests must keep their units within them.
  FakeLocation() { cells_.Compile(-20, -100, 20, 500); }

  const CellObjects* GetObjects(engine::Int2 cell) override { return cells_.GetValue(cell).get(); }

  engine::Int2 FindFreePositionNearPoint(engine::Int2 pos, ResourceId) override {
    freeSearches.push_back(pos);
    return freeCell ? *freeCell : pos;
  }

  // The new unit gets the default health whatever its level; type, level and direction survive
  // only in the spawned record.
  BattleUnit* SpawnUnit(engine::Int2 pos, ResourceId oid, int level, int teamID, engine::Int2 direction) override {
    spawned.push_back(Spawn{pos, oid, level, teamID, direction});
    return &Add(teamID, pos);
  }

  BattleWorld& GetWorld() override { return world; }
  engine::RandomStream& Random() override { return random; }

  // Units are held by pointer, so the returned reference and the index stay valid as the list
  // grows. The index is filled only here: changing a unit's position later does not move it to
  // another cell.
  FakeUnit& Add(int team, engine::Int2 cell, double health = 100, double reflection = 0) {
    units_.push_back(std::make_unique<FakeUnit>(team, cell, health, reflection));
    cells_.GetValue(cell)->insert(units_.back().get());
    return *units_.back();
  }

  struct Spawn {
    engine::Int2 pos;
    ResourceId oid;
    int level;
    int teamID;
    engine::Int2 direction;
  };

  FakeWorld world;
  engine::RandomStream random;
  std::optional<engine::Int2> freeCell;
  std::vector<engine::Int2> freeSearches;
  std::vector<Spawn> spawned;

 private:
  Map<std::shared_ptr<CellObjects>> cells_;
  std::vector<std::unique_ptr<FakeUnit>> units_;
};

}  // namespace drumfield::testing
