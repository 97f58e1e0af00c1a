#pragma once
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/promise.h"
#include "engine/scene/node.h"
#include "src/battle/battle_host.h"
#include "src/battle/location_data.h"
#include "src/battle/map.h"
#include "src/framework/common.h"

namespace drumfield {

class UnitData;
class UnitSystem;

// The controller of one battle: lays out the field from the campaign cell,
// places enemies and the leader, runs the frame update (mana, time, views)
// and the think routine with its result check, and offers the coordinates,
// effects and floating numbers that units, spells and the hand use.
class World : public Common, public BattleHost {
 public:
  static constexpr float kMaxMana = 8;
  // Mana comes back at one point per this many seconds of real time.
  static constexpr float kSecondsPerMana = 5;
  // Simulated time runs at this fraction of frame time.
  static constexpr float kSimulationSlowdown = 1.5f;
  static constexpr float kThinkStartDelay = 1;
  static constexpr float kThinkInterval = 0.05f;
  static constexpr float kFxLifetime = 3;
  // The field's first piece starts at this row; the leader stands at kLeaderCell.
  static constexpr int kFirstChunkRow = 4;
  static constexpr int kFirstEnemyRow = 8;
  static inline const engine::Int2 kLeaderCell{0, -5};
  static inline const engine::Rgba redColor{1, 0.6f, 0.6f, 1};

  static World* Instance;
  static const std::vector<engine::Int2> dirs;

  // The node the battle camera follows; stands at (0, 0, battleFront).
  engine::Node* target = nullptr;
  // The focus of tutorial hints.
  engine::Node* subTarget = nullptr;
  UnitSystem* us = nullptr;

  World();
  ~World() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  float GetMana() const { return mana_; }
  void SpendMana(float m) { mana_ -= m; }
  void AddMana(float m);
  double GetMaxMana() const { return kMaxMana; }

  static engine::Int2 WorldToCell(engine::Vec3 pos);
  engine::Vec3 CellToWorld(engine::Int2 cell) const override { return {float(cell.x), 0, float(cell.y)}; }
  static engine::Vec3 FloatCellToWorld(engine::Vec2 v) { return {v.x, 0, v.y}; }

  // The battle state; exists from creation on.
  LocationData& Location() { return *location_; }
  float Progress() const;
  float EnemyProgress() const;
  int FinalCursorPosition() const { return finalCursorPosition_; }

  void HealthChanged(UnitData& ud, double amount);
  void Revive();
  engine::Node* FocusAnyFreePos();
  engine::Node* FocusAnyEnemy();
  engine::Node* FocusAnyFriend();

  // BattleHost
  bool IsObstacle(engine::Int2 p) const override;
  UnitView* SpawnUnitView() override;
  void SendBullet(const WorldEvent& attack, BulletType type) override;
  void PlaySound(const std::string& name) override { PlaySound(name, 1); }
  void PlaySound(const std::string& name, float volume) override;
  std::shared_ptr<BattleEffect> Fx(const std::string& fx, engine::Vec3 pos) override;
  using BattleWorld::Fx;
  engine::Promise<> Delay(float seconds) override;
  engine::Promise<> Tween(std::function<void(float)> update, float duration) override;
  // The scene object of an effect, for callers inside the scene.
  engine::Node* FxNode(const std::string& fx, engine::Vec3 pos);

 private:
  // Never compiled: only decor cells are ever written.
  mutable Map<bool> obstacles_;
  float mana_ = kMaxMana;
  int finalCursorPosition_ = 0;
  std::unique_ptr<LocationData> location_;
};

}  // namespace drumfield
