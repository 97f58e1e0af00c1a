#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/promise.h"
#include "engine/core/random.h"
#include "src/battle/buff_id.h"
#include "src/battle/grid_space.h"
#include "src/economy/resource_id.h"

// What unit definitions, spell actions and buffs need from a running battle.
// The battle state (LocationData), its live objects (UnitData) and the battle
// controller (World) implement these; tests use small stand-ins.

namespace drumfield {

struct WorldEvent;
class BattleWorld;

// The team of the player's units; every other team is an enemy of the player.
inline constexpr int kPlayerTeam = 1;
inline constexpr int kEnemyTeam = 0;

// The part of a live battle object that definitions, spells and buffs see.
// Whatever may outlive it (a projectile in flight) holds an engine::Weak.
class BattleUnit : public engine::Object {
 public:
  ~BattleUnit() override = default;

  int teamID = kEnemyTeam;
  engine::Int2 position{0, 0};

  // Current health above 0.
  virtual bool IsAlive() const = 0;
  // Runs the held buffs' receivers, then applies damage, healing and the
  // buffs the event grants.
  virtual void RecieveEvent(WorldEvent& ev) = 0;
  // Drops a held buff (nothing if absent), recomputes stats, refreshes the view.
  virtual void RemoveBuff(BuffId id) = 0;
};

// The objects covering one cell of the battle grid.
using CellObjects = std::unordered_set<BattleUnit*>;

// Units gathered by a target test, each once, in the order they were found,
// so the events of a spell go out in a stable order.
class UnitTargets {
 public:
  // Adds a unit once; returns whether it was new.
  bool Add(BattleUnit* unit) {
    if (Contains(unit)) return false;
    units_.push_back(unit);
    return true;
  }
  bool Contains(const BattleUnit* unit) const {
    return std::find(units_.begin(), units_.end(), unit) != units_.end();
  }
  bool Empty() const { return units_.empty(); }
  size_t Size() const { return units_.size(); }
  auto begin() const { return units_.begin(); }
  auto end() const { return units_.end(); }

 private:
  std::vector<BattleUnit*> units_;
};

// A created effect object in the scene, moved and scaled by spell animations.
class BattleEffect {
 public:
  virtual ~BattleEffect() = default;
  virtual engine::Vec3 GetPosition() const = 0;
  virtual void SetPosition(engine::Vec3 position) = 0;
  virtual engine::Vec3 GetScale() const = 0;
  virtual void SetScale(engine::Vec3 scale) = 0;
};

// An effect the battle keeps itself: it remembers where it stands and how
// large it is whatever becomes of its drawing, and passes every change on
// to the drawing while there is one.
class KeptEffect : public BattleEffect {
 public:
  explicit KeptEffect(engine::Vec3 position, std::shared_ptr<BattleEffect> drawing = nullptr)
      : position_(position), drawing_(std::move(drawing)) {}
  engine::Vec3 GetPosition() const override { return position_; }
  void SetPosition(engine::Vec3 position) override {
    position_ = position;
    if (drawing_) drawing_->SetPosition(position);
  }
  engine::Vec3 GetScale() const override { return scale_; }
  void SetScale(engine::Vec3 scale) override {
    scale_ = scale;
    if (drawing_) drawing_->SetScale(scale);
  }

 private:
  engine::Vec3 position_;
  engine::Vec3 scale_ = engine::Vec3::One();
  std::shared_ptr<BattleEffect> drawing_;
};

// The state of one battle, as the catalogue's actions use it.
class BattleLocation {
 public:
  virtual ~BattleLocation() = default;

  // The set of the cell, or null outside the indexed rectangle.
  virtual const CellObjects* GetObjects(engine::Int2 cell) = 0;
  // First cell walkable for `oid` around `pos` in the fixed search order, else `pos`.
  virtual engine::Int2 FindFreePositionNearPoint(engine::Int2 pos, ResourceId oid) = 0;
  // Places a new object of `oid` without checking that the cells are free.
  virtual BattleUnit* SpawnUnit(engine::Int2 pos, ResourceId oid, int level, int teamID,
                                engine::Int2 direction) = 0;
  // The battle controller running this battle.
  virtual BattleWorld& GetWorld() = 0;
  // The battle's own random stream: every draw that decides the battle comes
  // from it, so the battle replays from its seed whatever else draws meanwhile.
  virtual engine::RandomStream& Random() = 0;
};

// The battle controller's services for effects, sounds and timing.
//
// Delay and Tween run on the game's persistent root and so may outlive the
// battle scene; an implementation must not resolve them (nor call `update`)
// once its battle has been torn down, so scheduled spell work never touches
// units of a finished battle.
class BattleWorld {
 public:
  virtual ~BattleWorld() = default;

  // Cell (x, y) as the scene point (x, 0, y).
  virtual engine::Vec3 CellToWorld(engine::Int2 cell) const { return GridSpace::CellToWorld(cell); }
  // Creates the effect "Fx\<name>" at a scene point; it destroys itself after 3 seconds.
  virtual std::shared_ptr<BattleEffect> Fx(const std::string& name, engine::Vec3 position) = 0;
  std::shared_ptr<BattleEffect> Fx(const std::string& name, engine::Int2 cell) {
    return Fx(name, GridSpace::CellToWorld(cell));
  }
  // Plays a sound at volume multiplier 1.
  virtual void PlaySound(const std::string& name) = 0;
  // Resolves after `seconds` of scaled game time.
  virtual engine::Promise<> Delay(float seconds) = 0;
  // Calls `update` with the progress 0 at once, rising with game time to 1
  // last, then resolves.
  virtual engine::Promise<> Tween(std::function<void(float)> update, float duration) = 0;
};

}  // namespace drumfield
